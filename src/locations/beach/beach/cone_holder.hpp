// The cone holder of the ice-cream stand, kept filled by its spawner: a new cone comes out ready, and anything but a
// cone put into the holder falls out at once.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCIcecreamSpawnerHelper : public MWBehaviour {
public:
    static constexpr const char* CONE = "cone";
    static constexpr int READY_STATE = 2;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCIcecreamSpawnerHelper);
    void HandleOnDraggableSpawned(Ref<MWDraggableObject> spawned);
    void HandleTargetSocketOnReceivedObject(Ref<MWDraggableObject> item);

    Required<Core::MWConstantSpawner> spawner{this};
    Ref<MWSocket> socketTarget;
};

} // namespace Mirrowen::Locations
