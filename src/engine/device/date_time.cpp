/*
 * Keeps a date as a count of 100 ns ticks since 0001-01-01 00:00, together with its kind. Year,
 * month and day are not stored but worked out from the ticks through CivilFromDays, the inverse of
 * the DaysFromCivil that the constructor uses. Conversions between UTC and local time take the
 * zone's offset from LocalOffsetSeconds. UtcNow applies the clock override and shift, and Now
 * follows both because it converts UtcNow's result.
 */
#include "engine/device/date_time.hpp"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <mutex>
#include <stdexcept>

namespace Mirrowen::Engine {

namespace {
// Ticks of 1970-01-01 00:00.
constexpr std::int64_t UnixEpoch = 621'355'968'000'000'000;
// The top two bits of a stored value hold the kind and the lower 62 the ticks. The end of year
// 9999 is about 3.16e18 ticks, below 2^62 at about 4.61e18, so the two never overlap.
constexpr std::int64_t KindMask = std::int64_t{3} << 62;

std::optional<std::int64_t>& Override() {
    static std::optional<std::int64_t> value;
    return value;
}
std::int64_t& Shift() {
    static std::int64_t ticks = 0;
    return ticks;
}

// Days from 0001-01-01 to a civil date, and back (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March here, which puts a leap day at the very end; January and
    // February belong to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March. (153 * n + 2) / 5 gives the days before the nth month after March: 0 for
    // March, 31 for April, 61 for May.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days. For 0001-01-01 the year becomes 0 and the day of the year 306,
    // so the result is 0.
    return era * 146097 + doe - 306; // 0000-03-01 based, moved to 0001-01-01
}
struct Civil {
    int y, m, d;
};
Civil CivilFromDays(std::int64_t days) {
    // Undoes DaysFromCivil step by step. Day 0 becomes 306, which gives year 0 of the era, month
    // index 10 and day 1, and so 0001-01-01 once January moves to the next year.
    days += 306;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    // Leap days are taken out before dividing by 365; otherwise the last days of a 4, 100 or 400
    // year cycle would spill into the next year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}
const std::int64_t DayZero = DaysFromCivil(1, 1, 1);

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int DaysIn(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

std::mutex& ZoneMutex() {
    static std::mutex m;
    return m;
}
} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateKind kind)
    : kind_(kind) {
    // The order of the tests matters: DaysIn indexes its table by month, so the month must be
    // known to be 1 to 12 first.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range(fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    ticks_ = (DaysFromCivil(year, month, day) - DayZero) * TicksPerDay +
             ((hour * 60 + minute) * 60 + second) * TicksPerSecond + millisecond * 10'000;
}

void DateTime::SetClockOverride(std::optional<std::int64_t> utcTicks) {
    Override() = utcTicks;
}

void DateTime::SetClockShift(std::int64_t ticks) {
    Shift() = ticks;
}

std::int64_t DateTime::ClockShift() {
    return Shift();
}

DateTime DateTime::UtcNow() {
    // The shift is added to an override as well, so a fixed clock can still be moved.
    if (Override())
        return {*Override() + Shift(), DateKind::Utc};
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return {UnixEpoch + Shift() + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100,
            DateKind::Utc};
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::BuildDate() {
    // __DATE__ is "Mmm dd yyyy", __TIME__ "hh:mm:ss", both local wall time of the build.
    static const DateTime built = [] {
        const std::string_view date = __DATE__, time = __TIME__;
        static constexpr std::string_view months = "JanFebMarAprMayJunJulAugSepOctNovDec";
        // The position in the joined names gives the month: "Mar" is found at 6, and 6 / 3 + 1 is
        // 3.
        const int month = static_cast<int>(months.find(date.substr(0, 3)) / 3) + 1;
        // A day below 10 is padded with a space, which stoi skips.
        const int day = std::stoi(std::string(date.substr(4, 2)));
        const int year = std::stoi(std::string(date.substr(7, 4)));
        const int h = std::stoi(std::string(time.substr(0, 2))), m = std::stoi(std::string(time.substr(3, 2))),
                  s = std::stoi(std::string(time.substr(6, 2)));
        return DateTime(year, month, day, h, m, s, 0, DateKind::Local);
    }();
    return built;
}

int LocalOffsetSeconds(const DateTime& utc) {
    // The ticks are read as UTC whatever the kind says, which ToUniversal relies on for its first
    // guess.
    const std::time_t t = static_cast<std::time_t>((utc.Ticks() - UnixEpoch) / DateTime::TicksPerSecond);
    std::tm local{};
    std::lock_guard lock(ZoneMutex());
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

std::string LocalZoneName() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    std::lock_guard lock(ZoneMutex());
    localtime_r(&t, &local);
    return local.tm_zone ? local.tm_zone : "";
}

DateTime DateTime::ToUniversal() const {
    // Only a local time is moved; a date of any other kind keeps its ticks and is merely marked as
    // UTC.
    if (kind_ != DateKind::Local)
        return {ticks_, DateKind::Utc};
    // The offset at the local time, found through the offset at the nearby UTC instant.
    const std::int64_t guess = ticks_ - LocalOffsetSeconds({ticks_, DateKind::Utc}) * TicksPerSecond;
    // The second look matters near a clock change. Say clocks go back from +2 to +1 at 01:00 UTC.
    // Local 01:30 read as UTC gives +1 and a guess of 00:30 UTC; the offset there is +2, so the
    // result is 23:30 UTC of the day before.
    return {ticks_ - LocalOffsetSeconds({guess, DateKind::Utc}) * TicksPerSecond, DateKind::Utc};
}

DateTime DateTime::ToLocal() const {
    if (kind_ == DateKind::Local)
        return *this;
    return {ticks_ + LocalOffsetSeconds(*this) * TicksPerSecond, DateKind::Local};
}

std::int64_t DateTime::ToBinary() const {
    // A local time is stored as its UTC instant, so reading it in another zone gives the same
    // moment in that zone's time.
    if (kind_ == DateKind::Local)
        return ToUniversal().ticks_ | (std::int64_t{2} << 62);
    return ticks_ | (static_cast<std::int64_t>(kind_) << 62);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    // Shifted as unsigned, since the top bit is also the sign bit.
    const auto kind = static_cast<DateKind>((static_cast<std::uint64_t>(binary & KindMask) >> 62) & 3);
    const std::int64_t ticks = binary & ~KindMask;
    // The bit pattern 3 is read like a local time: the ticks are UTC and are converted to the
    // present zone.
    if (kind == DateKind::Local || kind == static_cast<DateKind>(3))
        return DateTime(ticks, DateKind::Utc).ToLocal();
    return {ticks, kind};
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TicksPerDay + DayZero).y;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TicksPerDay + DayZero).m;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TicksPerDay + DayZero).d;
}
int DateTime::DayOfYear() const {
    const std::int64_t days = ticks_ / TicksPerDay + DayZero;
    // Counted from 1, so 1 February is 31 + 1 = 32.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).y, 1, 1)) + 1;
}
// 0 is Sunday and 6 is Saturday: the first day of the count gives (0 + 1) % 7 = 1.
int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); // 0001-01-01 was a Monday
}

