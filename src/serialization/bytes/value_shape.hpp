// What the leaf serializers need to know of a field's C++ type: its kind and, for lists and optionals, how to reach
// the values inside. The engine's type registry describes its registered fields the same way; ShapeOf<T> builds the
// shape of the plain C++ types that this layer stores by itself. One shape exists per type, so its address is the
// type's identity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Mirrowen::TaggedSerialization {

enum class ShapeKind : std::uint8_t {
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Char16,
    Float,
    Double,
    String,   // std::string, UTF-8 in memory
    DateTime, // 100 ns ticks and a kind, in the binary date-time form
    Enum,     // an enumeration at its own width
    List,     // std::vector<T>
    Optional, // std::optional<T>: absent is told from empty
    Other,    // served by a serializer registered elsewhere
};

struct ValueShape {
    ShapeKind kind;
    std::uint32_t size = 0;
    const ValueShape* element = nullptr; // List, Optional
    std::uint8_t enumWidth = 0;          // bytes of an enumeration's underlying type
    bool enumSigned = false;

    // List: element count, resize (new elements default), element address. Null for std::vector<bool>, whose
    // elements have no address; it is served by its own serializer.
    std::size_t (*count)(const void* at) = nullptr;
    void (*resize)(void* at, std::size_t n) = nullptr;
    void* (*element_at)(void* at, std::size_t i) = nullptr;
    // Optional: has a value, make an empty value, make absent, value address.
    bool (*has)(const void* at) = nullptr;
    void (*emplace)(void* at) = nullptr;
    void (*reset)(void* at) = nullptr;
    void* (*value_at)(void* at) = nullptr;
};

template <class T>
const ValueShape& ShapeOf();

namespace Detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Value = T;
};

template <class T>
ValueShape MakeShape() {
    ValueShape s{};
    s.size = sizeof(T);
    if constexpr (std::is_same_v<T, bool>)
        s.kind = ShapeKind::Bool;
    else if constexpr (std::is_same_v<T, char16_t>)
        s.kind = ShapeKind::Char16;
    else if constexpr (std::is_same_v<T, std::int8_t>)
        s.kind = ShapeKind::Int8;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        s.kind = ShapeKind::UInt8;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        s.kind = ShapeKind::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        s.kind = ShapeKind::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        s.kind = ShapeKind::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        s.kind = ShapeKind::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        s.kind = ShapeKind::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        s.kind = ShapeKind::UInt64;
    else if constexpr (std::is_same_v<T, float>)
        s.kind = ShapeKind::Float;
    else if constexpr (std::is_same_v<T, double>)
        s.kind = ShapeKind::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        s.kind = ShapeKind::String;
    else if constexpr (std::is_enum_v<T>) {
        s.kind = ShapeKind::Enum;
        s.enumWidth = sizeof(T);
        s.enumSigned = std::is_signed_v<std::underlying_type_t<T>>;
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        s.kind = ShapeKind::List;
        s.element = &ShapeOf<E>();
        s.count = [](const void* at) { return static_cast<const T*>(at)->size(); };
        s.resize = [](void* at, std::size_t n) { static_cast<T*>(at)->resize(n); };
        if constexpr (!std::is_same_v<E, bool>)
            s.element_at = [](void* at, std::size_t i) -> void* { return &(*static_cast<T*>(at))[i]; };
    } else if constexpr (IsOptional<T>::value) {
        s.kind = ShapeKind::Optional;
        s.element = &ShapeOf<typename IsOptional<T>::Value>();
        s.has = [](const void* at) { return static_cast<const T*>(at)->has_value(); };
        s.emplace = [](void* at) { static_cast<T*>(at)->emplace(); };
        s.reset = [](void* at) { static_cast<T*>(at)->reset(); };
        s.value_at = [](void* at) -> void* { return &**static_cast<T*>(at); };
    } else {
        s.kind = ShapeKind::Other;
    }
    return s;
}

} // namespace Detail

template <class T>
const ValueShape& ShapeOf() {
    static const ValueShape shape = Detail::MakeShape<T>();
    return shape;
}

} // namespace Mirrowen::TaggedSerialization
