/*
 * Runs one of five light patterns over a list of sprite renderers. Play stops whatever runs,
 * darkens the lights and starts the routine for the current style; a pointer press first steps to
 * the next style. The sequence and alternating patterns switch renderers on and off, while the
 * fading ones keep them enabled and change their alpha in a separate routine for each light. The
 * pattern loops go on while isPlaying is set.
 */
#include "locations/mall/shared/shop_lights.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCMallLightAnimation::WhenStarted() {
    if (playRandomAtStart)
        style = static_cast<Style>(Engine::GameRandom().Range(0, StylesCount));
    if (playAtStart)
        Play();
}

void MWCMallLightAnimation::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // A step that reaches StylesCount wraps round to Sequence.
    const int next = static_cast<int>(style) + 1;
    style = next >= StylesCount ? Style::Sequence : static_cast<Style>(next);
    Play();
}

void MWCMallLightAnimation::Play() {
    // This also ends fades still under way; otherwise the old pattern would go on writing to the
    // same lights as the new one.
    Engine::StopAllRoutines(*this);
    isPlaying = false;
    SetAllEnable(false);
    isPlaying = true;
    switch (style) {
    case Style::Sequence:
        Engine::StartRoutine(*this, Sequence(switchDelay, 0));
        break;
    case Style::EachSecond:
        Engine::StartRoutine(*this, EachSecond());
        break;
    case Style::Fade:
        // Equal values make all the lights fade in and out together; the 1 and 0 below make even
        // and odd lights take turns.
        Engine::StartRoutine(*this, FadeTurns(1, 1));
        break;
    case Style::FadeEachSecond:
        Engine::StartRoutine(*this, FadeTurns(1, 0));
        break;
    case Style::SequenceFast:
        // With switchDelay 1 each light is on for 0.3 seconds, and a pause of 1 second follows the
        // last.
        Engine::StartRoutine(*this, Sequence(0.3f * switchDelay, switchDelay));
        break;
    }
}

void MWCMallLightAnimation::Stop() {
    Engine::StopAllRoutines(*this);
    isPlaying = false;
    SetAllEnable(false);
}

// Only the choice changes: a running pattern goes on until the next Play. Numbers outside the
// styles are ignored.
void MWCMallLightAnimation::SetStyle(int value) {
    if (value >= 0 && value < StylesCount)
        style = static_cast<Style>(value);
}

void MWCMallLightAnimation::SetStyle(Style value) {
    if (ContainsStyle(value))
        style = value;
}

bool MWCMallLightAnimation::ContainsStyle(Style value) {
    const int v = static_cast<int>(value);
    return v >= 0 && v < StylesCount;
}

void MWCMallLightAnimation::SetAllEnable(bool value) {
    for (const Ref<Engine::SpriteRenderer>& item : items) {
        // An empty entry is reported and skipped, so the remaining lights are still set.
        if (!item) {
            Engine::Log(Engine::LogLevel::Error, "one element of the list is null, object name: " + Owner().Name(),
                        this);
            continue;
        }
        item->SetEnabled(value);
    }
}

// There are just two results: any value from 1 up, 255 included, is opaque, and anything lower is
// transparent.
void MWCMallLightAnimation::SetAllAlpha(int value) {
    for (const Ref<Engine::SpriteRenderer>& item : items)
        if (item) {
            Color c = item->GetColor();
            c.a = value >= 1 ? 1.f : 0.f;
            item->SetColor(c);
        }
}

// The index must lie within the list; only an empty entry is tolerated.
void MWCMallLightAnimation::Switch(std::size_t i, bool on) {
    if (items[i])
        items[i]->SetEnabled(on);
}

Routine MWCMallLightAnimation::Sequence(float delay, float endDelay) {
    // A fading style may have left the lights transparent, and enabling them alone would not make
    // them visible.
    SetAllAlpha(255);
    SetAllEnable(false);
    while (isPlaying) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            Switch(i, true);
            co_await Seconds(delay);
            Switch(i, false);
        }
        co_await Seconds(endDelay);
        if (items.empty() && delay <= 0 && endDelay <= 0)
            co_await NextFrame(); // an empty chain without pauses waits a frame a round
    }
}

Routine MWCMallLightAnimation::EachSecond() {
    SetAllAlpha(255);
    SetAllEnable(false);
    while (isPlaying) {
        for (std::size_t i = 0; i < items.size(); ++i)
            Switch(i, i % 2 == 0);
        // Each half of the cycle lasts two delays: with switchDelay 0.5 the even and odd lights
        // swap every second.
        co_await Seconds(2 * switchDelay);
        for (std::size_t i = 0; i < items.size(); ++i)
            Switch(i, i % 2 == 1);
        co_await Seconds(2 * switchDelay);
        if (switchDelay <= 0)
            co_await NextFrame();
    }
}

void MWCMallLightAnimation::FadeAll(float even, float odd) {
    // This starts one routine per light and returns without waiting for them; the caller times the
    // next turn.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i])
            Engine::StartRoutine(*this, FadeTo(items[i], i % 2 == 0 ? even : odd));
}

// Two turns a cycle: the even lights fade to `even` and the odd ones to `odd`, then each the other way.
Routine MWCMallLightAnimation::FadeTurns(float even, float odd) {
    // The lights are made transparent before they are enabled, so they start dark and the fades
    // alone bring them up.
    SetAllAlpha(0);
    SetAllEnable(true);
    while (isPlaying) {
        FadeAll(even, odd);
        co_await Seconds(fadeSwitchDelay);
        FadeAll(1 - even, 1 - odd);
        co_await Seconds(fadeSwitchDelay);
        if (fadeSwitchDelay <= 0)
            co_await NextFrame();
    }
}

// Fades are not cut short by later ones: two fades of one light may overlap, each writing its colour every frame.
Routine MWCMallLightAnimation::FadeTo(Ref<Engine::SpriteRenderer> item, float value) {
    const float end = Engine::Time() + fadeDuration;
    // The colour is read before the null test in the loop, so the caller must pass an existing
    // light, as FadeAll does.
    const Color from = item->GetColor();
    const Color to = from.WithAlpha(value);
    while (Engine::Time() < end) {
        // The light may be destroyed between two frames, which ends its fade.
        if (!item)
            co_return;
        // With fadeDuration 2 and 0.5 seconds left, t is 0.75, so a fade from alpha 0 to 1 stands
        // at 0.75.
        const float t = fadeDuration > 0 ? std::clamp(1 - (end - Engine::Time()) / fadeDuration, 0.f, 1.f) : 1.f;
        item->SetColor(from + (to - from) * t);
        co_await NextFrame();
    }
}

MW_ENUM(MWCMallLightAnimation::Style, Sequence, EachSecond, Fade, FadeEachSecond, SequenceFast);

MW_REGISTER(MWCMallLightAnimation, MWInteractive) {
    MW_FIELDS(MWCMallLightAnimation, items, style, switchDelay, fadeSwitchDelay, fadeDuration, isPlaying, playAtStart,
              playRandomAtStart);
    type.Operation<&MWCMallLightAnimation::Play>("Play");
    type.Operation<&MWCMallLightAnimation::Stop>("Stop");
    // SetStyle is overloaded, so the cast is needed to pick the version taking a number, which
    // checks its range.
    type.Operation<static_cast<void (MWCMallLightAnimation::*)(int)>(&MWCMallLightAnimation::SetStyle)>("SetStyle");
}

} // namespace Mirrowen::Locations
