/*
 * Turns JSON text into a JsonValue tree and back. Reading goes through a Reader with one position
 * in the text: Peek names the token there, Next steps over punctuation and keywords, and ValueOf
 * passes strings, numbers, objects and arrays to their own methods, which recurse for nested
 * values. Malformed text comes back as none or 0 instead of an exception, and nesting past the
 * limit makes Deserialize drop the whole result. Writing walks the tree in its stored order and
 * appends to a single string.
 */
#include "core/json/json.hpp"

#include <charconv>
#include <cmath>

#include "engine/log/log.hpp"
#include "engine/reflect/json_depth.hpp"

// Text whose objects and lists nest deeper than Engine::MaxJsonDepth is read as none as a whole, with a warning: the
// reader recurses, and what it reads may come from another app or a damaged disk.

namespace Mirrowen::Core {

// Integers are accepted because a real such as 2.0 is written as 2 and reads back as an integer.
// On a value that is no number, std::get throws std::bad_variant_access.
double JsonValue::AsReal() const {
    if (const auto* f = std::get_if<float>(&v_))
        return *f;
    if (const auto* i = std::get_if<std::int64_t>(&v_))
        return static_cast<double>(*i);
    return std::get<double>(v_);
}

// The pointer leads into the map's own vector, so adding a member afterwards can leave it
// dangling.
const JsonValue* JsonValue::Find(std::string_view name) const {
    if (const auto* m = std::get_if<JsonMap>(&v_))
        for (const auto& [key, value] : *m)
            if (key == name)
                return &value;
    return nullptr;
}

// A repeated name keeps its first place and takes the last value: reading {"a":1,"b":2,"a":3}
// gives a = 3, then b = 2. On a list, text, number or boolean, std::get throws and the value stays
// as it was.
void JsonValue::Set(std::string name, JsonValue value) {
    if (IsNone())
        v_ = JsonMap{};
    JsonMap& m = std::get<JsonMap>(v_);
    for (auto& [key, existing] : m)
        if (key == name) {
            existing = std::move(value);
            return;
        }
    m.emplace_back(std::move(name), std::move(value));
}

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
// These characters end a bare word or number, so the 12 in {"a":12} stops before the brace without
// any white space.
bool IsBreak(char c) {
    return IsSpace(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"';
}

// The lead byte carries the top bits of the code point and each later byte six more. U+00E9 takes
// the second branch: 0xC0 | 3 is 0xC3 and 0x80 | 0x29 is 0xA9.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

enum class Token {
    None,
    ObjectStart,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Comma,
    Colon,
    String,
    Number,
    True,
    False,
    Null
};

// Holds only a view, so the text must outlive the reader. The position and the depth flag are
// never reset, so one reader serves one text.
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    JsonValue Value() { return ValueOf(Next()); }
    // The text nested deeper than the limit somewhere: what was read is worth nothing.
    bool TooDeep() const { return tooDeep_; }

private:
    void SkipSpace() {
        while (i_ < s_.size() && IsSpace(s_[i_]))
            ++i_;
    }
    std::string_view Word() const {
        std::size_t j = i_;
        while (j < s_.size() && !IsBreak(s_[j]))
            ++j;
        return s_.substr(i_, j - i_);
    }
    // The next token, without consuming it.
    Token Peek() {
        SkipSpace();
        if (i_ >= s_.size())
            return Token::None;
        switch (s_[i_]) {
        case '{':
            return Token::ObjectStart;
        case '}':
            return Token::ObjectEnd;
        case '[':
            return Token::ArrayStart;
        case ']':
            return Token::ArrayEnd;
        case ',':
            return Token::Comma;
        case ':':
            return Token::Colon;
        case '"':
            return Token::String;
        default:
            break;
        }
        // Only the first character is tested, so 12ab is a number token too; Number then makes it
        // 0.
        if (s_[i_] == '-' || (s_[i_] >= '0' && s_[i_] <= '9'))
            return Token::Number;
        // The whole word has to match, so trueish is None. That is what lets Next step over
        // exactly four or five characters.
        const std::string_view w = Word();
        if (w == "true")
            return Token::True;
        if (w == "false")
            return Token::False;
        if (w == "null")
            return Token::Null;
        return Token::None;
    }
    // The next token; punctuation and keywords are consumed, strings and numbers are left for their readers.
    Token Next() {
        // Peek has already moved i_ past white space, so the steps below start at the token's
        // first character.
        const Token t = Peek();
        switch (t) {
        case Token::ObjectStart:
        case Token::ObjectEnd:
        case Token::ArrayStart:
        case Token::ArrayEnd:
        case Token::Comma:
        case Token::Colon:
            ++i_;
            break;
        case Token::True:
            i_ += 4;
            break;
        case Token::False:
            i_ += 5;
            break;
        case Token::Null:
            i_ += 4;
            break;
        default:
            break;
        }
        return t;
    }

    JsonValue ValueOf(Token t) {
        switch (t) {
        case Token::String:
            return String();
        case Token::Number:
            return Number();
        case Token::ObjectStart:
        case Token::ArrayStart: {
            // The reader recurses into objects and arrays, so it goes no deeper than the limit; past it every level
            // gives up at once.
            if (depth_ >= Engine::MaxJsonDepth) {
                tooDeep_ = true;
                return {};
            }
            // Counts the containers open around this point, not those read so far: [[1],[2]]
            // reaches 2. If the limit were 2, the third bracket of [[[1]]] would find depth_ at 2
            // and set tooDeep_.
            ++depth_;
            JsonValue inner = t == Token::ObjectStart ? Object() : Array();
            --depth_;
            return inner;
        }
        case Token::True:
            return true;
        case Token::False:
            return false;
        // A comma, colon or closing bracket where a value should stand has been consumed by Next
        // and counts as none.
        default:
            return {};
        }
    }

    JsonValue Object() {
        JsonValue map{JsonMap{}};
        for (;;) {
            // A nested value that went too deep returns a plain none, so the flag has to be asked
            // on each round; otherwise the loop would read on through the rest of the text.
            if (tooDeep_)
                return {};
            const Token t = Peek();
            if (t == Token::None) // the end of the text, or a word that is no value
                return {};
            // Commas are skipped, not required: {"a":1,,"b":2,} has two members, and so has the
            // same text without commas.
            if (t == Token::Comma) {
                ++i_;
                continue;
            }
            if (t == Token::ObjectEnd) {
                ++i_;
                return map;
            }
            // Whatever stands here is taken as the opening quotation mark of the member's name.
            std::string name = String();
            if (Peek() != Token::Colon)
                return {};
            ++i_;
            map.Set(std::move(name), Value());
        }
    }

    JsonValue Array() {
        JsonList list;
        for (;;) {
            if (tooDeep_)
                return {};
            const Token t = Peek();
            if (t == Token::None) // the end of the text, or a word that is no value
                return {};
            if (t == Token::Comma) {
                ++i_;
                continue;
            }
            if (t == Token::ArrayEnd) {
                ++i_;
                return list;
            }
            // Every token that gets this far makes Value consume at least one character, so the
            // loop cannot stand still.
            list.push_back(Value());
        }
    }

    // At the opening mark (or the character taken as one); ends at the closing mark or the end of the text.
    std::string String() {
        std::string out;
        ++i_;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"')
                break;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size())
                break;
            const char e = s_[i_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u':
                AppendCodeUnit(out);
                break;
            // An unknown escape is dropped together with its backslash: a\qb gives ab.
            default:
                break;
            }
        }
        // A high half may still be waiting when the string ends. Flushing it here also keeps it
        // from pairing with a low half in the next string.
        FlushSurrogate(out);
        return out;
    }

    void AppendCodeUnit(std::string& out) {
        std::uint32_t unit = 0;
        const std::string_view hex = s_.substr(i_, 4);
        const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), unit, 16);
        i_ += hex.size();
        // Anything but four hex digits counts as code 0, which adds a NUL character; the position
        // has already moved past the characters taken.
        if (r.ptr != hex.data() + hex.size() || hex.size() < 4)
            unit = 0;
        if (unit >= 0xDC00 && unit < 0xE000 && highSurrogate_) {
            AppendUtf8(out, 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00));
            highSurrogate_ = 0;
            return;
        }
        FlushSurrogate(out);
        if (unit >= 0xD800 && unit < 0xDC00)
            highSurrogate_ = unit;
        else
            AppendUtf8(out, unit >= 0xDC00 && unit < 0xE000 ? 0xFFFD : unit);
    }
    // A high half with no low half after it cannot be written as UTF-8.
    void FlushSurrogate(std::string& out) {
        if (highSurrogate_)
            AppendUtf8(out, 0xFFFD);
        highSurrogate_ = 0;
    }

    // The full stop decides the type: 2.5 becomes a double, 2 a 64-bit integer. The whole word
    // must parse, so 1E5 is 0, because the integer parse stops at the E.
    JsonValue Number() {
        const std::string_view w = Word();
        i_ += w.size();
        const char* end = w.data() + w.size();
        if (w.find('.') != std::string_view::npos) {
            double d = 0;
            const auto r = std::from_chars(w.data(), end, d);
            return r.ec == std::errc{} && r.ptr == end ? d : 0.0;
        }
        std::int64_t n = 0;
        const auto r = std::from_chars(w.data(), end, n);
        return r.ec == std::errc{} && r.ptr == end ? n : std::int64_t{0};
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::uint32_t highSurrogate_ = 0;
    int depth_ = 0;
    bool tooDeep_ = false;
};

