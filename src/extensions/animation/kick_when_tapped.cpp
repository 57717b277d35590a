/*
 * Turns a pointer press into one impulse on the object's Rigidbody2D, angular or linear as
 * addTorque says, and keeps the body it finds in _rigid for later presses.
 */
#include "extensions/animation/kick_when_tapped.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

Ref<Engine::Rigidbody2D> MWEForceClick::Rigid() {
    // Fill runs only while _rigid is empty, so a failed search is tried, and logged, again at the
    // next press.
    if (!_rigid && !Fill(_rigid))
        Engine::LogError("MWEForceClick: {} has no Rigidbody2D to push; add one.", Owner().Name());
    return _rigid;
}

void MWEForceClick::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Ref<Engine::Rigidbody2D> body = Rigid();
    if (!body)
        return;
    if (addTorque)
        body->AddTorque(torque, Engine::ForceMode2D::Impulse);
    else
        body->AddForce(force, Engine::ForceMode2D::Impulse);
}

MW_REGISTER(MWEForceClick, Core::MWInteractive) {
    MW_FIELDS(MWEForceClick, addTorque, torque, force);
}

} // namespace Mirrowen::Extensions
