// Data-type codes: the one byte stored beside every value of a field block and every array's elements. It lets a
// reader check that a stored value still has the kind its field has now, and pass over a value of any kind.
// Codes are handed out in registration order from 1, so that order is part of the file format.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "serialization/bytes/serializer_input.hpp"

namespace Mirrowen::TaggedSerialization {

using DataType = std::uint8_t;
inline constexpr DataType DataTypeNone = 0;

// The logic of one code: how to pass over one stored value of its kind.
class IDataTypeLogic {
public:
    virtual ~IDataTypeLogic() = default;
    DataType Value() const { return value_; }
    void SetValue(DataType value) { value_ = value; }
    virtual void Skip(SerializerInput& input) const = 0;

private:
    DataType value_ = DataTypeNone;
};

// A value of a fixed size.
template <int Size>
class UnmanagedDataTypeLogic : public IDataTypeLogic {
public:
    void Skip(SerializerInput& input) const override { input.Skip(Size); }
};

class ByteDataTypeLogic final : public UnmanagedDataTypeLogic<1> {};
class SByteDataTypeLogic final : public UnmanagedDataTypeLogic<1> {};
class CharDataTypeLogic final : public UnmanagedDataTypeLogic<2> {};
class BooleanDataTypeLogic final : public UnmanagedDataTypeLogic<1> {};
class Int16DataTypeLogic final : public UnmanagedDataTypeLogic<2> {};
class Int32DataTypeLogic final : public UnmanagedDataTypeLogic<4> {};
class Int64DataTypeLogic final : public UnmanagedDataTypeLogic<8> {};
class UInt16DataTypeLogic final : public UnmanagedDataTypeLogic<2> {};
class UInt32DataTypeLogic final : public UnmanagedDataTypeLogic<4> {};
class UInt64DataTypeLogic final : public UnmanagedDataTypeLogic<8> {};
class SingleDataTypeLogic final : public UnmanagedDataTypeLogic<4> {};
class DoubleDataTypeLogic final : public UnmanagedDataTypeLogic<8> {};
class Vector2DataTypeLogic final : public UnmanagedDataTypeLogic<8> {};
class Vector3DataTypeLogic final : public UnmanagedDataTypeLogic<12> {};
class Vector4DataTypeLogic final : public UnmanagedDataTypeLogic<16> {};
class QuaternionDataTypeLogic final : public UnmanagedDataTypeLogic<16> {};
class ColorDataTypeLogic final : public UnmanagedDataTypeLogic<16> {};
class Color32DataTypeLogic final : public UnmanagedDataTypeLogic<4> {};
class LayerMaskTypeLogic final : public UnmanagedDataTypeLogic<4> {};
class KeyframeTypeLogic final : public UnmanagedDataTypeLogic<25> {};
class ObjectReferenceTypeLogic final : public UnmanagedDataTypeLogic<4> {};

// A string: varint n, then 2 (n - 1) bytes when n > 0.
class StringDataTypeLogic final : public IDataTypeLogic {
public:
    void Skip(SerializerInput& input) const override;
};

// A block behind a size field; -1 is a null block with nothing after it.
class SizedBlockDataTypeLogic : public IDataTypeLogic {
public:
    void Skip(SerializerInput& input) const override;
};
class ArrayDataTypeLogic final : public SizedBlockDataTypeLogic {};
class ObjectDataTypeLogic final : public SizedBlockDataTypeLogic {};

// A state-machine variable: a sized block, then a 4-byte identifier unless the block is null.
class IdentifiedBlockDataTypeLogic : public IDataTypeLogic {
public:
    void Skip(SerializerInput& input) const override;
};
class FsmObjectTypeLogic final : public IdentifiedBlockDataTypeLogic {};
class FsmGameObjectTypeLogic final : public IdentifiedBlockDataTypeLogic {};

class DataTypesDatabase {
public:
    // Registers the 15 base codes: byte 1, signed byte 2, char 3, boolean 4, int16 5, int32 6, int64 7,
    // uint16 8, uint32 9, uint64 10, single 11, double 12, string 13, array 14, object 15.
    DataTypesDatabase();

    // Gives a new T the next code. The 256th registration fails with "To many data types!".
    template <class T>
    DataType Register() {
        return Add(std::make_unique<T>());
    }

    // The first registered logic that is a T.
    template <class T>
    const T* TryGet() const {
        for (const auto& logic : entries_)
            if (const auto* found = dynamic_cast<const T*>(logic.get()))
                return found;
        return nullptr;
    }

    const IDataTypeLogic* GetForType(DataType code) const;
    // Passes over one stored value of that code; an unknown code is damage ("Unknown data type {0}").
    void SkipData(DataType code, SerializerInput& input) const;

    std::size_t Count() const { return entries_.size(); }

private:
    DataType Add(std::unique_ptr<IDataTypeLogic> logic);
    std::vector<std::unique_ptr<IDataTypeLogic>> entries_; // code - 1 -> logic
};

} // namespace Mirrowen::TaggedSerialization
