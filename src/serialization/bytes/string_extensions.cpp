/*
 * Folds a text's UTF-16 units into a 32-bit or 64-bit hash. The UTF-8 overloads decode with
 * ForEachUtf16Unit as they go, so valid text hashes alike in either form and no converted copy is
 * built.
 */
#include "serialization/bytes/string_extensions.hpp"

#include "serialization/bytes/utf16.hpp"

namespace Mirrowen::TaggedSerialization {

// Unsigned arithmetic wraps by definition; the result is the two's complement reading of the bits.
std::int32_t StringExtensions::GetInt32Hash(std::u16string_view text) {
    // An empty text gives 23, and "A" gives 23 * 31 + 65 = 778.
    std::uint32_t h = 23;
    for (const char16_t u : text)
        h = h * 31u + u;
    return static_cast<std::int32_t>(h);
}

std::int64_t StringExtensions::GetInt64Hash(std::u16string_view text) {
    std::uint64_t h = 23;
    for (const char16_t u : text)
        h = h * 31u + u;
    return static_cast<std::int64_t>(h);
}

std::int32_t StringExtensions::GetInt32Hash(std::string_view utf8) {
    std::uint32_t h = 23;
    ForEachUtf16Unit(utf8, [&](char16_t u) { h = h * 31u + u; });
    return static_cast<std::int32_t>(h);
}

std::int64_t StringExtensions::GetInt64Hash(std::string_view utf8) {
    std::uint64_t h = 23;
    ForEachUtf16Unit(utf8, [&](char16_t u) { h = h * 31u + u; });
    return static_cast<std::int64_t>(h);
}

} // namespace Mirrowen::TaggedSerialization
