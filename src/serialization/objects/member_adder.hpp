// How a hand-written serializer names the members it keeps: each member gets a key of its choosing (a small number
// kept for ever, since files store it) and a way to reach its value, and becomes a member writer, a DataSerializer
// that receives the address of the whole T and reaches the member itself. The frozen list is a member block (see
// FieldsSerializer).
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "serialization/objects/fields_serializer.hpp"
#include "serialization/objects/tagged_serializer.hpp"

namespace Mirrowen::TaggedSerialization {

struct MemberSerializerStruct {
    std::int32_t hash;
    std::unique_ptr<DataSerializer> dataSerializer; // the member writer, not yet prepared
};

// A member reached through a getter and a setter. A value read is made from empty (a class member from an empty
// pointer), then handed to the setter: the member's former value is never filled in place.
template <class T, class V>
class PropertyWriter final : public DataSerializer {
public:
    using Get = std::function<V(const T&)>;
    using Set = std::function<void(T&, V)>;
    PropertyWriter(DataSerializer& value, Set set, Get get)
        : set_(std::move(set)), get_(std::move(get)), dataSerializer_(value) {}
    DataType GetDataType() const override { return dataSerializer_.GetDataType(); }
    void Write(const void* object, SerializerOutput& output, void* context) override {
        const V value = get_(*static_cast<const T*>(object));
        dataSerializer_.Write(&value, output, context);
    }
    void Read(void* object, SerializerInput& input, void* context) override {
        V value{};
        dataSerializer_.Read(&value, input, context);
        set_(*static_cast<T*>(object), std::move(value));
    }

protected:
    bool TryInitialize(ISerializerLookup& lookup) override { return dataSerializer_.RootInitialize(lookup); }

private:
    Set set_;
    Get get_;
    DataSerializer& dataSerializer_;
};

// A registered field of T, reached by its address inside the instance.
class FieldWriter final : public DataSerializer {
public:
    FieldWriter(DataSerializer& value, const Engine::FieldInfo& field) : dataSerializer_(value), field_(field) {}
    DataType GetDataType() const override { return dataSerializer_.GetDataType(); }
    void Write(const void* object, SerializerOutput& output, void* context) override {
        dataSerializer_.Write(field_.address(const_cast<void*>(object)), output, context);
    }
    void Read(void* object, SerializerInput& input, void* context) override {
        dataSerializer_.Read(field_.address(object), input, context);
        field_.WroteAt(object);
    }

protected:
    bool TryInitialize(ISerializerLookup& lookup) override { return dataSerializer_.RootInitialize(lookup); }

private:
    DataSerializer& dataSerializer_;
    const Engine::FieldInfo& field_;
};

// An array-like member reached through four accessors. Its value has the element code before the count, unlike a
// plain array, so it is read back only by the same kind of member:
//   size (int32; -1 and nothing more when there is no array), element code, varint count, the elements.
// Elements stored under another code are not read; the member gets the stored count and the reader continues after
// the block.
template <class T, class E>
class FieldArrayWriter final : public DataSerializer {
public:
    using GetLength = std::function<std::int32_t(const T&)>; // -1: no array
    using SetLength = std::function<void(T&, std::int32_t)>;
    using GetElement = std::function<E(const T&, std::int32_t)>;
    using SetElement = std::function<void(T&, std::int32_t, E&)>;
    FieldArrayWriter(DataSerializer& element, GetLength getLength, SetLength setLength, GetElement getElement,
                     SetElement setElement, const DataTypesDatabase& dataTypes)
        : elementSerializer_(element),
          getLength_(std::move(getLength)),
          setLength_(std::move(setLength)),
          getElement_(std::move(getElement)),
          setElement_(std::move(setElement)) {
        const auto* array = dataTypes.TryGet<ArrayDataTypeLogic>();
        dataType_ = array ? array->Value() : DataTypeNone;
    }
    DataType GetDataType() const override { return dataType_; }
    void Write(const void* object, SerializerOutput& output, void* context) override {
        const T& owner = *static_cast<const T*>(object);
        const std::int32_t length = getLength_(owner);
        if (length < 0)
            return output.WriteNull();
        const auto tracker = output.BeginSizeTrack();
        output.WriteByte(elementSerializer_.GetDataType());
        output.Write7BitEncodedInt(length);
        for (std::int32_t i = 0; i < length; ++i) {
            const E element = getElement_(owner, i);
            elementSerializer_.Write(&element, output, context);
        }
        output.WriteSizeTrack(tracker);
    }
    void Read(void* object, SerializerInput& input, void* context) override {
        T& owner = *static_cast<T*>(object);
        EndObject end;
        if (!input.BeginReadSize(end))
            return setLength_(owner, -1);
        const DataType code = input.ReadByte();
        const std::int32_t count = input.Read7BitEncodedInt();
        // Every element takes at least a byte: a count the block cannot hold is damage, not an allocation.
        if (count < 0 || count > end.position - input.StreamPosition())
            throw DamagedDataError("Bad element count");
        setLength_(owner, count);
        if (code == elementSerializer_.GetDataType())
            for (std::int32_t i = 0; i < count; ++i) {
                E element{};
                elementSerializer_.Read(&element, input, context);
                setElement_(owner, i, element);
            }
        input.EndObject(end);
    }

protected:
    bool TryInitialize(ISerializerLookup& lookup) override { return elementSerializer_.RootInitialize(lookup); }

private:
    DataSerializer& elementSerializer_;
    GetLength getLength_;
    SetLength setLength_;
    GetElement getElement_;
    SetElement setElement_;
    DataType dataType_;
};

// Collects the members of T while its serializer is prepared, kept in key order.
template <class T>
class MemberAdder {
public:
    explicit MemberAdder(TaggedSerializer& serializer) : serializer_(serializer) { members_.reserve(6); }
    TaggedSerializer& Serializer() const { return serializer_; }