void WriteString(std::string& out, std::string_view s) {
    out += '"';
    auto escape = [&](std::uint32_t unit) {
        static constexpr char digits[] = "0123456789abcdef";
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += digits[(unit >> shift) & 0xF];
    };
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '"':
            out += "\\\"";
            ++i;
            continue;
        case '\\':
            out += "\\\\";
            ++i;
            continue;
        case '\b':
            out += "\\b";
            ++i;
            continue;
        case '\f':
            out += "\\f";
            ++i;
            continue;
        case '\n':
            out += "\\n";
            ++i;
            continue;
        case '\r':
            out += "\\r";
            ++i;
            continue;
        case '\t':
            out += "\\t";
            ++i;
            continue;
        default:
            break;
        }
        if (c >= 32 && c <= 126) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // What is left below 0x80 is the control characters without a short escape, and 0x7F.
        if (c < 0x80) {
            escape(c);
            ++i;
            continue;
        }
        // A UTF-8 sequence becomes its UTF-16 code units; a broken one is the replacement character.
        const int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // Only the payload bits of the lead byte are kept. For the bytes C3 A9, 0xC3 & 0x1F is 3,
        // and (3 << 6) | 0x29 gives 0xE9.
        std::uint32_t cp = len == 4 ? c & 0x07 : len == 3 ? c & 0x0F : c & 0x1F;
        // The length is checked before the bytes are read, so a sequence cut off by the end of the
        // text is not read past it. A stray continuation byte has len 1 and fails at once.
        bool ok = len > 1 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            escape(0xFFFD);
            // Only one byte is skipped, so an intact character right after the broken start is
            // still found.
            ++i;
            continue;
        }
        i += len;
        if (cp >= 0x10000) {
            // The reverse of the joining in AppendCodeUnit: 0x1F600 less 0x10000 is 0xF600, whose
            // top ten bits 0x3D and low ten bits 0x200 give D83D and DE00.
            cp -= 0x10000;
            escape(0xD800 + (cp >> 10));
            escape(0xDC00 + (cp & 0x3FF));
        } else {
            escape(cp);
        }
    }
    out += '"';
}

