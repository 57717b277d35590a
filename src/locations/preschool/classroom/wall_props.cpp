/*
 * Small wall and shelf props, each independent of the others, that answer a tap or a spawner's
 * events by changing sprites, scale or which children are active. The two clocks and the eye chart
 * run their animation as a routine and use a flag to ignore taps until it ends. The air
 * conditioner and the eye chart find their parts by child index, so the order of children in the
 * scene matters. The helpers at the top pass over missing parts and pictures, so an incomplete
 * prop simply shows less.
 */
#include "locations/preschool/classroom/wall_props.hpp"

#include <algorithm>

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

namespace {
// Tied to the factor 2 in Roll, which is one divided by this time. With a RollTime of 1 and the
// factor unchanged, the chart would stand still for the first half.
constexpr float RollTime = 0.5f;
constexpr float RolledUpHeight = 0.04f; // what shows of the chart rolled up, as a share of its height

void SetShown(const Ref<Engine::Transform>& t, bool shown) {
    if (t)
        t->Owner().SetActive(shown);
}
Ref<Engine::Transform> ChildAt(const Engine::Transform& t, int i) {
    return i < t.ChildCount() ? Ref<Engine::Transform>(t.Child(i)) : nullptr;
}
void ShowFrame(const Ref<Engine::SpriteRenderer>& r, const std::vector<Ref<Engine::Sprite>>& frames, std::size_t i) {
    if (r && i < frames.size())
        r->SetSprite(frames[i]);
}
} // namespace

// --- The air conditioner.

void MWCPreschoolAirConditioner::WhenStarted() {
    onLight = ChildAt(GetTransform(), 0);
    // Starts switched off, whatever value isOn held before.
    isOn = false;
    SetShown(onLight, false);
}

void MWCPreschoolAirConditioner::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    SetShown(onLight, isOn);
}

MW_COMPONENT(MWCPreschoolAirConditioner, MWInteractive, isOn);

// --- The bee clock.

void MWCPreschoolBeeClock::WhenStarted() {
    spr = Get<Engine::SpriteRenderer>();
}

void MWCPreschoolBeeClock::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!isPlaying)
        run.Restart(this, Clock());
}

Routine MWCPreschoolBeeClock::Clock() {
    isPlaying = true;
    // Two rounds of four pictures at 0.1 seconds take 0.8 seconds. With timesToPlay at 0 or no
    // pictures, the loops wait for nothing and the clock is ready again at once.
    for (int n = 0; n < timesToPlay; ++n)
        for (std::size_t i = 0; i < frames.size(); ++i) {
            ShowFrame(spr, frames, i);
            co_await Seconds(animationSpeed);
        }
    ShowFrame(spr, frames, 0);
    isPlaying = false;
    co_await NextFrame();
}

MW_COMPONENT(MWCPreschoolBeeClock, MWInteractive, frames, animationSpeed, timesToPlay, isPlaying);

// --- The cuckoo clock.

void MWCPreschoolClock::WhenStarted() {
    sprRenderer = Get<Engine::SpriteRenderer>();
    ShowFrame(sprRenderer, frames, 0);
}

void MWCPreschoolClock::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isPlaying)
        return;
    // The call sounds once a tap, however many times the pictures loop.
    if (cuckooSound)
        PlayOnce(*this, cuckooSound);
    run.Restart(this, PlayAnimation());
}

Routine MWCPreschoolClock::PlayAnimation() {
    if (sprRenderer)
        sprRenderer->SetEnabled(true);
    isPlaying = true;
    // Signed on purpose for the way back: with no pictures, count - 1 is -1 and the loop below is
    // skipped, where an unsigned value would wrap round.
    const int count = static_cast<int>(frames.size());
    for (int n = 0; n < timesToLoop; ++n) {
        for (int i = 0; i < count; ++i) {
            ShowFrame(sprRenderer, frames, static_cast<std::size_t>(i));
            co_await Seconds(animationSpeed);
        }
        // Starts at the last picture again, which therefore stands twice as long. Four pictures
        // run 0 1 2 3 3 2 1, seven steps or 0.7 seconds at 0.1 each, and then picture 0 closes the
        // round.
        for (int i = count - 1; i >= 1; --i) {
            ShowFrame(sprRenderer, frames, static_cast<std::size_t>(i));
            co_await Seconds(animationSpeed);
        }
        ShowFrame(sprRenderer, frames, 0);
        co_await NextFrame();
    }
    isPlaying = false;
    co_await NextFrame();
}

