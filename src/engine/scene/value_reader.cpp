/*
 * Turns parsed text nodes into values in memory by switching on the kind of the registered type.
 * Read and ReadFields call each other: a map of fields reads each value through Read, and a struct
 * value goes back to ReadFields, so nesting in the text follows nesting in the types. Each level
 * adds a ValuePlace on the stack that points to its parent, and messages walk that chain. Mistakes
 * go into the one shared issue list, and field maps and lists carry on after a bad entry, so one
 * pass can report several.
 */
#include "engine/scene/value_reader.hpp"

#include <charconv>
#include <cstring>
#include <limits>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"
#include "engine/reflect/value_type.hpp"
#include "engine/reflect/value_type_of.hpp"

namespace Mirrowen::Engine {

// Builds the outer parts first by recursion. A list element is a part with an index and no name,
// so "NightLamp", "colours", [2] and "r" join as "NightLamp.colours[2].r".
std::string ValuePlace::Text() const {
    std::string out = up ? up->Text() : std::string();
    if (!name.empty()) {
        // The dot only separates, so the outermost name gets none.
        if (!out.empty())
            out += '.';
        out += name;
    }
    if (index >= 0)
        out += "[" + std::to_string(index) + "]";
    return out;
}

std::string NearestSuffix(std::string_view name, const std::vector<std::string_view>& candidates,
                          std::string_view prefix) {
    // An empty result means no candidate was near, and the message then ends without a hint.
    const std::string near = NearestName(name, candidates);
    return near.empty() ? std::string() : " (nearest: " + std::string(prefix) + near + ")";
}

void ValueReader::Issue(const TextNode& node, std::string message) {
    issues_.push_back({node.FileName(), static_cast<int>(node.line), std::move(message)});
}

// The result is false in every case, so that a caller can report and fail in one return statement.
// An empty place leaves out the leading "place: ".
bool ValueReader::Expected(const TextNode& node, const ValuePlace& place, std::string_view what) {
    const std::string where = place.Text();
    Issue(node, (where.empty() ? std::string() : where + ": ") + "expected " + std::string(what) + ", got " +
                    node.Describe());
    return false;
}

namespace {
// Takes decimal or 0x digits with an optional sign; the whole text must be used up, so "12px"
// fails. The result is the 64 bits in `out` together with `negative`, since the bits alone cannot
// tell 18446744073709551615 from -1.
bool ParseWhole(std::string_view s, std::int64_t& out, bool& negative) {
    negative = !s.empty() && s[0] == '-';
    // std::from_chars does not accept a leading plus.
    if (!s.empty() && s[0] == '+')
        s.remove_prefix(1);
    int base = 10;
    std::string_view digits = s;
    if (negative)
        digits.remove_prefix(1);
    // std::from_chars does not skip a 0x prefix either, so it is cut off here. A bare "0x" stays
    // in base 10 and fails at the x.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    if (digits.empty())
        return false;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return false;
    if (negative) {
        // The negative side reaches one further than the positive: a magnitude of 2^63 is still
        // the smallest int64.
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1)
            return false;
        // The subtraction is done unsigned, where it wraps; negating 2^63 as a signed value would
        // overflow.
        out = static_cast<std::int64_t>(0 - magnitude);
    } else {
        out = static_cast<std::int64_t>(magnitude); // an unsigned 64-bit value keeps its bits
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            negative = false;
    }
    return true;
}

template <class F>
bool ParseReal(std::string_view s, F& out) {
    if (!s.empty() && s[0] == '+')
        s.remove_prefix(1);
    const bool minus = !s.empty() && s[0] == '-';
    std::string_view body = minus ? s.substr(1) : s;
    // The dotted spellings are YAML's own, and std::from_chars does not know them.
    if (body == ".inf" || body == ".Inf" || body == "inf" || body == "Infinity") {
        out = minus ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return true;
    }
    if (!minus && (body == ".nan" || body == ".NaN" || body == "nan" || body == "NaN")) {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    if (s.empty())
        return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Text left over after the number, as in "1.5x", makes it no number.
    return ec == std::errc() && end == s.data() + s.size();
}

// The minimum is signed and the maximum unsigned, so that one pair can hold both the lowest Int64
// and the highest UInt64.
struct IntRange {
    std::int64_t min;
    std::uint64_t max;
};
IntRange RangeOf(ValueKind k) {
    switch (k) {
    case ValueKind::Int8:
        return {-128, 127};
    case ValueKind::UInt8:
        return {0, 255};
    case ValueKind::Int16:
        return {-32768, 32767};
    case ValueKind::UInt16:
    case ValueKind::Char16:
        return {0, 65535};
    case ValueKind::Int32:
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    case ValueKind::UInt32:
        return {0, std::numeric_limits<std::uint32_t>::max()};
    case ValueKind::UInt64:
        return {0, std::numeric_limits<std::uint64_t>::max()};
    // Int64 lands here and gets the full signed range.
    default:
        return {std::numeric_limits<std::int64_t>::min(),
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())};
    }
}

// The digit's value, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa" as four bytes.
bool ParseHexColour(std::string_view s, std::uint8_t out[4]) {
    // The length is tested first, so s[0] exists and the digits after the # come in full pairs for
    // the loop below.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
        return false;
    // Six digits leave the colour opaque; eight overwrite this. "#ff8000" gives 255, 128, 0, 255.
    out[3] = 255;
    for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out[c] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return true;
}

// A name must follow the dollar sign, and quoting makes it plain text: "$5" in quotes is no
// parameter.
bool IsParameter(const TextNode& n) {
    return n.IsScalar() && !n.quoted && n.text.size() > 1 && n.text[0] == '$';
}
} // namespace