// The shortest text that reads back to the same value. An exponent form keeps a full stop in its mantissa, so that
// the reader takes it for a real again.
template <class F>
void WriteReal(std::string& out, F value) {
    if (!std::isfinite(value)) {
        out += "null"; // JSON has no text for these
        return;
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, r.ptr);
    // to_chars takes the exponent form where it is shorter: the double 1e20 arrives as 1e+20 and
    // leaves as 1.0E+20. Without the full stop, Number would read it as 0.
    if (const auto e = text.find('e'); e != std::string::npos) {
        text[e] = 'E';
        if (text.find('.') == std::string::npos)
            text.insert(e, ".0");
    }
    out += text;
}

void Write(std::string& out, const JsonValue& v) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                // An unsigned value above the signed range is stored as a negative number; casting
                // back restores it, so 2^63 is written as 9223372036854775808.
                out += v.IsUnsignedBeyondSigned() ? std::to_string(static_cast<std::uint64_t>(x)) : std::to_string(x);
            } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
                // x keeps its own type here, so a float 0.1 is written as 0.1 and not with the
                // extra digits it would show as a double.
                WriteReal(out, x);
            } else if constexpr (std::is_same_v<T, std::string>) {
                WriteString(out, x);
            } else if constexpr (std::is_same_v<T, JsonList>) {
                out += '[';
                for (std::size_t i = 0; i < x.size(); ++i) {
                    if (i)
                        out += ',';
                    Write(out, x[i]);
                }
                out += ']';
            } else {
                out += '{';
                for (std::size_t i = 0; i < x.size(); ++i) {
                    if (i)
                        out += ',';
                    WriteString(out, x[i].first);
                    out += ':';
                    Write(out, x[i].second);
                }
                out += '}';
            }
        },
        v.Get());
}

} // namespace

namespace Json {
JsonValue Deserialize(std::string_view text) {
    Reader reader(text);
    JsonValue value = reader.Value();
    // Asked only after reading, since the flag may be raised anywhere in the tree.
    if (!reader.TooDeep())
        return value;
    Engine::LogWarning("{}: read as none", Engine::JsonTooDeepText());
    return {};
}
std::string Serialize(const JsonValue& value) {
    std::string out;
    Write(out, value);
    return out;
}
} // namespace Json

} // namespace Mirrowen::Core
