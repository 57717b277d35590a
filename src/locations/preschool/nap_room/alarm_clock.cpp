/*
 * Rings an alarm clock on a tap and wakes the child in the linked bed for a while. The tap starts
 * two routines side by side, one for the clock's pictures and one for the child's eyes. The second
 * hands over to a third, which lets the child doze off again. Taking the child out of the bed
 * stops both eye routines but lets the clock ring on.
 */
#include "locations/preschool/nap_room/alarm_clock.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/preschool/nap_room/sleep.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

void MWCPreschoolBedroomClock::WhenStarted() {
    spr = Get<Engine::SpriteRenderer>();
    if (bedSocket)
        bedSocket->OnRemovedObject.Add<&MWCPreschoolBedroomClock::HandleRemoveFromSocket>(this);
}

void MWCPreschoolBedroomClock::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isOn)
        return;
    isOn = true;
    temp.Restart(this, StartAlarm());
    // A child may still be dozing off from the last alarm, and that routine would move the same
    // eyes as the new waking.
    dozing.Stop();
    sleepRoutine.Restart(this, BlinkWakeUp());
}

// A frame past the end is ignored, so a clock without pictures works too. Callers must not pass a
// negative number.
void MWCPreschoolBedroomClock::Show(int frame) {
    if (spr && frame < static_cast<int>(frames.size()))
        spr->SetSprite(frames[static_cast<std::size_t>(frame)]);
}

// The pictures run through three times: with four frames at 0.1 seconds that is about 1.2 seconds,
// plus one extra frame after the second and third rounds. Taps are ignored until StopAlarm clears
// isOn.
Routine MWCPreschoolBedroomClock::StartAlarm() {
    const int count = static_cast<int>(frames.size());
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < count; ++i) {
            Show(i);
            co_await Seconds(animationSpeed);
        }
        if (round > 0)
            co_await NextFrame();
    }
    StopAlarm();
    co_await NextFrame();
}

void MWCPreschoolBedroomClock::StopAlarm() {
    isOn = false;
    Show(0);
}

// The eyes open after 0.3 seconds, then blink twice, so dozing begins about 1.3 seconds after the
// tap.
Routine MWCPreschoolBedroomClock::BlinkWakeUp() {
    const Ref<MWECharacterController> child = bedSocket ? NapRoom::ChildIn(*bedSocket) : nullptr;
    if (!child)
        co_return;
    co_await Seconds(0.3f);
    NapRoom::OpenEyes(*child);
    co_await Seconds(0.2f);
    for (int i = 0; i < 2 && child; ++i) {
        NapRoom::ShutEyes(*child);
        co_await Seconds(0.2f);
        if (!child)
            co_return;
        NapRoom::OpenEyes(*child);
        co_await Seconds(0.2f);
    }
    // Run beside rather than awaited, so that emptying the bed stops it too: an awaited routine outlives its waiter.
    if (child)
        dozing.Restart(this, FallAsleep(child));
}

// The child can vanish during any wait, so the reference is tested after each one before it is
// used.
Routine MWCPreschoolBedroomClock::FallAsleep(Ref<MWECharacterController> dhc) {
    co_await Seconds(1);
    if (!dhc)
        co_return;
    // Each second the eyes stay shut a little longer.
    for (int i = 0; i < 5 && dhc; ++i) {
        NapRoom::ShutEyes(*dhc);
        // Shut and open times add up to one second: the eyes stay shut for 0, 0.25, 0.5, 0.75 and
        // 1 second in turn. With the first second of waiting, sleep comes after about six.
        co_await Seconds(0.25f * static_cast<float>(i));
        if (!dhc)
            co_return;
        NapRoom::OpenEyes(*dhc);
        co_await Seconds(1 - 0.25f * static_cast<float>(i));
    }
    if (dhc)
        NapRoom::SendToSleep(*dhc);
}

void MWCPreschoolBedroomClock::HandleRemoveFromSocket() {
    sleepRoutine.Stop();
    dozing.Stop();
}

MW_COMPONENT(MWCPreschoolBedroomClock, MWInteractive, frames, animationSpeed, bedSocket);

} // namespace Mirrowen::Locations
