/*
 * Turns pointer events and the frame clock into press, release and long-press events.
 * WhenPointerDown stamps the time and sets both flags, EachFrame watches the hold, and lifting or
 * sliding off both end in Release. The two flags differ after a long press: pressed is already
 * false, while down_ stays true until the release.
 */
#include "core/interface/long_press_button.hpp"

#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

MW_REGISTER(LongPressButton, MWBehaviour) {
    type.Event<&LongPressButton::onLongPress>("onLongPress");
    type.Event<&LongPressButton::onPointerDown>("onPointerDown");
    type.Event<&LongPressButton::onPointerUp>("onPointerUp");
    type.Field<&LongPressButton::triggerTime>("triggerTime");
    type.Field<&LongPressButton::pressed>("pressed").Internal();
    type.Field<&LongPressButton::time>("time").Internal();
}

float LongPressButton::GetHoldTime() const {
    return Engine::Time() - time;
}

float LongPressButton::GetProgress() const {
    return (Engine::Time() - time) / triggerTime;
}

void LongPressButton::WhenPointerDown(const Engine::PointerEventData&) {
    time = Engine::Time();
    pressed = true;
    down_ = true;
    onPointerDown.Raise(this);
}

void LongPressButton::WhenPointerUp(const Engine::PointerEventData&) {
    Release();
}

void LongPressButton::WhenPointerExit(const Engine::PointerEventData&) {
    Release();
}

void LongPressButton::Release() {
    // A lifted finger also leaves the button: one release per press.
    if (!down_)
        return;
    down_ = false;
    pressed = false;
    onPointerUp.Raise(this);
}

void LongPressButton::EachFrame() {
    if (pressed && Engine::Time() - time > triggerTime) {
        // Cleared before raising, so the next frames of the same hold do not fire again and the
        // event goes out with Pressed() already false.
        pressed = false;
        onLongPress.Raise(this);
    }
}

} // namespace Mirrowen::Core
