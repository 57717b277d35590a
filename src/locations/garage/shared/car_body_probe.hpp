// The garage's tools feel for a car by probing one point against the car bodies' physics layer.
#pragma once

#include "engine/physics/physics_2d.hpp"

namespace Mirrowen::Locations {

inline constexpr int GarageCarBodyLayer = 29;

// What lies at a world point on the car bodies' layer; a miss has no collider.
inline Engine::RaycastHit2D ProbeCarBody(Engine::Vec2 point) {
    return Engine::Physics2D::Raycast(point, {0, 0}, Engine::Physics2D::Infinity,
                                      Engine::LayerMask{1u << GarageCarBodyLayer});
}

} // namespace Mirrowen::Locations
