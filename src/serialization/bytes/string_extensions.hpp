// The name hash that field blocks store in place of a field's name: h = 23, then h = h * 31 + each UTF-16 unit,
// wrapping in the result's width. It must be computed exactly so, or files of other apps cannot be read.
#pragma once

#include <cstdint>
#include <string_view>

namespace Mirrowen::TaggedSerialization {

struct StringExtensions {
    static std::int32_t GetInt32Hash(std::u16string_view text);
    static std::int64_t GetInt64Hash(std::u16string_view text);
    // The same hashes of a UTF-8 text, taken over its UTF-16 units.
    static std::int32_t GetInt32Hash(std::string_view utf8);
    static std::int64_t GetInt64Hash(std::string_view utf8);
};

} // namespace Mirrowen::TaggedSerialization
