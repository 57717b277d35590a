// The make-up store's lipstick stand restocks itself; a lipstick that comes back into its stock stands upright again
// (at the stand's own angle), however it was left lying.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCResetTransformOnSpawn : public MWBehaviour {
public:
    float rotationTo = 0;                 // degrees about z
    Ref<Core::MWConstantSpawner> spawner; // the one on the same object when the scene leaves it empty

    void SetDraggableTransform(MWDraggableObject& draggable);

protected:
    void WhenEnabled() override;

private:
    void HandleDraggableAdded(Ref<MWBehaviour> target);
    Ref<Core::MWConstantSpawner> subscribed;
};

} // namespace Mirrowen::Locations
