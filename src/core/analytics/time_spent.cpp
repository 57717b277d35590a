/*
 * Turns a count of seconds into minutes and seconds text, with one rounding shared by the static
 * formatter and the stopwatch.
 */
#include "core/analytics/time_spent.hpp"

#include <cmath>
#include <fmt/format.h>

namespace Mirrowen::Core {

namespace {
std::int32_t Rounded(std::int32_t t) {
    const std::int32_t rest = t % 10;
    return t - rest + (rest > 4 ? 10 : 0);
}
} // namespace

std::string TimeSpent::FormatTimer(std::int32_t seconds) {
    // Rounding comes before the split, so 57 becomes 60 and reads "1_0", not "0_60".
    const std::int32_t r = Rounded(seconds);
    return fmt::format("{}_{}", r / 60, r % 60);
}

std::string TimeSpent::RoundedTimeSpent() {
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    const auto elapsed = static_cast<std::int32_t>(std::floor(now.SecondsSince(_dateTime)));
    _roundTime = Rounded(elapsed);
    _dateTime = now;
    return fmt::format("{}_{}", _roundTime / 60, _roundTime % 60);
}

} // namespace Mirrowen::Core
