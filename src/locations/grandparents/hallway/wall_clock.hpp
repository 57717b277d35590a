// The hallway's wall clock: its hands show the device's own time, read again every minute. The hour hand moves in
// whole hours.
#pragma once

#include "engine/device/date_time.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsRealTimeClock : public MWBehaviour {
public:
    static constexpr float ReadEvery = 60;

    Ref<Engine::SceneObject> hourArm, minArm;
    int startRot1 = 0;   // degrees added to the hour hand
    int startRot2 = 180; // degrees added to the minute hand

    void SetClock();
    // The hands' turns, in degrees clockwise, for a time of day.
    static int HourAngle(int hour, int startRot);
    static int MinuteAngle(int minute, int startRot);

protected:
    void WhenStarted() override;

private:
    Engine::DateTime time;
    TimedCall reading;
};

} // namespace Mirrowen::Locations