// `out` needs room for `max` floats. Entries are stored as they are read, so those before a bad
// one are already written, and places past the end of a shorter list keep what the caller put
// there as defaults.
bool ValueReader::ReadFloats(const TextNode& node, float* out, int min, int max, const ValuePlace& place,
                             std::string_view what) {
    if (!node.IsList() || static_cast<int>(node.items.size()) < min || static_cast<int>(node.items.size()) > max)
        return Expected(node, place, what);
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        const TextNode& item = node.items[i];
        if (!item.IsScalar() || item.quoted || !ParseReal(item.text, out[i]))
            return Expected(item, place, what);
    }
    return true;
}

// Parameters are dealt with before the kind is looked at, so they may stand for any value, a whole
// list or struct included. A value that passes as a parameter is left as it was.
bool ValueReader::Read(const TextNode& node, const ValueType& type, void* at, const ValuePlace& place) {
    if (node.IsScalar() && !node.quoted && node.text == "$")
        return true; // a template's parameter that was not given, told at the use
    if (IsParameter(node)) {
        if (parametersPass_)
            return true;
        Issue(node, "no parameter " + node.text + " here: only a template takes parameters");
        return false;
    }
    const ValueKind k = type.kind;
    switch (k) {
    case ValueKind::Bool:
        if (node.IsScalar() && !node.quoted && (node.text == "true" || node.text == "false")) {
            *static_cast<bool*>(at) = node.text == "true";
            return true;
        }
        return Expected(node, place, "true or false");
    case ValueKind::Int8:
    case ValueKind::UInt8:
    case ValueKind::Int16:
    case ValueKind::UInt16:
    case ValueKind::Int32:
    case ValueKind::UInt32:
    case ValueKind::Int64:
    case ValueKind::UInt64: {
        std::int64_t v = 0;
        bool negative = false;
        const IntRange r = RangeOf(k);
        if (!node.IsScalar() || node.quoted || !ParseWhole(node.text, v, negative))
            return Expected(node, place, "a whole number");
        // A negative number is held against the minimum as signed, any other against the maximum
        // as unsigned. For an Int8, 200 fails as 200 > 127; for a UInt64, the largest value sits
        // in v as -1 and the cast brings back its magnitude.
        const bool fits = negative ? v >= r.min : static_cast<std::uint64_t>(v) <= r.max;
        if (!fits)
            return Expected(node, place,
                            "a whole number from " + std::to_string(r.min) + " to " + std::to_string(r.max));
        WriteInteger(type, at, v);
        return true;
    }
    case ValueKind::Char16: {
        // The size counts bytes, so a character that UTF-8 writes in several is refused. Quotes
        // are allowed here, which lets a space or a digit be given as text. The cast through
        // unsigned char keeps a byte above 127 from turning into a large sign-extended code.
        if (node.IsScalar() && node.text.size() == 1) {
            *static_cast<char16_t*>(at) = static_cast<char16_t>(static_cast<unsigned char>(node.text[0]));
            return true;
        }
        return Expected(node, place, "one character");
    }
    case ValueKind::Float:
        if (node.IsScalar() && !node.quoted && ParseReal(node.text, *static_cast<float*>(at)))
            return true;
        return Expected(node, place, "a number");
    case ValueKind::Double:
        if (node.IsScalar() && !node.quoted && ParseReal(node.text, *static_cast<double*>(at)))
            return true;
        return Expected(node, place, "a number");
    case ValueKind::String:
        // The text is taken as written, so 007 stays "007". An unquoted null or ~ gives an empty
        // string, while the quoted word "null" is kept.
        if (!node.IsScalar())
            return Expected(node, place, "text");
        *static_cast<std::string*>(at) = node.IsNull() ? std::string() : node.text;
        return true;
    case ValueKind::Enum: {
        const EnumInfo* e = type.enumeration ? type.enumeration() : nullptr;
        if (!e)
            return Expected(node, place, "a registered enumeration");
        // These are only views of the enumeration's own names, gathered for the hint in the
        // message.
        std::vector<std::string_view> names;
        for (auto& [n, v] : e->values)
            names.push_back(n);
        auto one = [&](const TextNode& n, std::int64_t& v) {
            if (n.IsScalar() && e->ValueOf(n.text, v))
                return true;
            if (!n.IsScalar())
                return Expected(n, place, "a value of " + e->name);
            Issue(n, e->name + " has no value " + n.text + NearestSuffix(n.text, names));
            return false;
        };
        // Flags are joined in a local, so a wrong name leaves the target untouched. Names worth 1
        // and 4 give 5, and an empty list gives 0. A list for an enumeration without flags falls
        // to the single-name branch and is refused there.
        std::int64_t value = 0;
        if (node.IsList() && e->flags) {
            for (const TextNode& item : node.items) {
                std::int64_t v = 0;
                if (!one(item, v))
                    return false;
                value |= v;
            }
        } else if (!one(node, value)) {
            return false;
        }
        WriteInteger(type, at, value);
        return true;
    }
    case ValueKind::Vec2:
        // Filled through the address of x, which relies on the components lying side by side in
        // the order the message names. Vec4 and Rect below rely on the same.
        return ReadFloats(node, &static_cast<Vec2*>(at)->x, 2, 2, place, "[x, y]");
    case ValueKind::Vec3: {
        // z stays 0 when only [x, y] is given.
        float v[3] = {0, 0, 0};
        if (!ReadFloats(node, v, 2, 3, place, "[x, y] or [x, y, z]"))
            return false;
        *static_cast<Vec3*>(at) = {v[0], v[1], v[2]};
        return true;
    }
    case ValueKind::Vec4:
        return ReadFloats(node, &static_cast<Vec4*>(at)->x, 4, 4, place, "[x, y, z, w]");
    case ValueKind::Quat: {
        float v[4] = {0, 0, 0, 1};
        // A lone number is a turn about z: 90 becomes Euler(0, 0, 90).
        if (node.IsScalar() && !node.quoted && ParseReal(node.text, v[2])) {
            *static_cast<Quat*>(at) = Quat::Euler(0, 0, v[2]);
            return true;
        }
        // The count decides the meaning: three numbers are angles in degrees, four are the
        // quaternion's own components, taken as they are.
        if (!ReadFloats(node, v, 3, 4, place, "degrees about z, [x, y, z] degrees or [x, y, z, w]"))
            return false;
        *static_cast<Quat*>(at) = node.items.size() == 3 ? Quat::Euler(v[0], v[1], v[2]) : Quat{v[0], v[1], v[2], v[3]};
        return true;
    }
    case ValueKind::Color:
    case ValueKind::Color32: {
        const char* what = k == ValueKind::Color ? "[r, g, b], [r, g, b, a] or \"#rrggbb\""
                                                 : "[r, g, b], [r, g, b, a] from 0 to 255 or \"#rrggbb\"";
        std::uint8_t bytes[4];
        // Quotes are not checked, because a bare # after a space begins a comment in YAML and the
        // colour has to be quoted.
        if (node.IsScalar()) {
            if (!ParseHexColour(node.text, bytes))
                return Expected(node, place, what);
            if (k == ValueKind::Color32)
                *static_cast<Color32*>(at) = {bytes[0], bytes[1], bytes[2], bytes[3]};
            else
                *static_cast<Color*>(at) = Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
            return true;
        }
        // Without a fourth number the colour is opaque, which is 1 for Color and 255 for Color32.
        float v[4] = {0, 0, 0, k == ValueKind::Color ? 1.f : 255.f};
        if (!ReadFloats(node, v, 3, 4, place, what))
            return false;
        if (k == ValueKind::Color) {
            *static_cast<Color*>(at) = {v[0], v[1], v[2], v[3]};
            return true;
        }
        // Written as a negated test so that NaN fails too. It has to come before the casts, since
        // converting a float outside a byte's range is undefined. Fractions are cut off: 127.9
        // becomes 127.
        for (float f : v)
            if (!(f >= 0 && f <= 255))
                return Expected(node, place, what);
        *static_cast<Color32*>(at) = {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
                                      static_cast<std::uint8_t>(v[2]), static_cast<std::uint8_t>(v[3])};
        return true;
    }
    case ValueKind::LayerMask: {
        std::int64_t v = 0;
        bool negative = false;
        auto& mask = *static_cast<LayerMask*>(at);
        if (node.IsScalar() && !node.quoted && ParseWhole(node.text, v, negative) && !negative &&
            v <= std::numeric_limits<std::uint32_t>::max()) {
            mask.value = static_cast<std::uint32_t>(v);
            return true;
        }
        if (!node.IsList())
            return Expected(node, place, "a list of layers from 0 to 31");
        // A list names bits, where the lone number above is the finished mask: [0, 2] sets 1 and
        // 4, the same as writing 5. The mask starts from zero, so layers set earlier do not
        // remain.
        mask.value = 0;
        for (const TextNode& item : node.items) {
            if (!item.IsScalar() || !ParseWhole(item.text, v, negative) || negative || v > 31)
                return Expected(item, place, "a layer from 0 to 31");
            mask.value |= 1u << v;
        }
        return true;
    }
    case ValueKind::Rect:
        return ReadFloats(node, &static_cast<Rect*>(at)->x, 4, 4, place, "[x, y, width, height]");
    case ValueKind::RectOffset: {
        float v[4];
        if (!ReadFloats(node, v, 4, 4, place, "[left, right, top, bottom]"))
            return false;
        *static_cast<RectOffset*>(at) = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                                         static_cast<int>(v[3])};
        return true;
    }
    case ValueKind::Bounds: {
        auto& b = *static_cast<Bounds*>(at);
        const TextNode* c = node.Get("center");
        const TextNode* e = node.Get("extents");
        // With both keys found, a count of two leaves no room for a further key.
        if (!node.IsMap() || !c || !e || node.PairCount() != 2)
            return Expected(node, place, "{center: [x, y, z], extents: [x, y, z]}");
        return Read(*c, ValueTypeOf<Vec3>(), &b.center, place) && Read(*e, ValueTypeOf<Vec3>(), &b.extents, place);
    }
    case ValueKind::Struct: {
        const TypeInfo* t = type.target ? type.target() : nullptr;
        if (!t)
            return Expected(node, place, "a registered struct");
        // ReadFields accepts a null as no fields at all, so a struct written as null has to be
        // refused here.
        if (!node.IsMap())
            return Expected(node, place, "a map of " + t->Name() + " fields");
        // ReadFields returns nothing, so success is read from the issue list: any issue added
        // meanwhile, however deep, counts as failure.
        const std::size_t before = issues_.size();
        ReadFields(node, *t, nullptr, at, place);
        return issues_.size() == before;
    }
    case ValueKind::Object:
    case ValueKind::Optional: {
        if (node.IsNull()) {
            type.reset(at);
            return true;
        }
        // Something already there is kept and read into, so fields the text leaves out hold their
        // present values. Emplacing every time would lose them.
        if (!type.has(at))
            type.emplace(at);
        void* inner = type.element_at(at, 0);
        return inner && Read(node, *type.element, inner, place);
    }
    case ValueKind::List: {
        if (node.IsNull()) {
            type.resize(at, 0);
            return true;
        }
        if (!node.IsList())
            return Expected(node, place, "a list");
        // The size is set before any element is read, as the loop writes to each element in place.
        type.resize(at, node.items.size());
        bool ok = true;
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            void* element = type.element_at(at, i);
            // A list of bools may pack its elements into bits, which have no address to read into.
            if (!element) {
                Issue(node, place.Text() + ": a list of true and false cannot be set from content");
                return false;
            }
            // The name stays empty, so that the index follows the list's name without a dot.
            const ValuePlace inner{&place, {}, static_cast<long>(i)};
            // Read stands before `ok` on purpose: the other way round, the first bad element would
            // stop the rest from being read and reported.
            ok = Read(node.items[i], *type.element, element, inner) && ok;
        }
        return ok;
    }
    case ValueKind::Ref:
        if (node.IsNull()) {
            static_cast<RefBase*>(at)->Reset();
            return true;
        }
        if (!node.IsScalar())
            return Expected(node, place, "a path or an asset name");
        // The handler gives no result, so this returns true whatever it finds; a caller learns of
        // a bad reference only from what the handler reports. Without a handler the reference is
        // left unchanged. The place points into the stack and must not be kept after the call.
        if (refs_)
            refs_(node, type, *static_cast<RefBase*>(at), place);
        return true;
    default:
        Issue(node, place.Text() + ": this kind of value cannot be set from content yet");
        return false;
    }
}

