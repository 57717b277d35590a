/*
 * Turns three hands, each in its own endless routine, and runs the lamps and the siren on a tap.
 * The hands share one routine that differs by its delay, and tempCor tells whether the lamps are
 * blinking, which decides what a tap does.
 */
#include "locations/firestation/rest_room/clock.hpp"

#include <algorithm>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCFireStationFireTruckClock::WhenStarted() {
    // With rotatingtime at 3600 the hour hand takes 3600 seconds for a turn, the minute hand 60
    // and the second hand 1.
    hour.Restart(this, NormalRotatingClockHands(rotatingtime, clockhour));
    minute.Restart(this, NormalRotatingClockHands(rotatingtime / 60, clockminute));
    second.Restart(this, NormalRotatingClockHands(rotatingtime / 3600, clocksecond));
    ac = BorrowSound(*this, sound, {.keep = true, .at = this});
}

// One turn clockwise per delay, the first from where the hand stands in the scene.
Routine MWCFireStationFireTruckClock::NormalRotatingClockHands(float delay, Ref<Engine::Transform> hand) {
    if (!hand || delay <= 0)
        co_return;
    while (hand) {
        const Vec3 from = hand->LocalEulerAngles();
        // A positive angle is moved a full turn down so that the hand runs clockwise: 90 becomes
        // -270 and goes on to -359. The setting to 0 after the turn closes the last degree and
        // lets the next one start from 0.
        const float start = from.z > 0 ? from.z - 360 : from.z;
        co_await Over(delay, [&](float t) {
            if (!hand)
                return false;
            hand->SetLocalEulerAngles({0, 0, start + (-359 - start) * std::clamp(t, 0.f, 1.f)});
            return true;
        });
        if (hand)
            hand->SetLocalEulerAngles({0, 0, 0});
    }
}

void MWCFireStationFireTruckClock::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // A tap during the blinking silences the siren but leaves the lamps to finish; it does not
    // start them anew.
    if (tempCor.IsRunning()) {
        if (ac)
            ac->Stop();
        return;
    }
    tempCor.Restart(this, Firetruckanimation());
    if (ac)
        ac->Play();
}

Routine MWCFireStationFireTruckClock::Firetruckanimation() {
    // Four rounds of half a second on and half a second off take four seconds and leave the lamps
    // off.
    for (int i = 0; i < 4; ++i) {
        for (Engine::SpriteRenderer* light : {light1.Get(), light2.Get()})
            if (light)
                light->SetEnabled(true);
        co_await Seconds(0.5f);
        for (Engine::SpriteRenderer* light : {light1.Get(), light2.Get()})
            if (light)
                light->SetEnabled(false);
        co_await Seconds(0.5f);
    }
}

MW_COMPONENT(MWCFireStationFireTruckClock, MWInteractive, rotatingtime, clockhour, clockminute, clocksecond, light1,
             light2, sound);

} // namespace Mirrowen::Locations
