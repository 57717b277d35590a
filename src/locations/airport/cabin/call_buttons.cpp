/*
 * Keeps call buttons and an answer button in step through their isOn flags: a call turns on its
 * answer button, and pressing that turns off the calls in its list and then itself. The two
 * directions are separate references, so a call button missing from btns stays lit when the answer
 * button is pressed.
 */
#include "locations/airport/cabin/call_buttons.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

namespace {
void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}
void Touchable(MWBehaviour& b, bool on) {
    if (auto c = b.Get<Engine::Collider2D>())
        c->SetEnabled(on);
}
} // namespace

void MWCAirportStuwardessCallBtn::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isOn)
        return;
    if (btn)
        btn->TurnOn();
    Show(turnedOffSprite, false);
    Show(turnedOnSprite, true);
    Touchable(*this, false);
    isOn = true;
}

void MWCAirportStuwardessCallBtn::TurnOff() {
    if (!isOn)
        return;
    Show(turnedOffSprite, true);
    Show(turnedOnSprite, false);
    // Lighting the button disabled its collider, so without this it could not be pressed again.
    Touchable(*this, true);
    isOn = false;
}

void MWCAirportStuwardessAnswerBtn::TurnOn() {
    // When a second seat calls, the blinking already runs and must not be started afresh.
    if (isOn)
        return;
    isOn = true;
    Touchable(*this, true);
    if (auto blink = Get<Extensions::MWEObjectAnimation>())
        blink->PlayTheAnimation();
    else if (auto tapped = Get<Extensions::MWEClickObjectAnimation>())
        tapped->PlayAnimation(true);
}

namespace {
// Back on the first frame, the dark one, whatever frame the blinking was on.
template <class A>
void Darken(A& blink) {
    // Stopping comes first, then index and pictures are set together so that both say frame 0.
    // With fewer than two frames the pictures are not touched here.
    blink.StopAnimation(true);
    blink.index = 0;
    if (blink.objects.size() >= 2) {
        Show(blink.objects[0], true);
        Show(blink.objects[1], false);
    }
}
} // namespace

void MWCAirportStuwardessAnswerBtn::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!isOn)
        return;
    // Calls that are not lit return at once from TurnOff, so the whole list can be told.
    for (auto& call : btns)
        if (call)
            call->TurnOff();
    if (auto blink = Get<Extensions::MWEObjectAnimation>())
        Darken(*blink);
    else if (auto tapped = Get<Extensions::MWEClickObjectAnimation>())
        Darken(*tapped);
    Touchable(*this, false);
    isOn = false;
}

MW_COMPONENT(MWCAirportStuwardessCallBtn, MWInteractive, btn, turnedOnSprite, turnedOffSprite, isOn);
MW_COMPONENT(MWCAirportStuwardessAnswerBtn, MWInteractive, isOn, btns);

} // namespace Mirrowen::Locations
