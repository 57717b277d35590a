/*
 * Turns the system clock into ticks, packs an instant and its kind into one signed number and
 * back, and writes it as text. NowUtc and NowLocal yield the same UTC-based ticks; the kind only
 * steers the marker bits and whether formatting shifts to the device's time zone. FromBinary and
 * ToBinary share their masks, which must stay as they are for stored dates to keep their meaning.
 */
#include "features/slots/slot_date.hpp"
#include "engine/log/log.hpp"

#include <chrono>
#include <ctime>

namespace Mirrowen::Features {

namespace {

constexpr std::int64_t UnixEpochTicks = 621355968000000000;
constexpr std::int64_t TicksPerSecond = 10000000;
constexpr std::int64_t KindMask = std::int64_t{3} << 62;
constexpr std::int64_t TicksMask = ~KindMask;
constexpr std::int64_t UtcBit = std::int64_t{1} << 62;
// Bit 63 is the sign bit, so a local date becomes a negative number; it is set and tested on
// unsigned values.
constexpr std::uint64_t LocalBit = std::uint64_t{1} << 63;

std::int64_t NowTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // One second is 1,000,000,000 ns, and divided by 100 that gives the 10,000,000 of
    // TicksPerSecond.
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

} // namespace

SlotDate SlotDate::NowUtc() {
    return {NowTicks(), DateKind::Utc};
}

SlotDate SlotDate::NowLocal() {
    return {NowTicks(), DateKind::Local};
}

SlotDate SlotDate::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const std::int64_t ticks = binary & TicksMask;
    // Tested before the UTC bit, so a number that carries both bits reads as Local.
    if (bits & LocalBit)
        return {ticks, DateKind::Local};
    if (binary & UtcBit)
        return {ticks, DateKind::Utc};
    return {ticks, DateKind::Unspecified};
}

std::int64_t SlotDate::ToBinary() const {
    const std::int64_t ticks = utcTicks & TicksMask; // a negative instant is taken modulo 2^62
    switch (kind) {
    case DateKind::Utc:
        return ticks | UtcBit;
    case DateKind::Local:
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | LocalBit);
    case DateKind::Unspecified:
        break;
    }
    return ticks;
}

std::string SlotDate::Format(std::string_view pattern) const {
    const std::int64_t seconds = (utcTicks - UnixEpochTicks) / TicksPerSecond;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // Unspecified ticks already are clock time, so gmtime_r splits them without a time zone shift.
    if (kind == DateKind::Unspecified)
        ::gmtime_r(&t, &parts);
    else
        ::localtime_r(&t, &parts);
    auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        // The longer token goes first: were "MM" tried before "MMMM", March would come out as
        // "0303".
        if (rest.starts_with("yyyy")) {
            out += std::to_string(parts.tm_year + 1900);
            i += 4;
        } else if (rest.starts_with("MMMM")) {
            out += MonthNames[parts.tm_mon];
            i += 4;
        } else if (rest.starts_with("MM")) {
            out += two(parts.tm_mon + 1);
            i += 2;
        } else if (rest.starts_with("dd")) {
            out += two(parts.tm_mday);
            i += 2;
        } else if (rest.starts_with("HH")) {
            out += two(parts.tm_hour);
            i += 2;
        } else if (rest.starts_with("mm")) {
            out += two(parts.tm_min);
            i += 2;
        } else if (rest.starts_with("ss")) {
            out += two(parts.tm_sec);
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

} // namespace Mirrowen::Features
