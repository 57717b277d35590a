/*
 * Stores references between engine objects as instance ids and gathers the objects a save has to
 * write. In a save, BeginSerialize comes first, AddRoots queues a hierarchy, and WriteReference
 * queues further objects as fields reach them, so the queue can grow while TryDequeue drains it.
 * In a load, BeginDeserialize supplies the header table, which turns an id into the index of an
 * entry, and the entry creates its object on the first request.
 */
#include "serialization/trees/object_ref_provider.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "serialization/bytes/damaged_data_error.hpp"

namespace Mirrowen::TaggedSerialization {

namespace {
// Objects reached from objects being created: one level per hierarchy step and per reference chain. Bounded so that
// hostile chains cannot exhaust the stack.
constexpr int MaxObjectDepth = 1024;
thread_local int objectDepth = 0;

struct ObjectDepth {
    ObjectDepth() {
        // Level 1024 still passes and level 1025 throws. A constructor that throws gets no
        // destructor call, so the count is taken back here by hand.
        if (++objectDepth > MaxObjectDepth) {
            --objectDepth;
            throw DamagedDataError("Objects reach each other too deep");
        }
    }
    ~ObjectDepth() { --objectDepth; }
    ObjectDepth(const ObjectDepth&) = delete;
    ObjectDepth& operator=(const ObjectDepth&) = delete;
};

// A scene object's hide flags cover its components, its transform among them: a do-not-save object is left out
// whole, and a reference to any part of it is none.
bool Writable(const Engine::Object* object) {
    if (!object || object->IsDestroyPending() || object->IsDontSave())
        return false;
    // The registry's own chain of bases, not a dynamic cast: this runs for every reference a save writes.
    if (!object->Type().IsA<Engine::Component>())
        return true;
    const auto* component = static_cast<const Engine::Component*>(object);
    return !component->Owner().IsDontSave();
}
} // namespace

// ---- entries

Engine::Object* ObjectDeserializeData::GetObject(IAssetDatabase* assets, SerializerInput& input) {
    if (wasDeserialized_)
        return deserialized_;
    // Set before the creation starts, so that objects referring to each other in a circle end: the
    // inner request gets what deserialized_ holds by then. An entry that yielded nothing is not
    // tried again either.
    wasDeserialized_ = true;
    if (!data_.Serializer)
        return nullptr;
    ObjectDepth depth;
    // The caller may be in the middle of another object's fields, so its position is put back once
    // this entry has been read.
    const std::int64_t back = input.StreamPosition();
    input.SetPosition(position_);
    data_.Serializer->GetInstanceDelegate(assets, input, deserialized_);
    input.SetPosition(back);
    return deserialized_;
}

// ---- the provider

std::unique_ptr<DataSerializer> ObjectRefProvider::TryGet(TaggedSerializer& serializer, const ValueType& type) {
    if (type.kind != ValueKind::Ref)
        return nullptr;
    const Engine::TypeInfo* target = type.target ? type.target() : nullptr;
    if (target && (target->Marks() & Engine::TypeMarks::Ignored))
        return nullptr;
    const auto* logic = serializer.DataTypes().TryGet<ObjectReferenceTypeLogic>();
    dataType_ = logic ? logic->Value() : DataTypeNone;
    // The serializer keeps a reference to this provider, which must outlive it. A null target
    // means that any object type is accepted on reading.
    return std::make_unique<ObjectReferenceSerializer>(*this, target);
}

void ObjectRefProvider::BeginSerialize(SerializationCache& cache, SerializationDatas& datas) {
    cache_ = &cache;
    datas_ = &datas;
    queue_.clear();
}

bool ObjectRefProvider::Queue(Engine::Object& object, bool isRoot) {
    SerializeData data;
    if (!datas_->GetSerializeData(object.Type(), data))
        return false;
    queue_.push_back({&object, object.Id(), isRoot, data});
    return true;
}

// Queues depth first: for a parent with one child, the parent and its transform, then the child
// with all its components, then the parent's other components. An object that is not writable ends
// the walk there, so its children are left out too.
void ObjectRefProvider::AddRoots(Engine::Transform& transform, const SerializeData& sceneObjectData) {
    Engine::SceneObject& object = transform.Owner();
    if (!Writable(&object))
        return;
    // Ids are marked as they are queued, so a reference met later in a field does not queue a root
    // a second time.
    cache_->ToBeSerialized.Insert(object.Id());
    queue_.push_back({&object, object.Id(), true, sceneObjectData});
    cache_->ToBeSerialized.Insert(transform.Id());
    if (!Queue(transform, true))
        Engine::Log(Engine::LogLevel::Error, fmt::format("Cannot serialize {}", Engine::Describe(&transform)),
                    &transform);
    for (Engine::Transform* child : transform.Children())
        AddRoots(*child, sceneObjectData);
    // Copied first: the walk below may not see the list change under it.
    components_.assign(object.Components().begin(), object.Components().end());
    const std::vector<Engine::Component*> components = components_;
    // Starts at 1 because the transform, expected as the first component, was queued above.
    for (std::size_t i = 1; i < components.size(); ++i) {
        Engine::Component* c = components[i];
        if (!Writable(c))
            continue;
        cache_->ToBeSerialized.Insert(c->Id());
        if (!Queue(*c, true))
            Engine::Log(Engine::LogLevel::Error, fmt::format("Cannot serialize {}", Engine::Describe(c)), c);
    }
}

bool ObjectRefProvider::TryDequeue(ToSerialize& item) {
    if (queue_.empty())
        return false;
    item = queue_.front();
    queue_.pop_front();
    return true;
}

void ObjectRefProvider::EndSerialize() {
    if (cache_)
        cache_->ToBeSerialized.Clear();
    queue_.clear();
    cache_ = nullptr;
}

// Writes the id every time but queues the target only when its id is new to the set: an object
// held by three fields has its id written three times and is queued once. Outside a save only the
// id is written.
void ObjectRefProvider::WriteReference(const Engine::Object* target, SerializerOutput& output) {
    if (!Writable(target))
        return output.WriteNull();
    output.WriteInt(target->Id());
    if (!cache_ || !datas_ || !cache_->ToBeSerialized.Insert(target->Id()))
        return;
    Queue(const_cast<Engine::Object&>(*target), false);
}

void ObjectRefProvider::BeginDeserialize(SerializerContainers::IntDictionary<std::int32_t>& headers,
                                         std::vector<ObjectDeserializeData>& entries, IAssetDatabase* assets) {
    headers_ = &headers;
    entries_ = &entries;
    assets_ = assets;
    // Cleared at the start of a load rather than in EndDeserialize, so the record of created
    // objects remains after the load ends.
    created_.clear();
    createdOrder_.clear();
}

void ObjectRefProvider::EndDeserialize() {
    headers_ = nullptr;
    entries_ = nullptr;
    assets_ = nullptr;
}

Engine::Object* ObjectRefProvider::ReadObject(std::int32_t instanceId, SerializerInput& input) {
    std::int32_t index = 0;
    if (!entries_ || !headers_->TryGetValue(instanceId, index))
        return nullptr;
    // The entry works in place and may come back here for other objects, so the vector must not be
    // resized while objects are being created.
    return (*entries_)[static_cast<std::size_t>(index)].GetObject(assets_, input);
}

Engine::Object* ObjectRefProvider::ReadReference(SerializerInput& input) {
    const std::int32_t id = input.ReadInt();
    return id == -1 || id == 0 ? nullptr : ReadObject(id, input);
}

void ObjectRefProvider::NoteCreated(Engine::Object& object) {
    // The set filters repeats, so the list keeps each id once, in the order first noted.
    if (created_.insert(object.Id()))
        createdOrder_.push_back(object.Id());
}

// ---- references in field blocks

void ObjectReferenceSerializer::Write(const void* slot, SerializerOutput& output, void*) {
    provider_.WriteReference(static_cast<const Engine::RefBase*>(slot)->Live(), output);
}

void ObjectReferenceSerializer::Read(void* slot, SerializerInput& input, void*) {
    auto& ref = *static_cast<Engine::RefBase*>(slot);
    Engine::Object* target = provider_.ReadReference(input);
    // An object of the wrong type has already been created by now; only this reference to it is
    // left empty.
    if (target && target_ && !target->Type().IsA(*target_))
        target = nullptr;
    ref = target ? Engine::RefBase(target) : Engine::RefBase();
}

} // namespace Mirrowen::TaggedSerialization
