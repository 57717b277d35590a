// Bases of hand-written serializers that only say what to keep.
//
// CustomClassSerializer<T> (T held by std::unique_ptr) and CustomStructSerializer<T> (T held by value) store
//   size (int32; -1 for an empty pointer of the class form), then the member block of the members that LocalInit
//   adds.
// Their header code is the object code, as for a plain struct or class. Reading a struct stored absent makes it the
// default value. SurrogateSerializerBase<T, S> stores a T exactly as a value of S, converting both ways.
#pragma once

#include <memory>

#include "serialization/objects/custom_data_serializer.hpp"
#include "serialization/objects/member_adder.hpp"

namespace Mirrowen::TaggedSerialization {

// What the class and struct forms share: the object code and the member block.
template <class T>
class MemberBlockSerializer : public CustomDataSerializer {
public:
    DataType GetDataType() const override { return dataType_; }
    bool Accepts(TaggedSerializer& serializer) override {
        serializer_ = &serializer;
        const auto* object = serializer.DataTypes().template TryGet<ObjectDataTypeLogic>();
        dataType_ = object ? object->Value() : DataTypeNone;
        return object != nullptr;
    }

protected:
    // Adds the members to keep.
    virtual void LocalInit(MemberAdder<T>& adder) = 0;

    bool TryInitialize(ISerializerLookup& lookup) override {
        if (!serializer_)
            return false;
        MemberAdder<T> adder(*serializer_);
        LocalInit(adder);
        members_ = adder.TakeMembers();
        memberSerializer_ = MemberSerializer(FreezeMembers(members_, lookup), lookup.DataTypes());
        return true;
    }
    void WriteBlock(const T& value, SerializerOutput& output, void* context) {
        const auto tracker = output.BeginSizeTrack();
        memberSerializer_.Write(&value, output, context);
        output.WriteSizeTrack(tracker);
    }
    void ReadBlock(T& value, const EndObject& end, SerializerInput& input, void* context) {
        memberSerializer_.Read(&value, input, context);
        input.EndObject(end);
    }

private:
    TaggedSerializer* serializer_ = nullptr;
    std::vector<MemberSerializerStruct> members_; // owns the writers
    MemberSerializer memberSerializer_;
    DataType dataType_ = DataTypeNone;
};

template <class T>
class CustomClassSerializer : public MemberBlockSerializer<T> {
public:
    using Slot = std::unique_ptr<T>;
    void Write(const void* slot, SerializerOutput& output, void* context) override {
        const Slot& held = *static_cast<const Slot*>(slot);
        if (!held)
            return output.WriteNull();
        this->WriteBlock(*held, output, context);
    }
    void Read(void* slot, SerializerInput& input, void* context) override {
        Slot& held = *static_cast<Slot*>(slot);
        EndObject end;
        if (!input.BeginReadSize(end))
            return held.reset();
        if (!held)
            held = std::make_unique<T>();
        this->ReadBlock(*held, end, input, context);
    }
};

template <class T>
class CustomStructSerializer : public MemberBlockSerializer<T> {
public:
    void Write(const void* value, SerializerOutput& output, void* context) override {
        this->WriteBlock(*static_cast<const T*>(value), output, context);
    }
    void Read(void* value, SerializerInput& input, void* context) override {
        T& held = *static_cast<T*>(value);
        EndObject end;
        if (!input.BeginReadSize(end)) {
            held = T{};
            return;
        }
        this->ReadBlock(held, end, input, context);
    }
};

template <class T, class S>
class SurrogateSerializerBase : public CustomDataSerializer {
public:
    DataType GetDataType() const override { return surrogate_ ? surrogate_->GetDataType() : DataTypeNone; }
    bool Accepts(TaggedSerializer& serializer) override {
        serializer_ = &serializer;
        if (!serializer.TryGetDataSerializer(ValueTypeOf<S>(), surrogate_, false)) {
            serializer.LogError(fmt::format("Could not get serialization data for {}", ValueTypeOf<S>().cppName));
            return false;
        }
        return true;
    }
    void Write(const void* value, SerializerOutput& output, void* context) override {
        S stored{};
        CopyToSurrogate(*static_cast<const T*>(value), stored);
        surrogate_->Write(&stored, output, context);
    }
    void Read(void* value, SerializerInput& input, void* context) override {
        S stored{};
        surrogate_->Read(&stored, input, context);
        CopyFromSurrogate(stored, *static_cast<T*>(value));
    }

protected:
    TaggedSerializer& Serializer() const { return *serializer_; }
    virtual void CopyToSurrogate(const T& value, S& surrogate) = 0;
    virtual void CopyFromSurrogate(const S& surrogate, T& value) = 0;
    bool TryInitialize(ISerializerLookup& lookup) override { return surrogate_ && surrogate_->RootInitialize(lookup); }

private:
    TaggedSerializer* serializer_ = nullptr;
    DataSerializer* surrogate_ = nullptr;
};

} // namespace Mirrowen::TaggedSerialization
