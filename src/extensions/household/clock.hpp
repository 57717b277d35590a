// A wall or table clock. It shows the device's local time (shifted by hourOffset hours) and, with updateTime, runs
// sixty times faster than real time: a minute each second. A tap spins both hands forward with its whirring sound,
// after which the clock shows a time four hours later. Angles are degrees about z, clockwise negative.
#pragma once

#include "engine/device/date_time.hpp"
#include "engine/object/transform.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEClock : public MWInteractive {
public:
    Ref<Engine::Transform> arm1;      // hour hand
    Ref<Engine::Transform> arm2;      // minute hand
    Ref<Engine::Transform> armSec;    // seconds hand, may be unset
    float hourOffset = 0;             // hours added to the device's time
    int startRot1 = 0, startRot2 = 0; // degrees added to the hour and minute hands' angles
    bool linearSecond = false;        // the seconds hand sweeps instead of ticking
    bool updateTime = false;          // the clock runs
    Ref<Engine::AudioClip> sound;     // the whirr of a tap; without it taps do nothing

    Engine::DateTime time; // the time shown
    float second = 0;      // the seconds hand's next angle
    bool isPlay = false;   // a spin runs

    // Puts the hands at `time` after adding `minutes` to it.
    void SetHands(int minutes);
    // The minute step (and the seconds hand) when the clock runs; a running sweep of the seconds hand is replaced.
    void StartClock();
    void OneMinute() { SetHands(1); }
    void TickSecond();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine YMoveClock();
    void StopClock();

    Ref<MWAudioController> aud;
    RoutineSlot spin;
    TimedCall minutes, seconds; // the running clock's steps
};

} // namespace Mirrowen::Extensions
