// A wall-clock stopwatch for the time-spent value of analytics events: whole minutes and seconds, rounded to ten
// seconds, joined by an underscore ("2_10" for 125 s).
#pragma once

#include <cstdint>
#include <string>

#include "engine/device/date_time.hpp"

namespace Mirrowen::Core {

class TimeSpent {
public:
    explicit TimeSpent(Engine::DateTime start) : _dateTime(start) {}
    // The rounded time since the start (or the last call) as text; restarts the stopwatch now.
    std::string RoundedTimeSpent();
    // The same text for a number of seconds, rounded to the nearest ten, five rounding up.
    static std::string FormatTimer(std::int32_t seconds);
    std::int32_t LastRoundedSeconds() const { return _roundTime; }

private:
    Engine::DateTime _dateTime;
    std::int32_t _roundTime = 0;
};

} // namespace Mirrowen::Core
