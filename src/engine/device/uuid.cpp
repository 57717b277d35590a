/*
 * Fills, prints and parses the 16 bytes in one shared order, so that Parse turns either form
 * ToString writes back into an equal value.
 */
#include "engine/device/uuid.hpp"

#include <random>

namespace Mirrowen::Engine {

Uuid Uuid::New() {
    static thread_local std::random_device device;
    Uuid u;
    for (int i = 0; i < 16; i += 4) {
        const std::uint32_t r = device();
        for (int k = 0; k < 4; ++k)
            u.bytes[static_cast<std::size_t>(i + k)] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    // Sets the version and variant bits over the random ones: 0xff in both bytes becomes 0x4f here
    // and 0xbf below.
    u.bytes[6] = static_cast<std::uint8_t>((u.bytes[6] & 0x0f) | 0x40);
    u.bytes[8] = static_cast<std::uint8_t>((u.bytes[8] & 0x3f) | 0x80);
    return u;
}

std::string Uuid::ToString(bool hyphens) const {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < 16; ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10))
            out += '-';
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
    }
    return out;
}

std::optional<Uuid> Uuid::Parse(std::string_view text) {
    Uuid u;
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A hyphen anywhere else, or in a text of another length, gets -1 below and fails the
        // parse.
        if (c == '-' && text.size() == 36 && (i == 8 || i == 13 || i == 18 || i == 23))
            continue;
        int v = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (v < 0 || n >= 32)
            return std::nullopt;
        // The even digit is the high half: "a7" stores 0xa0, then ors in 7. This relies on the
        // bytes starting at zero.
        u.bytes[n / 2] = static_cast<std::uint8_t>(u.bytes[n / 2] | (n % 2 ? v : v << 4));
        ++n;
    }
    if (n != 32)
        return std::nullopt;
    return u;
}

} // namespace Mirrowen::Engine
