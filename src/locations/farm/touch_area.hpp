// The part of a carried thing that a finger takes: switched off, the thing stays where it is.
#pragma once

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Locations {

inline Engine::Ref<Engine::Collider2D> TouchArea(const Core::MWDraggableObject& thing) {
    const Engine::Ref<Core::MWPhysics> physics = thing.Physics();
    return physics ? physics->DraggableCollider() : Engine::Ref<Engine::Collider2D>{};
}

} // namespace Mirrowen::Locations
