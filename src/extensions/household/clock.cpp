#include "extensions/household/clock.hpp"

#include <cmath>

#include "core/sound/mw_sound_manager.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Extensions {

namespace {
constexpr const char* SweepName = "clock seconds sweep";

void SetAngle(const Ref<Engine::Transform>& t, float degrees) {
    if (!t)
        return;
    Engine::Vec3 e = t->LocalEulerAngles();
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
        if (const Ref<Core::MWSoundManager> manager = Core::MWSoundManager::Instance)
            aud = manager->AllocForCustomUse(sound, false, true, &GetTransform());
    SetHands(0);
    StartClock();
}

void MWEClock::SetHands(int minutes) {
    time = time.AddSeconds(minutes * 60.0);
    const int h = time.Hour(), n = time.Minute();
    const float hour = std::fmod(static_cast<float>(h * 60 % 720) * 0.5f + static_cast<float>(startRot1), 360.f);
    SetAngle(arm1, -(static_cast<float>(n) * 0.5f + hour));
    SetAngle(arm2, -static_cast<float>((startRot2 + n * 6) % 360 + minutes));
}

void MWEClock::StartClock() {
    if (!updateTime)
        return;
    Engine::InvokeRepeating(*this, "OneMinute", 1, 1);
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
        Engine::InvokeRepeating(*this, "TickSecond", 1, 1);
    }
}

void MWEClock::TickSecond() {
    SetAngle(armSec, -second);
    second = std::fmod(second + 6, 360.f);
}

void MWEClock::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isPlay || !aud)
        return;
    isPlay = true;
    spin.Restart(this, YMoveClock());
}

Engine::Routine MWEClock::YMoveClock() {
    Engine::CancelInvoke(*this);
    const float length = sound->Length();
    const float steps = length / 0.01f;
    const float hourStep = 180 / steps, minuteStep = 2160 / steps;
    const float start = Engine::RealTime();
    if (aud->IsPlaying())
        aud->Stop();
    aud->Play();
    float elapsed = 0;
    while (elapsed < length) {
        elapsed = Engine::RealTime() - start;
        Engine::CancelInvoke(*this);
        Turn(arm1, -hourStep);
        Turn(arm2, -minuteStep);
        co_await Engine::Seconds(0.01f);
    }
    const int h = time.Hour(), n = time.Minute();
    time = Engine::DateTime(2017, 6, 21, (h + 4) % 24, n, 1);
    SetHands(0);
    StartClock();
    isPlay = false;
}

void MWEClock::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    Engine::CancelInvoke(*this);
}

MW_REGISTER(MWEClock, Core::MWInteractive) {
    using C = MWEClock;
    type.Fields<&C::arm1, &C::arm2, &C::armSec, &C::hourOffset, &C::startRot1, &C::startRot2, &C::linearSecond,
                &C::updateTime, &C::sound>("arm1", "arm2", "armSec", "hourOffset", "startRot1", "startRot2",
                                           "linearSecond", "updateTime", "sound");
    type.Operation<&C::OneMinute>("OneMinute");
    type.Operation<&C::TickSecond>("TickSecond");
}

} // namespace Mirrowen::Extensions
