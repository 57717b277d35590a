/*
 * Registers the four plain holders for reflection, raises the untyped change event and converts
 * plain JSON values into the kind a holder keeps. TrySetValue asks the holder for its kind, runs
 * the matching converter and hands the result to SetUntypedValue, which needs exactly the held
 * variant alternative. A converter that returns nothing leaves the holder untouched, so a refused
 * value raises no event.
 */
#include "core/values/scriptable_value.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(ScriptableValueBase, Engine::DataAsset);

// The three fields sit in the ScriptableValue<T> base, a different class for each T, so each
// holder type registers them itself under the same names.
#define MW_SCRIPTABLE_VALUE(Type)                                                                                      \
    MW_REGISTER(Type, ScriptableValueBase) {                                                                           \
        type.Field<&Type::_value>("_value");                                                                           \
        type.Field<&Type::_setToDefaultOnEnable>("_setToDefaultOnEnable");                                             \
        type.Field<&Type::_defaultValue>("_defaultValue");                                                             \
    }
MW_SCRIPTABLE_VALUE(ScriptableBoolValue)
MW_SCRIPTABLE_VALUE(ScriptableIntValue)
MW_SCRIPTABLE_VALUE(ScriptableFloatValue)
MW_SCRIPTABLE_VALUE(ScriptableStringValue)
#undef MW_SCRIPTABLE_VALUE

void ScriptableValueBase::SendChangedEvent() {
    if (BaseValueChanged.HasHandlers())
        BaseValueChanged.Raise(this);
}

namespace ScriptableValueExtensions {
namespace {

// The result views the caller's text and must not outlive it. The casts matter because isspace is
// undefined for negative char values.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

template <class N>
bool ParseNumber(std::string_view text, N& out) {
    // std::from_chars accepts neither leading spaces nor a plus sign, so both are taken off first.
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12" passes, but "12px" stops at the p and fails, as does
    // "1.5" for an integer N. After such a failure out may already hold the leading number.
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<bool> ToBool(const JsonValue& v) {
    if (v.IsBool())
        return v.AsBool();
    if (v.IsNumber())
        return v.AsReal() != 0;
    if (v.IsString()) {
        const std::string_view t = Trimmed(v.AsString());
        if (EqualsIgnoringCase(t, "true"))
            return true;
        if (EqualsIgnoringCase(t, "false"))
            return false;
    }
    return std::nullopt;
}

std::optional<std::int32_t> ToInt(const JsonValue& v) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
    double real = 0;
    if (v.IsBool())
        return v.AsBool() ? 1 : 0;
    if (v.IsInteger()) {
        const std::int64_t n = v.AsInteger();
        // The range is tested in 64 bits, before narrowing: 2147483647 passes and 2147483648 is
        // refused.
        if (n < lo || n > hi || v.IsUnsignedBeyondSigned())
            return std::nullopt;
        return static_cast<std::int32_t>(n);
    }
    if (v.IsReal()) {
        real = v.AsReal();
    } else if (v.IsString()) {
        std::int64_t n = 0;
        // A text must read as a whole number: "2.5" is refused here, although a real 2.5 is
        // rounded to 2 below.
        if (ParseNumber(v.AsString(), n))
            return n < lo || n > hi ? std::nullopt : std::optional<std::int32_t>(static_cast<std::int32_t>(n));
        return std::nullopt;
    } else {
        return std::nullopt;
    }
    const double rounded = std::nearbyint(real); // halves to even
    // The bounds apply after rounding, so 2147483647.4 still fits. NaN compares false with both
    // bounds, so the isfinite test is what keeps it out of the cast.
    if (!std::isfinite(rounded) || rounded < lo || rounded > hi)
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

std::optional<float> ToFloat(const JsonValue& v) {
    if (v.IsBool())
        return v.AsBool() ? 1.f : 0.f;
    if (v.IsNumber())
        return static_cast<float>(v.AsReal());
    if (v.IsString()) {
        float f = 0;
        if (ParseNumber(v.AsString(), f))
            return f;
    }
    return std::nullopt;
}

std::optional<std::string> ToText(const JsonValue& v) {
    if (v.IsString())
        return v.AsString();
    // ToBool ignores case, so these texts convert back to the same flag.
    if (v.IsBool())
        return std::string(v.AsBool() ? "True" : "False");
    if (v.IsNumber())
        return Json::Serialize(v);
    return std::nullopt;
}

} // namespace

bool TrySetValue(ScriptableValueBase& holder, const JsonValue& value) {
    const ScriptableValueKind kind = holder.GetValueType();
    // None is settled before the switch, since the converters have no answer for it.
    if (value.IsNone()) {
        if (kind != ScriptableValueKind::String && kind != ScriptableValueKind::Sprite)
            return false;
        holder.SetUntypedValue(value);
        return true;
    }
    switch (kind) {
    case ScriptableValueKind::Bool:
        if (auto b = ToBool(value)) {
            holder.SetUntypedValue(*b);
            return true;
        }
        return false;
    case ScriptableValueKind::Int:
        if (auto n = ToInt(value)) {
            // The int holder takes a std::int64_t out of the variant, so the number is widened
            // here; ToInt has checked its range, so narrowing it again loses nothing.
            holder.SetUntypedValue(std::int64_t{*n});
            return true;
        }
        return false;
    case ScriptableValueKind::Float:
        if (auto f = ToFloat(value)) {
            // Passed as float, not double, because the float holder reads that alternative.
            holder.SetUntypedValue(*f);
            return true;
        }
        return false;
    case ScriptableValueKind::String:
        if (auto s = ToText(value)) {
            holder.SetUntypedValue(*s);
            return true;
        }
        return false;
    case ScriptableValueKind::Sprite:
        return false;
    }
    return false;
}

} // namespace ScriptableValueExtensions

} // namespace Mirrowen::Core
