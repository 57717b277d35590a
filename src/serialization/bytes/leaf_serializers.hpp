// The data serializers of leaf values: numbers, characters, booleans, strings, date-times, enumerations, and
// one-dimensional arrays and lists of anything served. In memory an array and a list are both std::vector, so the
// array and list serializers of one element kind are one type under both names; both store the same block:
//   absent      FF FF FF FF
//   empty       01 00 00 00 00           (size 1, varint 0, no element code)
//   n elements  size, varint n, element code, the n elements
// A plain std::string or std::vector reads an absent value as empty; std::optional keeps absent apart.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "serialization/bytes/data_serializer.hpp"

namespace Mirrowen::TaggedSerialization {

template <class T, class Logic>
class PrimitiveSerializer final : public DataSerializer {
public:
    PrimitiveSerializer() {
        if constexpr (std::is_same_v<T, bool>)
            SetRaw(RawForm::Bool);
        else
            SetRaw(sizeof(T) == 1   ? RawForm::Bytes1
                   : sizeof(T) == 2 ? RawForm::Bytes2
                   : sizeof(T) == 4 ? RawForm::Bytes4
                                    : RawForm::Bytes8);
    }
    DataType GetDataType() const override { return dataType_; }
    void Write(const void* slot, SerializerOutput& output, void*) override {
        T value;
        std::memcpy(&value, slot, sizeof(T));
        if constexpr (sizeof(T) == 1)
            output.WriteByte(static_cast<std::uint8_t>(value));
        else if constexpr (std::is_same_v<T, char16_t>)
            output.WriteUInt16(static_cast<std::uint16_t>(value));
        else if constexpr (std::is_same_v<T, std::int16_t>)
            output.WriteInt16(value);
        else if constexpr (std::is_same_v<T, std::uint16_t>)
            output.WriteUInt16(value);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            output.WriteInt(value);
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            output.WriteUInt(value);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            output.WriteInt64(value);
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            output.WriteUInt64(value);
        else if constexpr (std::is_same_v<T, float>)
            output.WriteFloat(value);
        else
            output.WriteDouble(value);
    }
    void Read(void* slot, SerializerInput& input, void*) override {
        T value;
        if constexpr (std::is_same_v<T, bool>)
            value = input.ReadByte() != 0; // any non-zero byte is true
        else if constexpr (sizeof(T) == 1)
            value = static_cast<T>(input.ReadByte());
        else if constexpr (std::is_same_v<T, char16_t>)
            value = static_cast<char16_t>(input.ReadUInt16());
        else if constexpr (std::is_same_v<T, std::int16_t>)
            value = input.ReadInt16();
        else if constexpr (std::is_same_v<T, std::uint16_t>)
            value = input.ReadUInt16();
        else if constexpr (std::is_same_v<T, std::int32_t>)
            value = input.ReadInt();
        else if constexpr (std::is_same_v<T, std::uint32_t>)
            value = input.ReadUInt();
        else if constexpr (std::is_same_v<T, std::int64_t>)
            value = input.ReadInt64();
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            value = input.ReadUInt64();
        else if constexpr (std::is_same_v<T, float>)
            value = input.ReadFloat();
        else
            value = input.ReadDouble();
        std::memcpy(slot, &value, sizeof(T));
    }

protected:
    bool TryInitialize(ISerializerLookup& lookup) override {
        const auto* logic = lookup.DataTypes().TryGet<Logic>();
        dataType_ = logic ? logic->Value() : DataTypeNone;
        return logic != nullptr;
    }

private:
    DataType dataType_ = DataTypeNone;
};

using BoolSerializer = PrimitiveSerializer<bool, BooleanDataTypeLogic>;
using ByteSerializer = PrimitiveSerializer<std::uint8_t, ByteDataTypeLogic>;
using SByteSerializer = PrimitiveSerializer<std::int8_t, SByteDataTypeLogic>;
using CharSerializer = PrimitiveSerializer<char16_t, CharDataTypeLogic>;
using Int16Serializer = PrimitiveSerializer<std::int16_t, Int16DataTypeLogic>;
using UInt16Serializer = PrimitiveSerializer<std::uint16_t, UInt16DataTypeLogic>;
using IntSerializer = PrimitiveSerializer<std::int32_t, Int32DataTypeLogic>;
using UIntSerializer = PrimitiveSerializer<std::uint32_t, UInt32DataTypeLogic>;
using Int64Serializer = PrimitiveSerializer<std::int64_t, Int64DataTypeLogic>;
using UInt64Serializer = PrimitiveSerializer<std::uint64_t, UInt64DataTypeLogic>;
using FloatSerializer = PrimitiveSerializer<float, SingleDataTypeLogic>;
using DoubleSerializer = PrimitiveSerializer<double, DoubleDataTypeLogic>;

// A std::string, or with Optional a std::optional<std::string>.
template <bool Optional>
class BasicStringSerializer final : public DataSerializer {
public:
    DataType GetDataType() const override { return dataType_; }
    void Write(const void* slot, SerializerOutput& output, void* context) override;
    void Read(void* slot, SerializerInput& input, void* context) override;

protected:
    bool TryInitialize(ISerializerLookup& lookup) override;

private:
    DataType dataType_ = DataTypeNone;
};
using StringSerializer = BasicStringSerializer<false>;
using OptionalStringSerializer = BasicStringSerializer<true>;

// A point in time in the binary date-time form: the low 62 bits count 100 ns ticks from 0001-01-01 00:00, the top
// two give the kind. A local time is stored as its UTC ticks with the local kind.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };
struct StoredDateTime {
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool operator==(const StoredDateTime&) const = default;
};
std::int64_t ToBinary(StoredDateTime value);
StoredDateTime FromBinary(std::int64_t binary);

// Stored as its binary form, with the 64-bit integer's code.
class DateTimeSerializer final : public DataSerializer {
public:
    DataType GetDataType() const override { return dataType_; }
    void Write(const void* slot, SerializerOutput& output, void*) override;
    void Read(void* slot, SerializerInput& input, void*) override;

protected:
    bool TryInitialize(ISerializerLookup& lookup) override;

private:
    DataType dataType_ = DataTypeNone;
};

// The fast paths for lists of booleans, bytes, 32-bit integers and strings: room made once per list, booleans and
// bytes copied as one block. E is the element type; Optional makes the slot a std::optional<std::vector<E>>.
template <class E, bool Optional>
class TypedListSerializer final : public DataSerializer {
public:
    DataType GetDataType() const override { return dataType_; }
    void Write(const void* slot, SerializerOutput& output, void* context) override;
    void Read(void* slot, SerializerInput& input, void* context) override;

protected:
    bool TryInitialize(ISerializerLookup& lookup) override;

private:
    DataType dataType_ = DataTypeNone;
    DataType elementDataType_ = DataTypeNone;
};
using BoolListSerializer = TypedListSerializer<bool, false>;
using ByteListSerializer = TypedListSerializer<std::uint8_t, false>;
using IntListSerializer = TypedListSerializer<std::int32_t, false>;
using StringListSerializer = TypedListSerializer<std::string, false>;
using BoolArraySerializer = BoolListSerializer;
using ByteArraySerializer = ByteListSerializer;
using IntArraySerializer = IntListSerializer;
using StringArraySerializer = StringListSerializer;

// Any other list: each element written and read in place by its element type's serializer. The shape is that of
// the std::vector, or of a std::optional holding one.
class ListDataSerializer final : public DataSerializer {
public:
    ListDataSerializer(const ValueType& shape, DataSerializer& elementSerializer);
    DataType GetDataType() const override { return dataType_; }
    void Write(const void* slot, SerializerOutput& output, void* context) override;
    void Read(void* slot, SerializerInput& input, void* context) override;

protected:
    bool TryInitialize(ISerializerLookup& lookup) override;

private:
    const ValueType& shape_;
    const ValueType& listShape_;
    DataSerializer& elementSerializer_;
    DataType dataType_ = DataTypeNone;
    DataType elementDataType_ = DataTypeNone;
};
using ArrayDataSerializer = ListDataSerializer;

// The factories of the leaf serializers, shared with the object serializer's providers. Each answers a new serializer
// that is not yet initialised, or none when the shape is not its kind.
// Numbers, characters, booleans, strings, date-times and the fast-path lists, by exact type.
std::unique_ptr<DataSerializer> MakeExactLeafSerializer(const ValueType& shape);
// An enumeration, as its underlying integer.
std::unique_ptr<DataSerializer> MakeEnumSerializer(const ValueType& shape);
// Any other list (or absent-able list) whose element type the lookup serves.
std::unique_ptr<DataSerializer> MakeListSerializer(const ValueType& shape, ISerializerLookup& lookup);

// A lookup of its own for the leaf shapes alone, in this order: the exact types above, then any other list whose
// elements are served, then enumerations as their underlying integer. Serializers are made on first need and kept per
// shape.
class LeafSerializers : public ISerializerLookup {
public:
    LeafSerializers();
    explicit LeafSerializers(std::shared_ptr<DataTypesDatabase> dataTypes);

    const DataTypesDatabase& DataTypes() const override { return *dataTypes_; }
    DataTypesDatabase& MutableDataTypes() { return *dataTypes_; }
    DataSerializer* FindSerializer(const ValueType& shape) override;
    void LogError(std::string_view message) override;

    // The initialised serializer for a shape, or none when nothing can serve it.
    DataSerializer* Get(const ValueType& shape);
    template <class T>
    DataSerializer* Get() {
        return Get(ValueTypeOf<T>());
    }

private:
    DataSerializer* Keep(const ValueType& shape, std::unique_ptr<DataSerializer> serializer);
    std::unique_ptr<DataSerializer> Make(const ValueType& shape);

    std::shared_ptr<DataTypesDatabase> dataTypes_;
    std::unordered_map<const ValueType*, std::unique_ptr<DataSerializer>> cache_;
};

} // namespace Mirrowen::TaggedSerialization
