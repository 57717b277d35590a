// Keeps a moving point inside a walkable area made of the 2D colliders of one layer, and lets it slide along the
// area's border: the vehicles a child drives inside a drivable zone. Each step they first limit the way towards the
// finger, then slide with a margin of 0.1. World units.
#pragma once

#include "engine/math/vec.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/layers.hpp"

namespace Mirrowen::Core {

using Engine::Vec2;

class PolyNavigation {
public:
    // How far towards vDestiny a point can go from vStart without leaving the area: the destination when the straight
    // way stays inside it (or is shorter than 0.15), otherwise the border point where the way first leaves it. The
    // collider and normal are those of the last border crossed, none when there was no border on the way.
    static Engine::RaycastHit2D GetLimitedDestinationInPolygon(Vec2 vDestiny, Vec2 vStart, Engine::LayerMask layer);
    // The next position of a point moving towards hit's point, normalSpeed of the way per call. Closer to the border
    // than margin it slides along the border instead, the faster the more directly it pushes into it, slideSpeed
    // scaling the slide. A position outside the area is refused: the point stays at vStart.
    static Vec2 GetSlidedDestinationInPolygon(Vec2 vStart, const Engine::RaycastHit2D& hit, float normalSpeed,
                                              float slideSpeed, float margin, Engine::LayerMask layer);
};

} // namespace Mirrowen::Core
