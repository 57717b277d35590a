/*
 * Converts whole strings between UTF-8 and UTF-16. Decoding UTF-8 is left to ForEachUtf16Unit,
 * while the other direction joins surrogate pairs into code points and encodes each in one to four
 * bytes.
 */
#include "serialization/bytes/utf16.hpp"

namespace Mirrowen::TaggedSerialization {

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Always enough: no UTF-8 sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    ForEachUtf16Unit(utf8, [&](char16_t u) { out.push_back(u); });
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Only a starting size, as one unit can need three bytes.
    out.reserve(utf16.size());
    auto put = [&](char32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // U+00E9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    };
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            put(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            // Only this unit is replaced; the one after it is examined afresh.
            put(0xFFFD);
        } else {
            put(u);
        }
    }
    return out;
}

} // namespace Mirrowen::TaggedSerialization
