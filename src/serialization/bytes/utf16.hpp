// Conversions between the UTF-8 strings held in memory and the UTF-16 code units that files store and hash.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Mirrowen::TaggedSerialization {

// Invalid UTF-8 sequences become U+FFFD, one per bad byte.
std::u16string Utf8ToUtf16(std::string_view utf8);
// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// Decodes UTF-8 to UTF-16 units one at a time, with the same replacement rule as Utf8ToUtf16.
template <class Sink>
void ForEachUtf16Unit(std::string_view utf8, Sink&& sink) {
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        auto cont = [&](std::size_t k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b < 0xE0 && cont(1)) {
            cp = (char32_t(b & 0x1F) << 6) | (s[i + 1] & 0x3F);
            len = 2;
        } else if (b >= 0xE0 && b < 0xF0 && cont(1) && cont(2)) {
            const char32_t c = (char32_t(b & 0x0F) << 12) | (char32_t(s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
                cp = c;
                len = 3;
            }
        } else if (b >= 0xF0 && b < 0xF5 && cont(1) && cont(2) && cont(3)) {
            const char32_t c = (char32_t(b & 0x07) << 18) | (char32_t(s[i + 1] & 0x3F) << 12) |
                               (char32_t(s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            if (c >= 0x10000 && c <= 0x10FFFF) {
                cp = c;
                len = 4;
            }
        }
        if (cp >= 0x10000) {
            sink(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            sink(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            sink(static_cast<char16_t>(cp));
        }
        i += len;
    }
}

} // namespace Mirrowen::TaggedSerialization
