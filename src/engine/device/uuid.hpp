// UUIDs: random (version 4) identities, written as 36 lower-case characters with hyphens, or 32 without.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Mirrowen::Engine {

struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    // From the system's randomness, never from the game's generator: identities must differ between runs.
    static Uuid New();
    static std::optional<Uuid> Parse(std::string_view text);
    std::string ToString(bool hyphens = true) const;
    bool IsEmpty() const { return bytes == std::array<std::uint8_t, 16>{}; }
    bool operator==(const Uuid&) const = default;
};

} // namespace Mirrowen::Engine
