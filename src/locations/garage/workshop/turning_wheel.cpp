/*
 * Turns a wheel socket while the car is held and moving. WhenStarted hooks it to the clickable of
 * `car`, not to one of its own; a press looks up the wheel in the socket, hold events turn the
 * socket or set it upright, and letting go forgets the wheel.
 */
#include "locations/garage/workshop/turning_wheel.hpp"

#include <cmath>

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "locations/garage/car/wheel.hpp"

namespace Mirrowen::Locations {

void MWCGarageTireRotate::WhenStarted() {
    socket = Get<MWSocket>();
    clickable = car ? car->Get<MWClickableObject>() : Ref<MWClickableObject>();
    if (!clickable)
        return;
    clickable->OnPointerDown.Add<&MWCGarageTireRotate::Pressed>(this);
    clickable->OnPointerHold.Add<&MWCGarageTireRotate::Held>(this);
    clickable->OnPointerUp.Add<&MWCGarageTireRotate::Released>(this);
}

void MWCGarageTireRotate::Pressed() {
    Engine::Transform& t = GetTransform();
    if (t.ChildCount() > 0)
        wheel = t.Child(0)->Owner().Get<MWCGarageCarWheel>();
}

void MWCGarageTireRotate::Released() {
    wheel = {};
}

void MWCGarageTireRotate::Held(Vec2 pointer) {
    Engine::Transform& t = GetTransform();
    // An empty socket has no wheel to be flat and turns like one with a sound tyre.
    if (wheel && wheel->isDeflated) {
        t.SetLocalEulerAngles({0, 0, 0});
        return;
    }
    // `car` is used unchecked, since Held is hooked up only after the car has given its clickable.
    const Vec3 at = car->GetTransform().Position();
    // A hold event that finds the car at the x stored by the last one leaves the angle alone.
    if (prevPos.x != at.x) {
        const float z = t.LocalEulerAngles().z;
        t.SetLocalEulerAngles({0, 0, z - speed * std::abs(prevPos.x - pointer.x)});
    }
    prevPos = {at.x, at.y};
}

MW_COMPONENT(MWCGarageTireRotate, MWBehaviour, car, speed, prevPos, isChecked);

} // namespace Mirrowen::Locations