    void Add(MemberSerializerStruct member) {
        if (members_.size() >= 255)
            throw std::length_error("To many fields!");
        auto at = std::lower_bound(members_.begin(), members_.end(), member.hash,
                                   [](const MemberSerializerStruct& m, std::int32_t key) { return m.hash < key; });
        if (at != members_.end() && at->hash == member.hash)
            throw std::logic_error("Hash already added!");
        members_.insert(at, std::move(member));
    }

    // A member of type V through a getter and a setter.
    template <class V>
    bool AddField(std::int32_t key, typename PropertyWriter<T, V>::Set set, typename PropertyWriter<T, V>::Get get) {
        if (!set)
            throw std::invalid_argument("set");
        if (!get)
            throw std::invalid_argument("get");
        DataSerializer* value = Find<V>("field");
        if (!value)
            return false;
        Add({key, std::make_unique<PropertyWriter<T, V>>(*value, std::move(set), std::move(get))});
        return true;
    }

    // A field of T registered with the engine's registry, by name.
    bool AddField(std::int32_t key, std::string_view fieldName) {
        if (fieldName.empty())
            throw std::invalid_argument("fieldName");
        const Engine::TypeInfo* type = Engine::TypeRegistry::Get().Find(typeid(T));
        const Engine::FieldInfo* field = type ? type->FindField(fieldName) : nullptr;
        if (!field || field->name != fieldName) {
            serializer_.LogError(fmt::format("{} custom serializer, cannot get field {}", Name(), fieldName));
            return false;
        }
        DataSerializer* value = nullptr;
        if (!serializer_.TryGetDataSerializer(*field->type, value, false)) {
            serializer_.LogError(fmt::format("{} custom serializer, cannot get serialization methods for field of "
                                             "type {}",
                                             Name(), field->type->cppName));
            return false;
        }
        Add({key, std::make_unique<FieldWriter>(*value, *field)});
        return true;
    }

    // An array-like member of elements E through four accessors.
    template <class E>
    bool AddArrayField(std::int32_t key, typename FieldArrayWriter<T, E>::GetLength getLength,
                       typename FieldArrayWriter<T, E>::GetElement getElement,
                       typename FieldArrayWriter<T, E>::SetLength setLength,
                       typename FieldArrayWriter<T, E>::SetElement setElement) {
        DataSerializer* element = Find<E>("element");
        if (!element)
            return false;
        Add({key, std::make_unique<FieldArrayWriter<T, E>>(*element, std::move(getLength), std::move(setLength),
                                                           std::move(getElement), std::move(setElement),
                                                           serializer_.DataTypes())});
        return true;
    }

    // The members, in key order; the adder is empty afterwards.
    std::vector<MemberSerializerStruct> TakeMembers() { return std::move(members_); }

private:
    static const char* Name() { return ValueTypeOf<T>().cppName; }
    template <class V>
    DataSerializer* Find(const char* what) {
        DataSerializer* value = nullptr;
        if (serializer_.TryGetDataSerializer(ValueTypeOf<V>(), value, false))
            return value;
        serializer_.LogError(fmt::format("{} custom serializer, cannot get serialization methods for {} of type {}",
                                         Name(), what, ValueTypeOf<V>().cppName));
        return nullptr;
    }

    TaggedSerializer& serializer_;
    std::vector<MemberSerializerStruct> members_;
};

// Prepares the member writers and freezes them into a member block.
std::vector<BlockEntry> FreezeMembers(std::vector<MemberSerializerStruct>& members, ISerializerLookup& lookup);

} // namespace Mirrowen::TaggedSerialization