MW_COMPONENT(MWCPreschoolClock, MWInteractive, frames, animationSpeed, timesToLoop, cuckooSound, isPlaying);

// --- The eye chart.

void MWCPreschoolEyeBoard::WhenStarted() {
    rollDown = ChildAt(GetTransform(), 0);
    rollUp = ChildAt(GetTransform(), 1);
    surface = ChildAt(GetTransform(), 2);
}

void MWCPreschoolEyeBoard::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (rolling)
        return;
    // Raised before the routine starts and lowered at its end, so a tap during the roll can't turn
    // it round halfway.
    rolling = true;
    run.Restart(this, Roll());
}

Routine MWCPreschoolEyeBoard::Roll() {
    // Fixed at the start, since rolledUp changes only when the roll is over. The rolled-down look
    // is shown during both directions: it goes on before the chart comes down, and gives way to
    // the rolled-up look only after the chart has gone up.
    const bool goingUp = !rolledUp;
    float target = RolledUpHeight;
    if (goingUp) {
        PlayOnce(*this, rollUpSound);
    } else {
        target = 1;
        SetShown(rollDown, true);
        SetShown(rollUp, false);
        PlayOnce(*this, rollDownSound);
    }
    co_await NextFrame();
    const float end = Engine::Time() + RollTime;
    while (Engine::Time() < end) {
        // Runs from 0 at the start to nearly 1 at the end: with 0.25 seconds left, t is 0.5.
        const float t = std::clamp(1 - (end - Engine::Time()) * 2, 0.f, 1.f);
        if (surface) {
            const Vec3 s = surface->LocalScale();
            // Moves by the share t of what is still left, not of the whole way, so the steps build
            // on each other. Going up from a height of 1 with t at 0.5, the new height is 1 +
            // (0.04 - 1) * 0.5 = 0.52.
            surface->SetLocalScale({s.x, s.y + (target - s.y) * t, s.z});
        }
        co_await NextFrame();
    }
    if (goingUp) {
        SetShown(rollDown, false);
        SetShown(rollUp, true);
        co_await NextFrame();
        rolling = false;
        rolledUp = true;
    } else {
        rolling = false;
        rolledUp = false;
    }
}

MW_COMPONENT(MWCPreschoolEyeBoard, MWInteractive, rollUpSound, rollDownSound, rolledUp, rolling);

// --- The candy bowl.

void MWCPreschoolCandyBowlSpriteManager::WhenStarted() {
    // The events report later changes only, so the look for the present count is set by hand after
    // subscribing.
    spawner->OnRanOutOfItems.Add<&MWCPreschoolCandyBowlSpriteManager::HandleEmpty>(this);
    spawner->OnHaveItemsAgain.Add<&MWCPreschoolCandyBowlSpriteManager::HandleFull>(this);
    // A bowl emptied before the room was saved starts empty.
    Show(spawner->AvailItemsCount() != 0);
}

void MWCPreschoolCandyBowlSpriteManager::HandleEmpty() {
    Show(false);
}

void MWCPreschoolCandyBowlSpriteManager::HandleFull() {
    Show(true);
}

// The two lists are always switched opposite to each other, so a part belongs in just one of them.
void MWCPreschoolCandyBowlSpriteManager::Show(bool full) {
    for (const Ref<Engine::Transform>& t : fullSprites)
        SetShown(t, full);
    for (const Ref<Engine::Transform>& t : emptySprites)
        SetShown(t, !full);
}

MW_COMPONENT(MWCPreschoolCandyBowlSpriteManager, MWBehaviour, fullSprites, emptySprites);

} // namespace Mirrowen::Locations