// With `object` set, fields are found and notified through it and `at` is not used. A mistake in
// one field does not keep the others from being read.
void ValueReader::ReadFields(const TextNode& map, const TypeInfo& type, Object* object, void* at,
                             const ValuePlace& place, std::optional<bool>* enabled) {
    if (map.IsNull())
        return;
    if (!map.IsMap()) {
        Expected(map, place, "a map of " + type.Name() + " fields");
        return;
    }
    for (std::size_t i = 0; i < map.PairCount(); ++i) {
        const TextNode& key = map.Key(i);
        const TextNode& value = map.Value(i);
        const FieldInfo* f = type.FindField(key.text);
        // A field of the type's own called `enabled` comes first; the key is special only when
        // there is none and the caller asked for it.
        if (!f && enabled && key.text == "enabled") {
            if (value.IsScalar() && (value.text == "true" || value.text == "false"))
                *enabled = value.text == "true";
            else
                Expected(value, place, "true or false");
            continue;
        }
        // An event cannot be written in content, so it is treated like an unknown name and also
        // kept out of the suggestions.
        if (!f || f->type->kind == ValueKind::Event) {
            std::vector<std::string_view> names;
            for (const FieldInfo* candidate : type.Fields())
                if (candidate->type->kind != ValueKind::Event)
                    names.push_back(candidate->name);
            Issue(key, type.Name() + " has no field " + key.text + NearestSuffix(key.text, names));
            continue;
        }
        void* field = object ? f->In(object) : f->address(at);
        const ValuePlace inner{&place, f->name};
        // The result is not needed, as the issue is already recorded; the field is told of the
        // write even when the read failed.
        Read(value, *f->type, field, inner);
        if (object)
            f->Wrote(object);
        else
            f->WroteAt(at);
    }
}

} // namespace Mirrowen::Engine
