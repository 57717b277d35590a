/*
 * Shakes the owner's rotation, position or scale, started in one of two ways that is settled once
 * in WhenStarted. With onClick set, a pointer press runs the shake that shakeType selects; without
 * it, a repeating timed call names that shake directly. Both ways end in one of three tween calls,
 * which share the same amount and duration.
 */
#include "extensions/cooking/shakes.hpp"

#include "engine/time/timed_calls.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Custom {

void MWCShake::WhenStarted() {
    if (onClick) {
        clickable = Get<Core::MWClickableObject>();
        if (clickable)
            clickable->OnPointerDown.Add<&MWCShake::HandleDown>(this);
        return;
    }
    // The choice is made once here, so a later change of shakeType leaves the repeating shake as
    // it was, while Shake() reads the field again at every press.
    switch (shakeType) {
    case ShakeType::rotation:
        Engine::InvokeRepeating(*this, "ShakeRotation", 0, waitBetweenShakes);
        break;
    case ShakeType::position:
        Engine::InvokeRepeating(*this, "ShakePosition", 0, waitBetweenShakes);
        break;
    case ShakeType::scale:
        Engine::InvokeRepeating(*this, "ShakeScale", 0, waitBetweenShakes);
        break;
    }
}

void MWCShake::HandleDown(Engine::Vec2) {
    Shake();
}

void MWCShake::Shake() {
    switch (shakeType) {
    case ShakeType::rotation:
        ShakeRotation();
        break;
    case ShakeType::position:
        ShakePosition();
        break;
    case ShakeType::scale:
        ShakeScale();
        break;
    }
}

void MWCShake::ShakeRotation() {
    Engine::Tween::ShakeRotation(Owner(), shakeAmount, shakeTime);
}

void MWCShake::ShakePosition() {
    Engine::Tween::ShakePosition(Owner(), shakeAmount, shakeTime);
}

void MWCShake::ShakeScale() {
    Engine::Tween::ShakeScale(Owner(), shakeAmount, shakeTime);
}

MW_REGISTER(MWCShake::ShakeType, Engine::NoBase) {
    using T = MWCShake::ShakeType;
    type.Values({{"rotation", T::rotation}, {"position", T::position}, {"scale", T::scale}});
}

// The operation names must stay equal to the strings WhenStarted passes to InvokeRepeating.
MW_REGISTER(MWCShake, Core::MWBehaviour) {
    using S = MWCShake;
    MW_FIELDS(S, onClick, shakeType, shakeAmount, shakeTime, waitBetweenShakes)
    type.Operation<&S::ShakeRotation>("ShakeRotation");
    type.Operation<&S::ShakePosition>("ShakePosition");
    type.Operation<&S::ShakeScale>("ShakeScale");
}

} // namespace Mirrowen::Custom
