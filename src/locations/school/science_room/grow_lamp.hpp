// The grow lamp: a tap switches it on, its light falling on the flower pot below, and off again. Only a pot under the
// lit lamp can be sown, and only there does it show what would grow; a pot taken away can be sown nowhere else.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWESeedHole;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSchoolPlantGrowing : public MWInteractive {
public:
    Ref<Engine::SceneObject> offIndicator, lightray;
    Ref<MWSocket> potSocket;
    bool isOn = false;

    // Whether the seed hole takes taps and shows its preview.
    static void EnableSeedHole(Extensions::MWESeedHole& hole, bool enabled);

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void PotSocket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void PotSocket_OnRemovedObject(Ref<MWDraggableObject> draggable);
};

} // namespace Mirrowen::Locations
