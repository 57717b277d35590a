/*
 * Gives the tow its two moves: DriveX is a tween that runs on over its seconds, while Tilt changes
 * the car at once.
 */
#include "locations/garage/street/tow_steps.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations::Tow {

void DriveX(Engine::SceneObject& o, float x, float seconds) {
    const Engine::Vec3 at = o.GetTransform().Position();
    Engine::Tween::Move(o, {x, at.y, at.z}, seconds).Axes(Engine::Axes::X).Ease(Engine::Ease::Linear);
}

// Offsets add to where the car stands, so each lift needs one setting down: up turns z from 0 to
// 20 degrees, down brings it back.
void Tilt(Engine::SceneObject& car, bool up) {
    const float sign = up ? 1.f : -1.f;
    Engine::Transform& t = car.GetTransform();
    t.SetPosition(t.Position() + LIFT * sign);
    Engine::Vec3 angles = t.LocalEulerAngles();
    angles.z += LIFT_ANGLE * sign;
    t.SetLocalEulerAngles(angles);
}

} // namespace Mirrowen::Locations::Tow