std::string DateTime::Format(std::string_view p) const {
    std::string out;
    std::size_t i = 0;
    // Counts the repeats of c from i and moves i past them, so each case must call it exactly
    // once.
    auto run = [&](char c) {
        std::size_t n = 0;
        while (i + n < p.size() && p[i + n] == c)
            ++n;
        i += n;
        return n;
    };
    while (i < p.size()) {
        const char c = p[i];
        if (c == '\'' || c == '"') {
            // Quoted text is copied as it stands; without a closing quote the rest of the pattern
            // counts as quoted.
            const std::size_t end = p.find(c, i + 1);
            out += p.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
            i = end == std::string_view::npos ? p.size() : end + 1;
            continue;
        }
        // A backslash at the very end has nothing to escape and is copied by the default case.
        if (c == '\\' && i + 1 < p.size()) {
            out += p[i + 1];
            i += 2;
            continue;
        }
        auto num = [&](int v, std::size_t width) { out += fmt::format("{:0{}}", v, width); };
        switch (c) {
        case 'y': {
            const std::size_t n = run(c);
            // Up to two letters give the year within its century, more give all of it: 2024 is 24
            // for "yy" and 2024 for "yyyy".
            n <= 2 ? num(Year() % 100, n) : num(Year(), n);
            break;
        }
        case 'M':
            // Longer runs are consumed whole but still print two digits, so "MMMM" gives 03 for
            // March; day, hour, minute and second behave the same.
            num(Month(), std::min<std::size_t>(run(c), 2));
            break;
        case 'd':
            num(Day(), std::min<std::size_t>(run(c), 2));
            break;
        case 'H':
            num(Hour(), std::min<std::size_t>(run(c), 2));
            break;
        case 'h':
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            num(Hour() % 12 == 0 ? 12 : Hour() % 12, std::min<std::size_t>(run(c), 2));
            break;
        case 'm':
            num(Minute(), std::min<std::size_t>(run(c), 2));
            break;
        case 's':
            num(Second(), std::min<std::size_t>(run(c), 2));
            break;
        case 'f': {
            const std::size_t n = std::min<std::size_t>(run(c), 7);
            std::int64_t fraction = ticks_ % TicksPerSecond;
            // Seven digits make up a second's ticks, and each step drops the last one without
            // rounding: 1234567 with "fff" becomes 123.
            for (std::size_t k = n; k < 7; ++k)
                fraction /= 10;
            out += fmt::format("{:0{}}", fraction, n);
            break;
        }
        case 't':
            out += run(c) == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
            break;
        default:
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace Mirrowen::Engine
