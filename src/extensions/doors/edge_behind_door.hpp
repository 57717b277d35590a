// An edge behind a door that stops carried things which fall against it, a moment after they touch it, so that they
// stay inside. A second touch within that moment takes over from the first.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/collision_2d.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEFixEdgeColliderBehindDoor : public MWBehaviour {
protected:
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;

private:
    MW_REFLECTED(MWEFixEdgeColliderBehindDoor);
    Engine::Routine Stop(Ref<Core::MWDraggableObject> draggable);
};

} // namespace Mirrowen::Extensions
