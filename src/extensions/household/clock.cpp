/*
 * Drives the hands from a stored time: SetHands moves that time and derives both angles from it,
 * and a timer calls it once a second. A tap starts a spin that stops the timers and turns the
 * hands directly. The stored time stays put until the spin ends, when it is set anew, shown, and
 * the timers start again.
 */
#include "extensions/household/clock.hpp"

#include <cmath>

#include "engine/time/clock.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* SweepName = "clock seconds sweep";

void SetAngle(const Ref<Engine::Transform>& t, float degrees) {
    if (!t)
        return;
    Vec3 e = t->LocalEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y, degrees});
}
void Turn(const Ref<Engine::Transform>& t, float degrees) {
    if (t)
        SetAngle(t, t->LocalEulerAngles().z + degrees);
}
} // namespace

void MWEClock::WhenStarted() {
    time = Engine::DateTime::Now().AddSeconds(static_cast<double>(hourOffset) * 3600);
    second = static_cast<float>(time.Second() * 6);
    if (sound)
        aud = BorrowSound(*this, sound, {.at = this});
    // Done apart from StartClock, so that a clock with updateTime off still shows the time.
    SetHands(0);
    StartClock();
}

void MWEClock::SetHands(int minutes) {
    time = time.AddSeconds(minutes * 60.0);
    const int h = time.Hour(), n = time.Minute();
    // The hour hand moves 0.5 degrees a minute. At 15:30, with no start rotation and SetHands(0),
    // h * 60 % 720 is 180, so hour is 90, arm1 stands at -105 and arm2 at -180.
    const float hour = std::fmod(static_cast<float>(h * 60 % 720) * 0.5f + static_cast<float>(startRot1), 360.f);
    SetAngle(arm1, -(static_cast<float>(n) * 0.5f + hour));
    SetAngle(arm2, -static_cast<float>((startRot2 + n * 6) % 360 + minutes));
}

void MWEClock::StartClock() {
    if (!updateTime)
        return;
    minutes = Every(*this, 1, &MWEClock::OneMinute);
    if (!armSec)
        return;
    if (linearSecond) {
        // One sweep at a time: a spin ends by starting the clock again, which must not add a second sweep.
        Engine::Tween::Stop(armSec->Owner(), SweepName);
        Engine::Tween::TurnBy(armSec->Owner(), {0, 0, -6}, 60)
            .Local()
            .Ease(Engine::Ease::Linear)
            .Loop()
            .Name(SweepName);
    } else {
        seconds = Every(*this, 1, &MWEClock::TickSecond);
    }
}

void MWEClock::StopClock() {
    minutes.Cancel();
    seconds.Cancel();
}

void MWEClock::TickSecond() {
    SetAngle(armSec, -second);
    // Six degrees a tick, wrapped: after 354 comes 0.
    second = std::fmod(second + 6, 360.f);
}

void MWEClock::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isPlay || !aud)
        return;
    isPlay = true;
    spin.Restart(this, YMoveClock());
}

Routine MWEClock::YMoveClock() {
    // A minute step during the spin would put the hands back to the stored time.
    StopClock();
    const float length = sound->Length();
    const float steps = length / 0.01f;
    // Shares 180 and 2160 degrees among the steps: a 2 s sound gives 200 steps of 0.9 and 10.8
    // degrees. Longer waits mean fewer steps, but SetHands fixes the final angles anyway.
    const float hourStep = 180 / steps, minuteStep = 2160 / steps;
    const float start = Engine::RealTime();
    if (aud->IsPlaying())
        aud->Stop();
    aud->Play();
    float elapsed = 0;
    while (elapsed < length) {
        elapsed = Engine::RealTime() - start;
        StopClock();
        Turn(arm1, -hourStep);
        Turn(arm2, -minuteStep);
        co_await Seconds(0.01f);
    }
    const int h = time.Hour(), n = time.Minute();
    // The hour wraps at midnight: 22 becomes 2.
    time = Engine::DateTime(2017, 6, 21, (h + 4) % 24, n, 1);
    SetHands(0);
    StartClock();
    isPlay = false;
}

MW_COMPONENT(MWEClock, MWInteractive, arm1, arm2, armSec, hourOffset, startRot1, startRot2, linearSecond, updateTime,
             sound);

} // namespace Mirrowen::Extensions
