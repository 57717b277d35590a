/*
 * Remembers the last direction in lastState and turns each toggle into the opposite fade. FadeIn
 * and FadeOut both stop what is running, record the new direction and start one routine, which
 * waits for the base class's colour fade and then does the switching off. The direction is
 * recorded even when the owner is inactive and no fade starts, so the next toggle still turns
 * round from it.
 */
#include "locations/park/shared/fading_sign.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/park/shared/on_off_signal.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1FadeInFadeOut::WhenStarted() {
    if (trigger) {
        // Both events lead to the same toggle, so the direction depends on lastState and not on
        // which event came.
        trigger->onEnable.Add<&MWCBrisko1FadeInFadeOut::FadeInFadeOut>(this);
        trigger->onDisable.Add<&MWCBrisko1FadeInFadeOut::FadeInFadeOut>(this);
    }
}

void MWCBrisko1FadeInFadeOut::WhenEnabled() {
    if (fadeInFadeOutOnEnable)
        FadeInFadeOut();
}

void MWCBrisko1FadeInFadeOut::FadeInFadeOut() {
    if (lastState == State::FadeOut)
        FadeIn();
    else
        FadeOut();
}

void MWCBrisko1FadeInFadeOut::FadeIn() {
    // Without this an earlier fade-out could finish during the new fade-in and switch the target
    // off.
    StopAllRoutines();
    lastState = State::FadeIn;
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, Fade(true));
}

void MWCBrisko1FadeInFadeOut::FadeOut() {
    StopAllRoutines();
    lastState = State::FadeOut;
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, Fade(false));
}

Routine MWCBrisko1FadeInFadeOut::Fade(bool in) {
    if (in && target)
        target->Owner().SetActive(true);
    // Started and waited for apart: gcc 12 makes a choice inside an awaited expression both ways.
    Engine::RoutineHandle fade;
    // The base class must be named: this class's own FadeIn and FadeOut hide the ones that take a
    // sprite.
    if (in)
        fade = MWCBrisko1Color::FadeIn(target, duration, delay);
    else
        fade = MWCBrisko1Color::FadeOut(target, duration, delay);
    auto faded = Finished(fade);
    co_await faded;
    if (!in && target)
        target->Owner().SetActive(false);
    // Kept last, because being disabled stops this behaviour's routines, this one among them.
    if (setActiveFalseOnFinish)
        SetActive(false);
}

MW_ENUM(MWCBrisko1FadeInFadeOut::State, FadeIn, FadeOut);

MW_REGISTER(MWCBrisko1FadeInFadeOut, MWCBrisko1Color) {
    type.Fields<&MWCBrisko1FadeInFadeOut::target, &MWCBrisko1FadeInFadeOut::duration, &MWCBrisko1FadeInFadeOut::delay,
                &MWCBrisko1FadeInFadeOut::lastState, &MWCBrisko1FadeInFadeOut::fadeInFadeOutOnEnable,
                &MWCBrisko1FadeInFadeOut::setActiveFalseOnFinish, &MWCBrisko1FadeInFadeOut::trigger>(
        "target", "duration", "delay", "lastState", "fadeInFadeOutOnEnable", "setActiveFalseOnFinish", "trigger");
    type.Operation<&MWCBrisko1FadeInFadeOut::FadeInFadeOut>("FadeInFadeOut");
    type.Operation<static_cast<void (MWCBrisko1FadeInFadeOut::*)()>(&MWCBrisko1FadeInFadeOut::FadeIn)>("FadeIn");
    type.Operation<static_cast<void (MWCBrisko1FadeInFadeOut::*)()>(&MWCBrisko1FadeInFadeOut::FadeOut)>("FadeOut");
}

} // namespace Mirrowen::Locations
