// References to engine objects inside bodies and field blocks, and the queue of objects that a tree write pass
// still has to write. A reference is the int32 instance id that the target had when written, or -1 for none (an
// empty or destroyed reference, or a do-not-save target). While a tree is read, an id resolves to the object
// created for the entry of that id in the same block, created on first reach.
//
// One provider serves every Ref<T> field of the tagged serializer, so that tree and field references share one
// queue. Write and read passes are run by the tree writer and reader; outside a pass a reference is written as its
// id and read as none.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_set>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "serialization/containers/int_dictionary.hpp"
#include "serialization/containers/non_zero_tables.hpp"
#include "serialization/objects/tagged_serializer.hpp"
#include "serialization/trees/read_id_set.hpp"
#include "serialization/trees/serialization_datas.hpp"

namespace Mirrowen::TaggedSerialization {

// One queued object of a write pass.
struct ToSerialize {
    Engine::Object* Obj = nullptr;
    std::int32_t InstanceId = 0;
    // Reached through the hierarchy of a root rather than only through a field.
    bool IsRoot = false;
    SerializeData Data;
};

// The ids already queued in the current write pass; kept by its owner across passes and emptied at the end of each.
class SerializationCache {
public:
    explicit SerializationCache(std::int32_t capacity,
                                SerializerContainers::Allocator allocator = SerializerContainers::Allocator::Persistent)
        : ToBeSerialized(capacity, allocator) {}
    void Dispose() { ToBeSerialized.Dispose(); }
    SerializerContainers::NonZeroIntSet ToBeSerialized;
};

// One entry of the block being read.
class ObjectDeserializeData {
public:
    explicit ObjectDeserializeData(std::int64_t position) : position_(position) {}
    void Setup(DeserializeData data) { data_ = data; }
    const Engine::TypeInfo* GetObjectType() const { return data_.Type; }
    // The entry's object, created on the first call; none while its own creation is under way, or when it failed.
    Engine::Object* GetObject(IAssetDatabase* assets, SerializerInput& input);
    bool WasDeserialized() const { return wasDeserialized_; }

private:
    std::int64_t position_;
    bool wasDeserialized_ = false;
    Engine::Object* deserialized_ = nullptr;
    DeserializeData data_;
};

class ObjectRefProvider final : public ISerializationProvider {
public:
    ObjectRefProvider() = default;

    // A serializer for Ref<T> of any engine type not marked Ignored; none without the object-reference code.
    std::unique_ptr<DataSerializer> TryGet(TaggedSerializer& serializer, const ValueType& type) override;

    // ---- writing
    void BeginSerialize(SerializationCache& cache, SerializationDatas& datas);
    // Queues a scene object, its transform, its subtree and its components, skipping do-not-save objects.
    void AddRoots(Engine::Transform& transform, const SerializeData& sceneObjectData);
    void PushNew(const ToSerialize& item) { queue_.push_back(item); }
    bool TryDequeue(ToSerialize& item);
    void EndSerialize();
    // The reference form of a target: -1 for none, else its id, queueing it when it is new to the pass.
    void WriteReference(const Engine::Object* target, SerializerOutput& output);

    // ---- reading
    void BeginDeserialize(SerializerContainers::IntDictionary<std::int32_t>& headers,
                          std::vector<ObjectDeserializeData>& entries, IAssetDatabase* assets);
    void EndDeserialize();
    // The object of the entry with this id, created when first reached; none when the block has no such entry.
    Engine::Object* ReadObject(std::int32_t instanceId, SerializerInput& input);
    // Reads a reference.
    Engine::Object* ReadReference(SerializerInput& input);
    bool Reading() const { return entries_ != nullptr; }

    // Objects made by the current read: only these may be placed, parented or given components, so that hostile
    // bytes cannot reach into live objects that the asset database hands out.
    void NoteCreated(Engine::Object& object);
    bool CreatedHere(const Engine::Object* object) const { return object && created_.contains(object->Id()); }
    // In creation order; the reader removes them all again when a read fails.
    const std::vector<Engine::ObjectId>& Created() const { return createdOrder_; }

    DataType Code() const { return dataType_; }

private:
    bool Queue(Engine::Object& object, bool isRoot);

    DataType dataType_ = DataTypeNone;
    // Write pass.
    SerializationCache* cache_ = nullptr;
    SerializationDatas* datas_ = nullptr;
    std::deque<ToSerialize> queue_;
    std::vector<Engine::Component*> components_;
    // Read pass.
    SerializerContainers::IntDictionary<std::int32_t>* headers_ = nullptr;
    std::vector<ObjectDeserializeData>* entries_ = nullptr;
    IAssetDatabase* assets_ = nullptr;
    ReadIdSet created_;
    std::vector<Engine::ObjectId> createdOrder_;
};

// The reference serializer of one Ref<T> type: reads only targets that are a T.
class ObjectReferenceSerializer final : public DataSerializer {
public:
    ObjectReferenceSerializer(ObjectRefProvider& provider, const Engine::TypeInfo* target)
        : provider_(provider), target_(target) {}
    DataType GetDataType() const override { return provider_.Code(); }
    void Write(const void* slot, SerializerOutput& output, void* context) override;
    void Read(void* slot, SerializerInput& input, void* context) override;

protected:
    bool TryInitialize(ISerializerLookup&) override { return provider_.Code() != DataTypeNone; }

private:
    ObjectRefProvider& provider_;
    const Engine::TypeInfo* target_;
};

} // namespace Mirrowen::TaggedSerialization
