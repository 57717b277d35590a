// ValueTypeOf<T>(): the ValueType of a C++ type, made once per type.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/device/date_time.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Engine {

class EventBase;

// Any class without a trait of its own is a struct held by value; it is stored only when registered, and dropped
// silently otherwise.
template <class T>
struct ValueTraits {
    static ValueType Make();
};

namespace Detail {
template <class T>
void Construct(void* at) {
    // The parentheses value-initialise, so a number starts at 0 and a bool at false. The address
    // must be raw storage of the type's size and alignment, and what is made here has to be ended
    // with Destroy.
    new (at) T();
}
template <class T>
void Destroy(void* at) {
    static_cast<T*>(at)->~T();
}
template <class T>
void Copy(void* to, const void* from) {
    // Assigns, so both addresses must already hold a constructed T. The test is made while
    // compiling, so Basic can name Copy for a type that cannot be assigned; for such a type the
    // target is left as it was.
    if constexpr (std::is_copy_assignable_v<T>)
        *static_cast<T*>(to) = *static_cast<const T*>(from);
}
// Whether values compare with ==; a vector or optional only as far as its elements do (their own operator== is
// declared for any element type).
template <class T>
    struct Comparable : std::bool_constant < requires(const T& x) {
    x == x;
} > {};
// Passes the question down to the innermost element: a vector of optionals asks the optional,
// which asks its own element. Otherwise a vector of a struct without == would count as comparable,
// and Equal would fail to compile for it.
template <class T>
struct Comparable<std::vector<T>> : Comparable<T> {};
template <class T>
struct Comparable<std::optional<T>> : Comparable<T> {};

template <class T>
bool Equal(const void* a, const void* b) {
    if constexpr (Comparable<T>::value)
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
    else
        return false;
}

template <class T>
ValueType Basic(ValueKind kind) {
    // Fills what does not depend on the kind; the traits below add the rest, and what they do not
    // set stays null. The name is the compiler's own spelling, so it can differ between compilers.
    ValueType v{kind, sizeof(T), alignof(T), typeid(T).name()};
    v.construct = &Construct<T>;
    v.destroy = &Destroy<T>;
    v.copy = &Copy<T>;
    v.equal = &Equal<T>;
    return v;
}
} // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
    // Made once even when several threads ask at the same time, and never moved, so a list's
    // description can keep its element's address. A struct holding a list of itself does not
    // recurse here, because a struct's Make does not look at its fields.
    static const ValueType type = ValueTraits<std::remove_cv_t<T>>::Make();
    return type;
}

// Each full specialisation is chosen before the general template, which would make a class such as
// std::string a Struct and refuse a number at its static_assert.
#define MW_SCALAR_TRAIT(T, K)                                                                                          \
    template <>                                                                                                        \
    struct ValueTraits<T> {                                                                                            \
        static ValueType Make() { return Detail::Basic<T>(ValueKind::K); }                                             \
    };
MW_SCALAR_TRAIT(bool, Bool)
MW_SCALAR_TRAIT(std::int8_t, Int8)
MW_SCALAR_TRAIT(std::uint8_t, UInt8)
MW_SCALAR_TRAIT(std::int16_t, Int16)
MW_SCALAR_TRAIT(std::uint16_t, UInt16)
MW_SCALAR_TRAIT(std::int32_t, Int32)
MW_SCALAR_TRAIT(std::uint32_t, UInt32)
MW_SCALAR_TRAIT(std::int64_t, Int64)
MW_SCALAR_TRAIT(std::uint64_t, UInt64)
MW_SCALAR_TRAIT(char16_t, Char16)
MW_SCALAR_TRAIT(float, Float)
MW_SCALAR_TRAIT(double, Double)
MW_SCALAR_TRAIT(std::string, String)
MW_SCALAR_TRAIT(Vec2, Vec2)
MW_SCALAR_TRAIT(Vec3, Vec3)
MW_SCALAR_TRAIT(Vec4, Vec4)
MW_SCALAR_TRAIT(Quat, Quat)
MW_SCALAR_TRAIT(Color, Color)
MW_SCALAR_TRAIT(Color32, Color32)
MW_SCALAR_TRAIT(LayerMask, LayerMask)
MW_SCALAR_TRAIT(Bounds, Bounds)
MW_SCALAR_TRAIT(Rect, Rect)
MW_SCALAR_TRAIT(RectOffset, RectOffset)
MW_SCALAR_TRAIT(Keyframe, Keyframe)
MW_SCALAR_TRAIT(AnimationCurve, Curve)
MW_SCALAR_TRAIT(DateTime, DateTime)

