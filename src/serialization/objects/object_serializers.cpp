/*
 * Stores registered structs and classes held by pointer as a size followed by a field block, and
 * reads them back. Preparation runs first: TryInitialize has GetFields collect one entry per
 * usable field and builds a FieldsSerializer from them, which Write and Read then drive. Reading
 * counts its nesting per thread in readDepth, across classes and structs alike, while writing
 * counts per class serializer in stack_, so runaway recursion ends in an exception in both
 * directions.
 */
#include "serialization/objects/object_serializers.hpp"

#include <fmt/format.h>

#include <cstddef>
#include <new>

#include "serialization/bytes/string_extensions.hpp"
#include "serialization/objects/tagged_serializer.hpp"

namespace Mirrowen::TaggedSerialization {

namespace {
thread_local int readDepth = 0;
} // namespace

// Depth 256 still passes and 257 throws. A constructor that throws gets no destructor call, so the
// count is taken back by hand first; otherwise the thread would keep one level too many for all
// later reads.
ReadNestingGuard::ReadNestingGuard() {
    if (++readDepth > MaxDepth) {
        --readDepth;
        throw DamagedDataError("Objects nested too deep");
    }
}

ReadNestingGuard::~ReadNestingGuard() {
    --readDepth;
}

std::vector<BlockEntry> GetFields(const Engine::TypeInfo& type, TaggedSerializer& serializer, const void* layout) {
    const ISerializationPolicy& policy = serializer.SerializationPolicy();
    std::vector<BlockEntry> entries;
    entries.reserve(32);
    for (const Engine::FieldInfo* field : type.Fields()) {
        if (!policy.ShouldSerialize(*field))
            continue;
        // Looking up a field's serializer also prepares it, which can lead back into GetFields for
        // the field's own type. A field that no provider serves is dropped here and does not fail
        // the whole type.
        DataSerializer* value = nullptr;
        if (!serializer.TryGetDataSerializer(*field->type, value, true))
            continue;
        BlockEntry& e = entries.emplace_back();
        // The stored key depends only on the name, so renaming a field changes its key; the hashes
        // of former names below let older data still find it.
        e.key = StringExtensions::GetInt32Hash(std::string_view(field->name));
        e.dataType = value->GetDataType();
        for (const std::string& former : policy.GetAlternateNames(*field))
            e.alternateKeys.push_back(StringExtensions::GetInt32Hash(std::string_view(former)));
        e.serializer = value;
        e.address = field->address;
        e.written = field->written;
        // Only fields declared by this very type get an offset, measured as the distance from the
        // start of the instance to the field. Inherited fields, and all fields when no layout is
        // given, keep only the address function.
        if (layout && field->declaringType == &type) {
            auto* base = const_cast<void*>(layout);
            e.offset = static_cast<std::byte*>(field->address(base)) - static_cast<std::byte*>(base);
        }
        e.owner = field->declaringType ? field->declaringType->FullName() : type.FullName();
        e.name = field->name;
    }
    return entries;
}

// ---- classes

ClassDataSerializer::ClassDataSerializer(const ValueType& slotType, const Engine::TypeInfo& type, DataType objectCode,
                                         TaggedSerializer& serializer)
    : slotType_(slotType), type_(type), serializer_(serializer), dataType_(objectCode) {
    if (slotType.kind != ValueKind::Object)
        throw std::invalid_argument("type");
}

// The entries come from serializer_, since GetFields needs its policy. No layout is passed, so
// class fields are reached through their address functions.
bool ClassDataSerializer::TryInitialize(ISerializerLookup&) {
    fieldsSerializer_ = FieldsSerializer(GetFields(type_, serializer_), serializer_.DataTypes());
    return true;
}

void ClassDataSerializer::Write(const void* slot, SerializerOutput& output, void* context) {
    auto* at = const_cast<void*>(slot);
    if (!slotType_.has(at))
        return output.WriteNull();
    // Created before the count goes up, so its destructor balances the increment on every way out,
    // including the throw just below. The write that brings the count to 32 is the one that fails.
    struct Counted {
        std::atomic<int>& stack;
        ~Counted() { --stack; }
    } counted{stack_};
    if (++stack_ >= MaxStack)
        throw CircularReferenceError("The system does not support circular references!");
    const auto tracker = output.BeginSizeTrack();
    fieldsSerializer_.Write(slotType_.element_at(at, 0), output, context);
    output.WriteSizeTrack(tracker);
}

void ClassDataSerializer::Read(void* slot, SerializerInput& input, void* context) {
    EndObject end;
    // An absent instance empties the slot and returns before the guard, so it costs no nesting
    // level.
    if (!input.BeginReadSize(end))
        return slotType_.reset(slot);
    ReadNestingGuard guard;
    // An existing instance is kept, so fields missing from the block hold on to their present
    // values.
    if (!slotType_.has(slot))
        slotType_.emplace(slot);
    fieldsSerializer_.Read(slotType_.element_at(slot, 0), input, context);
    input.EndObject(end);
}

// ---- structs

StructDataSerializer::StructDataSerializer(const Engine::TypeInfo& type, DataType objectCode,
                                           TaggedSerializer& serializer)
    : type_(type), serializer_(serializer), dataType_(objectCode) {}

namespace {

// A default instance of a struct, made only to measure where its fields lie.
class LayoutProbe {
public:
    explicit LayoutProbe(const ValueType* value) {
        if (!value || !value->construct || !value->destroy || value->size == 0)
            return;
        storage_ = ::operator new(value->size, std::align_val_t(value->align));
        // A default constructor that throws does not make the struct unusable: the storage is
        // freed, Instance gives null, and the fields simply go without offsets.
        try {
            value->construct(storage_);
        } catch (...) {
            ::operator delete(storage_, std::align_val_t(value->align));
            storage_ = nullptr;
            return;
        }
        // Set last, as the mark that storage_ holds a constructed object; the destructor and
        // Instance both go by it.
        value_ = value;
    }
    ~LayoutProbe() {
        if (!value_)
            return;
        value_->destroy(storage_);
        ::operator delete(storage_, std::align_val_t(value_->align));
    }
    LayoutProbe(const LayoutProbe&) = delete;
    LayoutProbe& operator=(const LayoutProbe&) = delete;
    const void* Instance() const { return value_ ? storage_ : nullptr; }

private:
    const ValueType* value_ = nullptr;
    void* storage_ = nullptr;
};

} // namespace

bool StructDataSerializer::TryInitialize(ISerializerLookup&) {
    // A struct is held by value, so every instance has the layout of a default one.
    const LayoutProbe probe(type_.Value());
    fieldsSerializer_ = FieldsSerializer(GetFields(type_, serializer_, probe.Instance()), serializer_.DataTypes());
    return true;
}

void StructDataSerializer::Write(const void* value, SerializerOutput& output, void* context) {
    const auto tracker = output.BeginSizeTrack();
    fieldsSerializer_.Write(value, output, context);
    output.WriteSizeTrack(tracker);
}

void StructDataSerializer::Read(void* value, SerializerInput& input, void* context) {
    EndObject end;
    if (!input.BeginReadSize(end))
        return;
    ReadNestingGuard guard;
    fieldsSerializer_.Read(value, input, context);
    input.EndObject(end);
}

} // namespace Mirrowen::TaggedSerialization
