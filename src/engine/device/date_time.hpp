// Dates: 100 ns ticks since 0001-01-01 00:00, marked unspecified, UTC or local. A local date holds local wall-clock
// ticks; its binary form stores the UTC instant with the local mark, so files are the same in every zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Mirrowen::Engine {

enum class DateKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, DateKind kind) : ticks_(ticks), kind_(kind) {}
    // Month 1-12, day 1-31; throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateKind kind = DateKind::Unspecified);

    // The wall clock (or the test override).
    static DateTime UtcNow();
    static DateTime Now();
    // When the engine was built, as local time.
    static DateTime BuildDate();
    // Tests fix the wall clock here (UTC ticks); nullopt gives the real clock back.
    static void SetClockOverride(std::optional<std::int64_t> utcTicks);
    // Moves the wall clock (or the override) by this many ticks, as a player who sets the device's clock does.
    static void SetClockShift(std::int64_t ticks);
    static std::int64_t ClockShift();

    std::int64_t Ticks() const { return ticks_; }
    DateKind Kind() const { return kind_; }
    DateTime ToUniversal() const;
    DateTime ToLocal() const;
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const; // 1-366
    int DayOfWeek() const; // 0 Sunday .. 6 Saturday
    int Hour() const { return static_cast<int>(ticks_ / (3600 * TicksPerSecond) % 24); }
    int Minute() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / 10'000 % 1000); }
    DateTime Date() const { return {ticks_ - ticks_ % TicksPerDay, kind_}; }

    DateTime AddTicks(std::int64_t t) const { return {ticks_ + t, kind_}; }
    DateTime AddSeconds(double s) const { return AddTicks(static_cast<std::int64_t>(s * TicksPerSecond)); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86'400); }
    // Seconds from `earlier` to this date, on the tick counts as they stand.
    double SecondsSince(const DateTime& earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / TicksPerSecond;
    }

    // Patterns: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt, and 'quoted' or \escaped literals.
    std::string Format(std::string_view pattern) const;

    // Compared by ticks, as the game compares build dates.
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateKind kind_ = DateKind::Unspecified;
};

// The local zone's offset from UTC at a UTC instant, in seconds.
int LocalOffsetSeconds(const DateTime& utc);
// The local zone's name ("CET"); empty when unknown.
std::string LocalZoneName();

} // namespace Mirrowen::Engine
