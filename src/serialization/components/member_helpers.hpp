// Short ways for the component serializers to add members: a property through its getter and setter, a plain
// public setting, an enumeration narrowed to a byte, and a setting the engine lacks, whose fixed value is written
// so the layout stays whole and whose stored value is dropped.
#pragma once

#include <cstdint>
#include <utility>

#include "serialization/objects/member_adder.hpp"

namespace Mirrowen::TaggedSerialization::ComponentMembers {

using Byte = std::uint8_t;

// A property through its getter and setter.
template <class T, class V, class C>
void Property(MemberAdder<T>& adder, std::int32_t key, V (C::*get)() const, void (C::*set)(V)) {
    adder.template AddField<V>(
        key, [set](T& c, V v) { (c.*set)(std::move(v)); }, [get](const T& c) { return (c.*get)(); });
}
// A plain public setting.
template <class T, class V, class C>
void Setting(MemberAdder<T>& adder, std::int32_t key, V C::*member) {
    adder.template AddField<V>(
        key, [member](T& c, V v) { c.*member = std::move(v); }, [member](const T& c) { return c.*member; });
}
// A setting the engine lacks.
template <class V, class T>
void Absent(MemberAdder<T>& adder, std::int32_t key, V stored) {
    adder.template AddField<V>(
        key, [](T&, V) {}, [stored](const T&) { return stored; });
}
// An enumeration narrowed to a byte; a stored value past `last` leaves the setting as it is.
template <class T, class E, class C>
void ByteEnum(MemberAdder<T>& adder, std::int32_t key, E (C::*get)() const, void (C::*set)(E), E last) {
    adder.template AddField<Byte>(
        key,
        [set, last](T& c, Byte v) {
            if (v <= static_cast<Byte>(last))
                (c.*set)(static_cast<E>(v));
        },
        [get](const T& c) { return static_cast<Byte>((c.*get)()); });
}

// A public enumeration setting narrowed to a byte; a stored value past `last` leaves it as it is.
template <class T, class E, class C>
void ByteEnum(MemberAdder<T>& adder, std::int32_t key, E C::*member, E last) {
    adder.template AddField<Byte>(
        key,
        [member, last](T& c, Byte v) {
            if (v <= static_cast<Byte>(last))
                c.*member = static_cast<E>(v);
        },
        [member](const T& c) { return static_cast<Byte>(c.*member); });
}
// An enumeration kept as an int32; a stored value outside 0..last leaves the setting as it is.
template <class T, class E, class C>
void IntEnum(MemberAdder<T>& adder, std::int32_t key, E C::*member, E last) {
    adder.template AddField<std::int32_t>(
        key,
        [member, last](T& c, std::int32_t v) {
            if (v >= 0 && v <= static_cast<std::int32_t>(last))
                c.*member = static_cast<E>(v);
        },
        [member](const T& c) { return static_cast<std::int32_t>(c.*member); });
}

} // namespace Mirrowen::TaggedSerialization::ComponentMembers
