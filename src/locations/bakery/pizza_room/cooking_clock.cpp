/*
 * Turns a clock hand once round while a repeating call plays the tick, then plays the ring.
 * StartTimer starts the Turn routine and the ticks side by side, and Turn ends the ticks when the
 * hand is round. StopTimer and StopSounds each stop one half, so a full stop needs both.
 */
#include "locations/bakery/pizza_room/cooking_clock.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCookingClock::WhenStarted() {
    if (tickSound)
        _tickAC = BorrowSound(*this, tickSound, {.keep = true, .at = this});
    if (ringSound)
        _ringAC = BorrowSound(*this, ringSound, {.keep = true, .at = this});
}

void MWCCookingClock::StartTimer(float) {
    turn.Restart(this, Turn());
    // The handle is about to be reused, so the old ticks are cancelled while it still refers to
    // them.
    ticks.Cancel();
    if (_tickAC)
        ticks = Every(*this, 1, [this] { Tick(); });
}

void MWCCookingClock::Tick() {
    if (_tickAC)
        _tickAC->Play();
}

Routine MWCCookingClock::Turn() {
    if (!clockHand)
        co_return;
    const Vec3 start = clockHand->LocalEulerAngles();
    // Measured from the starting angle: from z = 0, t = 0.25 gives -90 and t = 1 gives -360, a
    // full turn.
    auto step = [this, start](float t) { clockHand->SetLocalEulerAngles({start.x, start.y, start.z - 360 * t}); };
    co_await Over(TurnSeconds, step, Engine::Ease::InOutSine);
    // Cancelled before the tick sound is stopped, so no later tick can start it again under the
    // ring.
    ticks.Cancel();
    clockHand->SetLocalEulerAngles({0, 0, 0});
    if (_tickAC)
        _tickAC->Stop();
    if (_ringAC)
        _ringAC->Play();
}

// Stops the routine before it reaches its end, so the ring does not sound, and puts the hand back
// to zero. Ticks are left to StopSounds.
void MWCCookingClock::StopTimer() {
    turn.Stop();
    if (clockHand)
        clockHand->SetLocalEulerAngles({0, 0, 0});
}

void MWCCookingClock::StopSounds() {
    if (_ringAC)
        _ringAC->Stop();
    if (_tickAC)
        _tickAC->Stop();
    ticks.Cancel();
}

MW_COMPONENT(MWCCookingClock, MWBehaviour, clockHand, tickSound, ringSound);

} // namespace Mirrowen::Locations
