// The providers of the default list, asked in this order.
#pragma once

#include <unordered_map>

#include "serialization/objects/custom_data_serializer.hpp"
#include "serialization/objects/tagged_serializer.hpp"

namespace Mirrowen::TaggedSerialization {

// Hand-written serializers of exact types: the registrations of the program (the engine's value types among
// them), then the leaf types of the byte layer. A serializer that does not accept the TaggedSerializer (a code it
// needs is missing) is declined, and the type falls to the next providers.
class CustomSerializerProvider final : public ISerializationProvider {
public:
    // Fails when one type is registered twice.
    CustomSerializerProvider();
    std::unique_ptr<DataSerializer> TryGet(TaggedSerializer& serializer, const ValueType& type) override;

private:
    std::unordered_map<const ValueType*, CustomSerializerFactory> serializers_;
};

// Enumerations, as their underlying integer.
class EnumSerializationProvider final : public ISerializationProvider {
public:
    std::unique_ptr<DataSerializer> TryGet(TaggedSerializer& serializer, const ValueType& type) override;
};

// Arrays and lists (both std::vector) of any served element type, and std::optional of them.
class ListSerializationProvider final : public ISerializationProvider {
public:
    std::unique_ptr<DataSerializer> TryGet(TaggedSerializer& serializer, const ValueType& type) override;
};

// Registered plain classes held by std::unique_ptr that the policy takes.
class ClassSerializationProvider final : public ISerializationProvider {
public:
    std::unique_ptr<DataSerializer> TryGet(TaggedSerializer& serializer, const ValueType& type) override;
};

// Registered structs (and plain classes) held by value that the policy takes.
class StructSerializationProvider final : public ISerializationProvider {
public:
    std::unique_ptr<DataSerializer> TryGet(TaggedSerializer& serializer, const ValueType& type) override;
};

} // namespace Mirrowen::TaggedSerialization
