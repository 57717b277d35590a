// The moves both tow trucks make, in world units and seconds: where the truck stops by the car, where it tows it,
// and the crane's lift of the car's front.
#pragma once

#include "engine/math/vec.hpp"

namespace Mirrowen::Engine {
class SceneObject;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations::Tow {

constexpr float REACH = 2.68f, DRIVE_TIME = 2, CAR_X = 101.81f, TRUCK_X = 103.9f, TOW_TIME = 1.5f, LEAVE_X = 120.83f,
                LEAVE_TIME = 1;
constexpr Engine::Vec3 LIFT{0.6f, 1.0f, 0};
constexpr float LIFT_ANGLE = 20;

// Along x at an even speed, y and z kept.
void DriveX(Engine::SceneObject& o, float x, float seconds);
// The crane takes the car by its front (up), or sets it down again.
void Tilt(Engine::SceneObject& car, bool up);

} // namespace Mirrowen::Locations::Tow
