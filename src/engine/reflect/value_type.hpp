// What the engine knows about the type of a registered field's value: enough to create, copy, compare, walk and
// convert it without knowing the C++ type. One ValueType exists per C++ type, made on first use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Mirrowen::Engine {

class TypeInfo;
struct EnumInfo;

enum class ValueKind : std::uint8_t {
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
    DateTime, // Engine::DateTime
    Enum,     // an enumeration at its own width
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Color32,
    LayerMask,
    Curve, // AnimationCurve
    Keyframe,
    Bounds,
    Rect,
    RectOffset,
    Struct,   // a registered plain struct, held by value
    Object,   // a registered plain class, held by std::unique_ptr (may be absent)
    List,     // std::vector<T>
    Optional, // std::optional<T>: absent is told from empty
    Ref,      // Ref<T> to an engine object, component or asset
    Event,    // an Event<...>; not stored, but found by name
};

struct ValueType {
    ValueKind kind;
    std::uint32_t size;
    std::uint32_t align;
    const char* cppName;
    const ValueType* element = nullptr;    // List, Optional
    const TypeInfo* (*target)() = nullptr; // Ref, Struct, Object; Enum's type
    const EnumInfo* (*enumeration)() = nullptr;
    std::uint8_t enumWidth = 0; // bytes of an enumeration's underlying type
    bool enumSigned = false;

    // Storage operations on a value at an address.
    void (*construct)(void* at) = nullptr;
    void (*destroy)(void* at) = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;
    bool (*equal)(const void* a, const void* b) = nullptr;

    // List: element count, resize, element address. Optional: has, emplace, reset, value address.
    std::size_t (*count)(const void* at) = nullptr;
    void (*resize)(void* at, std::size_t n) = nullptr;
    void* (*element_at)(void* at, std::size_t i) = nullptr;
    bool (*has)(const void* at) = nullptr;
    void (*emplace)(void* at) = nullptr;
    void (*reset)(void* at) = nullptr;

    bool IsNumber() const { return kind <= ValueKind::Double; }
    bool IsInteger() const { return kind <= ValueKind::Char16 && kind != ValueKind::Bool; }
};

// The named values of an enumeration, in declaration order.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, std::int64_t>> values;
    bool flags = false;
    // The name of a value, or empty when it has none.
    std::string_view NameOf(std::int64_t value) const;
    bool ValueOf(std::string_view name, std::int64_t& value) const;
};

// Reads and writes an enumeration or integer at its own width, as a 64-bit number.
std::int64_t ReadInteger(const ValueType& type, const void* at);
void WriteInteger(const ValueType& type, void* at, std::int64_t value);

} // namespace Mirrowen::Engine
