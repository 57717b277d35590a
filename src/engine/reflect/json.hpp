// JSON of any registered object or struct, by registered field in declaration order (base fields first, private
// stored ones included). 64-bit integers are exact; floats keep NaN and infinity as "NaN", "Infinity" and
// "-Infinity"; enumerations go by name; references by the target's id (0 for none); absent text is "".
// Reading overwrites only the members present. Works on any thread: a plain struct needs no world.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/object/object.hpp"
#include "engine/reflect/value_type_of.hpp"

namespace Mirrowen::Engine {

enum class JsonStyle : std::uint8_t { Compact, Indented };

// Malformed JSON, or a member whose value does not fit its field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ObjectToJson(const Object& object, JsonStyle style = JsonStyle::Compact);
std::string ValueToJson(const void* value, const ValueType& type, JsonStyle style = JsonStyle::Compact);
void ObjectFromJson(std::string_view json, Object& object);
void ValueFromJson(std::string_view json, void* value, const ValueType& type);

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
    if constexpr (std::is_base_of_v<Object, T>)
        return ObjectToJson(value, style);
    else
        return ValueToJson(&value, ValueTypeOf<T>(), style);
}

template <class T>
void FromJson(std::string_view json, T& value) {
    if constexpr (std::is_base_of_v<Object, T>)
        ObjectFromJson(json, value);
    else
        ValueFromJson(json, &value, ValueTypeOf<T>());
}

} // namespace Mirrowen::Engine
