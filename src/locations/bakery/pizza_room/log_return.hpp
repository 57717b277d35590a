// The log pile's return point: a log let go over it goes straight back into its pile, which counts it again at
// once; nothing but logs is sensed there.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWESpawnerContentDisplay;
}

namespace Mirrowen::Locations {

class MWCPizzaLogDestroyer : public MWResponse {
public:
    Ref<Extensions::MWESpawnerContentDisplay> spawner; // the display of the log pile

    bool Refuses(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenCreated() override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;

private:
    MW_REFLECTED(MWCPizzaLogDestroyer);
};

} // namespace Mirrowen::Locations
