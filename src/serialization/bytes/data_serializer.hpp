// A data serializer reads and writes one value at a given storage slot and reports the data-type code stored
// beside it. The slot is the address of the value itself: a number, a std::string, a std::vector, a std::optional,
// a struct, or the std::unique_ptr that holds a class instance (which a serializer may fill, replace or clear).
// The context is passed down unchanged to the serializers of contained values; an object tree reads the fields of
// a component or data asset with that engine object as the context, and none elsewhere.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/reflect/value_type_of.hpp"
#include "serialization/bytes/data_types.hpp"
#include "serialization/bytes/serializer_input.hpp"
#include "serialization/bytes/serializer_output.hpp"

namespace Mirrowen::TaggedSerialization {

// A value's type is the engine's: one ValueType per C++ type, so its address is the type's identity.
using Engine::ValueKind;
using Engine::ValueType;
using Engine::ValueTypeOf;

class DataSerializer;

// What a data serializer may ask of the serializer instance it belongs to: the codes, the serializers of element
// types, and the logger. The full serializer implements it; LeafSerializers serves the leaf types on its own.
class ISerializerLookup {
public:
    virtual ~ISerializerLookup() = default;
    virtual const DataTypesDatabase& DataTypes() const = 0;
    // The serializer for a shape, created on first need but not yet initialised; none when nothing serves it.
    virtual DataSerializer* FindSerializer(const ValueType& shape) = 0;
    virtual void LogError(std::string_view message) = 0;
};

// How a field block may move a value without calling its serializer: None, or the value's own bytes of the given
// width (little-endian numbers and enumerations), or a boolean, which is one byte but reads any non-zero as true.
enum class RawForm : std::uint8_t { None, Bool, Bytes1, Bytes2, Bytes4, Bytes8 };

class DataSerializer {
public:
    virtual ~DataSerializer() = default;
    RawForm Raw() const { return raw_; }
    virtual DataType GetDataType() const = 0;
    virtual void Write(const void* slot, SerializerOutput& output, void* context) = 0;
    // Fills existing storage where it can.
    virtual void Read(void* slot, SerializerInput& input, void* context) = 0;

    // One-time set-up: copies the codes out of the database. False when a code is missing, and the serializer
    // then does not serve its type.
    bool RootInitialize(ISerializerLookup& lookup) {
        if (!initialized_) {
            // Marked usable before the set-up runs, so that a type reached again through its own fields finds
            // its serializer in place instead of recursing.
            initialized_ = true;
            usable_ = true;
            try {
                usable_ = TryInitialize(lookup);
            } catch (...) {
                usable_ = false;
                throw;
            }
            if (usable_ && GetDataType() == DataTypeNone)
                lookup.LogError(std::string("Data type is none ") + typeid(*this).name() + ", something went wrong!");
        }
        return usable_;
    }
    bool Initialized() const { return initialized_ && usable_; }

protected:
    virtual bool TryInitialize(ISerializerLookup& lookup) = 0;
    // Only for serializers whose Write and Read are exactly the raw form.
    void SetRaw(RawForm raw) { raw_ = raw; }

private:
    RawForm raw_ = RawForm::None;
    bool initialized_ = false;
    bool usable_ = false;
};

// A typed handle over an initialised data serializer.
template <class T>
class TypedDataSerializer {
public:
    explicit TypedDataSerializer(DataSerializer& serializer) : serializer_(&serializer) {
        if (!serializer.Initialized())
            throw std::logic_error("data serializer not initialized!");
    }
    void Serialize(const T& value, SerializerOutput& output, void* context = nullptr) {
        serializer_->Write(&value, output, context);
    }
    T Deserialize(SerializerInput& input, void* context = nullptr) {
        T value{};
        serializer_->Read(&value, input, context);
        return value;
    }
    void Deserialize(T& value, SerializerInput& input, void* context = nullptr) {
        serializer_->Read(&value, input, context);
    }

private:
    DataSerializer* serializer_;
};

} // namespace Mirrowen::TaggedSerialization
