// The serializers of registered structs and plain classes: a size field, then the field block of the registered
// stored fields (base fields included).
//
//   size         int32, the bytes of the block after it; -1 for an absent class instance (nothing follows)
//   field block  keyed by the name hashes of the fields (see FieldsSerializer)
//
// A struct is held by value and never written absent; reading an absent one leaves it as it was. A class is held by
// std::unique_ptr: absent is an empty pointer, and reading into an empty pointer makes a new default instance. An
// instance already there is filled in place. Bytes of a block beyond what the reader consumed are passed over.
#pragma once

#include <atomic>

#include "engine/reflect/type_info.hpp"
#include "serialization/objects/fields_serializer.hpp"

namespace Mirrowen::TaggedSerialization {

class TaggedSerializer;

// The field block entries of a registered type, in key order: every stored field that the policy takes and that
// some provider serves; the others are left out without a message. Given an instance whose layout every object
// written and read shares, the type's own fields get their offsets from it.
std::vector<BlockEntry> GetFields(const Engine::TypeInfo& type, TaggedSerializer& serializer,
                                  const void* layout = nullptr);

// Bounds the nesting of object blocks while reading, so that hostile bytes cannot exhaust the stack.
class ReadNestingGuard {
public:
    static constexpr int MaxDepth = 256;
    ReadNestingGuard();
    ~ReadNestingGuard();
    ReadNestingGuard(const ReadNestingGuard&) = delete;
    ReadNestingGuard& operator=(const ReadNestingGuard&) = delete;
};

class ClassDataSerializer final : public DataSerializer {
public:
    // Nested writes of one class beyond this fail with CircularReferenceError.
    static constexpr int MaxStack = 32;

    // slotType is the std::unique_ptr that holds instances of type.
    ClassDataSerializer(const ValueType& slotType, const Engine::TypeInfo& type, DataType objectCode,
                        TaggedSerializer& serializer);
    DataType GetDataType() const override { return dataType_; }
    void Write(const void* slot, SerializerOutput& output, void* context) override;
    void Read(void* slot, SerializerInput& input, void* context) override;

protected:
    bool TryInitialize(ISerializerLookup& lookup) override;

private:
    const ValueType& slotType_;
    const Engine::TypeInfo& type_;
    TaggedSerializer& serializer_;
    FieldsSerializer fieldsSerializer_;
    DataType dataType_;
    std::atomic<int> stack_{0}; // writes of this class in progress, on all threads
};

class StructDataSerializer final : public DataSerializer {
public:
    StructDataSerializer(const Engine::TypeInfo& type, DataType objectCode, TaggedSerializer& serializer);
    DataType GetDataType() const override { return dataType_; }
    void Write(const void* value, SerializerOutput& output, void* context) override;
    void Read(void* value, SerializerInput& input, void* context) override;

protected:
    bool TryInitialize(ISerializerLookup& lookup) override;

private:
    const Engine::TypeInfo& type_;
    TaggedSerializer& serializer_;
    DataType dataType_;
    FieldsSerializer fieldsSerializer_;
};

} // namespace Mirrowen::TaggedSerialization
