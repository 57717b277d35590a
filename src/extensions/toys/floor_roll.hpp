// What the rolling toys share: whether a rolling thing is still over the floor it landed on, how far the camera's
// view lets it go, and one step of the roll. Positions are world units; a step advances by a rate per second.
#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"

namespace Mirrowen::Engine {
class Collider2D;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions::FloorRoll {

// Whether x lies within the camera's view, each edge brought in by the margin twice (once for the edge, once for
// the test). Without a game camera nothing limits it.
bool InsideCamera(float x, float margin);

// Whether a point is still over the floor collider: inside a polygon or a box (a box is a four-sided polygon), or
// short of the rolling end of an edge by stoppingOffset. Any other collider, or none, is no floor to roll on.
bool IsOnFloor(const Engine::Ref<Engine::Collider2D>& floor, Engine::Vec2 point, bool goingLeft, float stoppingOffset);

// Moves the rolling thing along x by rollDistance times clamp01(speed times frame time).
void Step(Engine::Transform& rolling, bool goingLeft, float rollDistance, float speed);

} // namespace Mirrowen::Extensions::FloorRoll