template <class T>
requires std::is_enum_v<T>
struct ValueTraits<T> {
    static ValueType Make() {
        ValueType v = Detail::Basic<T>(ValueKind::Enum);
        // Width and sign together say how to widen the stored bytes: 0xFF in one byte is -1 when
        // signed and 255 when not. CameraClear gets width 1, unsigned; a constructed one holds 0,
        // which none of its names stands for.
        v.enumWidth = sizeof(T);
        v.enumSigned = std::is_signed_v<std::underlying_type_t<T>>;
        // Looked up at each call, not while the description is made, so the type may be registered
        // later.
        v.target = [] { return TypeRegistry::Get().Find(typeid(T)); };
        v.enumeration = []() -> const EnumInfo* {
            const TypeInfo* t = TypeRegistry::Get().Find(typeid(T));
            return t ? t->Enumeration() : nullptr;
        };
        return v;
    }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    using V = std::vector<T>;
    static ValueType Make() {
        ValueType v = Detail::Basic<V>(ValueKind::List);
        v.element = &ValueTypeOf<T>();
        v.count = [](const void* at) { return static_cast<const V*>(at)->size(); };
        v.resize = [](void* at, std::size_t n) { static_cast<V*>(at)->resize(n); };
        // The address holds only until the list is resized or changed otherwise, and an index past
        // the end throws, since at() checks it.
        v.element_at = [](void* at, std::size_t i) -> void* {
            if constexpr (std::is_same_v<T, bool>)
                return nullptr; // std::vector<bool> has no element addresses
            else
                return &static_cast<V*>(at)->at(i);
        };
        return v;
    }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    using V = std::optional<T>;
    static ValueType Make() {
        ValueType v = Detail::Basic<V>(ValueKind::Optional);
        v.element = &ValueTypeOf<T>();
        v.has = [](const void* at) { return static_cast<const V*>(at)->has_value(); };
        v.emplace = [](void* at) { static_cast<V*>(at)->emplace(); };
        v.reset = [](void* at) { static_cast<V*>(at)->reset(); };
        v.element_at = [](void* at, std::size_t) -> void* {
            auto* o = static_cast<V*>(at);
            // The index is ignored. Null means absent, which is how ForEachRef knows there is
            // nothing inside to walk.
            return o->has_value() ? &**o : nullptr;
        };
        return v;
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static ValueType Make() {
        // Copying and comparing act on the reference, not on the object it refers to. ForEachRef
        // casts the address straight to RefBase, so that base must lie at the very start of a Ref.
        ValueType v = Detail::Basic<Ref<T>>(ValueKind::Ref);
        v.target = [] { return TypeRegistry::Get().Find(typeid(T)); };
        return v;
    }
};

// A plain class held by pointer: may be absent, is written by value as its declared type.
template <class T>
struct ValueTraits<std::unique_ptr<T>> {
    using V = std::unique_ptr<T>;
    static ValueType Make() {
        ValueType v{ValueKind::Object, sizeof(V), alignof(V), typeid(V).name()};
        v.construct = &Detail::Construct<V>;
        v.destroy = &Detail::Destroy<V>;
        // A unique_ptr cannot be assigned from a const one, so Detail::Copy would do nothing here.
        // This makes a new T from the source's, leaving each pointer with its own object, and an
        // absent source empties the target.
        v.copy = [](void* to, const void* from) {
            auto& src = *static_cast<const V*>(from);
            if constexpr (std::is_copy_constructible_v<T>)
                *static_cast<V*>(to) = src ? std::make_unique<T>(*src) : nullptr;
        };
        v.equal = [](const void* a, const void* b) {
            auto& x = *static_cast<const V*>(a);
            auto& y = *static_cast<const V*>(b);
            // Two absent values are equal and an absent one differs from a present one; past this
            // line both pointers can be followed.
            if (!x || !y)
                return !x && !y;
            if constexpr (requires { *x == *y; })
                return *x == *y;
            else
                return false;
        };
        v.element = &ValueTypeOf<T>();
        v.has = [](const void* at) { return static_cast<bool>(*static_cast<const V*>(at)); };
        v.emplace = [](void* at) { *static_cast<V*>(at) = std::make_unique<T>(); };
        v.reset = [](void* at) { static_cast<V*>(at)->reset(); };
        v.element_at = [](void* at, std::size_t) -> void* { return static_cast<V*>(at)->get(); };
        v.target = [] { return TypeRegistry::Get().Find(typeid(T)); };
        return v;
    }
};

// Events are found by name but never stored.
template <class T>
requires std::is_base_of_v<EventBase, T>
struct ValueTraits<T> {
    // No storage operation is set, so the kind must be checked before any of them is called.
    static ValueType Make() { return {ValueKind::Event, sizeof(T), alignof(T), typeid(T).name()}; }
};

template <class T>
ValueType ValueTraits<T>::Make() {
    // Reached by whatever no trait above takes. Plain char, a type distinct from both 8-bit
    // integers, stops here while compiling instead of becoming a Struct.
    static_assert(std::is_class_v<T>, "no field trait for this type");
    ValueType v = Detail::Basic<T>(ValueKind::Struct);
    v.target = [] { return TypeRegistry::Get().Find(typeid(T)); };
    return v;
}

} // namespace Mirrowen::Engine
