// The dates of save slots: an instant with the kind of clock it was taken on, kept in files and sent to the slot
// server in the binary form (a signed 64-bit number: bit 62 marks a UTC time, bit 63 a local one, and the low 62
// bits count ticks of 100 ns since 0001-01-01 00:00:00 UTC; an unspecified time counts clock ticks alone).
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Mirrowen::Features {

enum class DateKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct SlotDate {
    std::int64_t utcTicks = 0; // the instant, in ticks since 0001-01-01 UTC
    DateKind kind = DateKind::Unspecified;

    static SlotDate NowUtc();
    static SlotDate NowLocal();
    static SlotDate FromBinary(std::int64_t binary);
    std::int64_t ToBinary() const;

    // Dates compare as instants, whatever clock they were taken on.
    friend bool operator==(const SlotDate& a, const SlotDate& b) { return a.utcTicks == b.utcTicks; }
    friend auto operator<=>(const SlotDate& a, const SlotDate& b) { return a.utcTicks <=> b.utcTicks; }

    // The date on this device's clock, written with a pattern of "yyyy", "MMMM" (the month's name), "MM", "dd",
    // "HH", "mm" and "ss"; other characters stand as they are.
    std::string Format(std::string_view pattern) const;
};

} // namespace Mirrowen::Features
