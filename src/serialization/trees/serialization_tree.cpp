/*
 * Writes root scene objects and what they reach as one block of sized entries, and rebuilds them
 * from it. Writing queues the roots' hierarchies and then drains the reference provider's queue
 * until it is empty. Reading first indexes every entry without creating anything, so that
 * references can then create objects in whatever order they are met. Roots are held inactive until
 * the components are loaded and the objects stand in their scene. Both directions end the
 * reference provider's session through a local guard, on success and on an exception alike.
 */
#include "serialization/trees/serialization_tree.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "serialization/bytes/damaged_data_error.hpp"

namespace Mirrowen::TaggedSerialization {

// ---- writing

void SerializationTree::WriteRootData(SerializerOutput& output, std::span<Engine::SceneObject* const> roots) {
    output.Write7BitEncodedInt(static_cast<std::int32_t>(roots.size()));
    for (const Engine::SceneObject* root : roots)
        output.WriteInt(root->Id());
}

void SerializationTree::WriteObjects(SerializationCache& cache, IAssetDatabase* assets, ObjectRefProvider& refs,
                                     SerializerOutput& output, std::span<Engine::SceneObject* const> roots) {
    // Declared before BeginSerialize, so the session is ended even when a body throws halfway
    // through.
    struct End {
        ObjectRefProvider& refs;
        ~End() { refs.EndSerialize(); }
    } end{refs};
    WriteRootData(output, roots);
    const auto block = output.BeginSizeTrack();
    refs.BeginSerialize(cache, datas_);
    SerializeData sceneObject;
    datas_.GetSerializeData(Engine::TypeOf<Engine::SceneObject>(), sceneObject);
    for (Engine::SceneObject* root : roots)
        refs.AddRoots(root->GetTransform(), sceneObject);
    ToSerialize item;
    while (refs.TryDequeue(item)) {
        output.WriteInt(item.InstanceId);
        output.WriteInt(item.Data.TypeId);
        // The size is known only after the body is written, so its place is reserved here and
        // filled in afterwards. It lets a reader step over a body it cannot interpret: with a
        // 10-byte body the entry takes 12 + 10 = 22 bytes.
        const auto body = output.BeginSizeTrack();
        item.Data.Serializer->SetupInstanceDelegate(assets, *item.Obj, item.InstanceId, output, item.IsRoot);
        output.WriteSizeTrack(body);
    }
    output.WriteSizeTrack(block);
}

// ---- reading

std::vector<RootData> DeserializationTree::ReadRootData(SerializerInput& input) {
    const std::int32_t count = input.Read7BitEncodedInt();
    // Each id takes four bytes, so the count is checked against the remaining input before memory
    // is allocated: with 10 bytes left, 2 roots pass and 3 throw.
    if (count < 0 || count > input.Remaining() / 4)
        throw DamagedDataError("Bad root count");
    std::vector<RootData> roots(static_cast<std::size_t>(count));
    for (RootData& root : roots)
        root.RuntimeIdentifier = input.ReadInt();
    return roots;
}

void DeserializationTree::ReadHeaders(SerializerInput& input) {
    if (headers_)
        headers_->Clear();
    else
        headers_.emplace(1024);
    entries_.clear();
    EndObject block;
    // The old entries are already cleared here, so an empty block leaves nothing from an earlier
    // read.
    if (!input.BeginReadSize(block))
        return;
    while (input.StreamPosition() < block.position) {
        const std::int32_t id = input.ReadInt();
        const std::int32_t hash = input.ReadInt();
        const std::int32_t size = input.ReadInt();
        const std::int64_t body = input.StreamPosition();
        if (id == 0)
            throw DamagedDataError("Object id 0");
        // The size must stay within the block, not just within the input: for a body at 100 in a
        // block ending at 130, 30 is accepted and 31 throws. A negative size would move the
        // position backwards.
        if (size < 0 || size > block.position - body)
            throw DamagedDataError("Bad object size");
        input.SetPosition(body + size);
        // The index is taken before emplace_back, so it equals the slot the entry is about to get.
        // Entries without a deserializer are added as well, which keeps ids and slots in step.
        headers_->Add(id, static_cast<std::int32_t>(entries_.size()), false);
        ObjectDeserializeData& entry = entries_.emplace_back(body);
        DeserializeData data;
        if (datas_.TryGetDeserializeData(hash, data))
            entry.Setup(data);
        else
            Engine::Log(Engine::LogLevel::Error, fmt::format("Deserializer for {} not found, skipping object!", hash));
    }
    input.EndObject(block);
}

void DeserializationTree::LoadAllObjectsOfType(IAssetDatabase* assets, const Engine::TypeInfo& type,
                                               SerializerInput& input) {
    // The state is tested afresh at each entry, because reading one component can create later
    // ones through its references.
    for (ObjectDeserializeData& entry : entries_)
        if (!entry.WasDeserialized() && entry.GetObjectType() && entry.GetObjectType()->IsA(type))
            entry.GetObject(assets, input);
}

std::vector<Engine::SceneObject*> DeserializationTree::LoadObjects(IAssetDatabase* assets, ObjectRefProvider& refs,
                                                                   SerializerInput& input, Engine::Transform* parent) {
    const std::vector<RootData> stored = ReadRootData(input);
    ReadHeaders(input);
    refs.BeginDeserialize(*headers_, entries_, assets);
    datas_.BeginDeserialize();
    // Runs after the catch block below, so DestroyCreated still finds the list of created objects
    // before EndDeserialize is called.
    struct End {
        DeserializationTree& tree;
        ObjectRefProvider& refs;
        ~End() {
            tree.entries_.clear();
            tree.datas_.EndDeserialize();
            refs.EndDeserialize();
        }
    } end{*this, refs};

    std::vector<Engine::SceneObject*> roots(stored.size(), nullptr);
    std::vector<bool> active(stored.size(), false);
    try {
        const Engine::TypeInfo& sceneObject = Engine::TypeOf<Engine::SceneObject>();
        for (std::size_t i = 0; i < stored.size(); ++i) {
            auto* o = Engine::ObjectAs<Engine::SceneObject>(refs.ReadObject(stored[i].RuntimeIdentifier, input));
            // The slot stays null unless the object is exactly a scene object, was made by this
            // read and has no parent.
            if (!o || &o->Type() != &sceneObject || !refs.CreatedHere(o) || o->GetTransform().Parent())
                continue;
            roots[i] = o;
            // The saved state must be taken before the object is switched off. If a root is listed
            // twice and was active, the slots become true and false, as the second pass sees it
            // already off.
            active[i] = o->ActiveSelf();
            o->SetActive(false);
        }
        // Picks up the components that no reference has reached yet; entries of other kinds are
        // created only when something refers to them.
        LoadAllObjectsOfType(assets, Engine::TypeOf<Engine::Component>(), input);
        Place(roots, active, refs, parent);
    } catch (...) {
        DestroyCreated(refs);
        throw;
    }
    return roots;
}

void DeserializationTree::Place(std::vector<Engine::SceneObject*>& roots, const std::vector<bool>& active,
                                ObjectRefProvider& refs, Engine::Transform* parent) {
    if (!Engine::World::Exists())
        return;
    Engine::World& world = Engine::World::Current();
    // With a parent, stray objects go to the parent's scene rather than the active one.
    Engine::Scene* scene = parent ? parent->Owner().GetScene() : world.ActiveScene();
    auto put = [&](Engine::SceneObject& o) {
        if (o.GetScene())
            return; // placed already (a root given twice)
        if (parent)
            o.GetTransform().SetParent(parent, true);
        else if (scene)
            world.MoveToScene(o, *scene);
    };
    for (Engine::SceneObject* root : roots)
        if (root)
            put(*root);
    // Scene objects that only a component's owner reference reached stand at the scene root, as made.
    for (Engine::ObjectId id : refs.Created())
        if (auto* o = Engine::ObjectAs<Engine::SceneObject>(Engine::Object::FindById(id));
            o && !o->GetTransform().Parent() && !o->GetScene() &&
            std::find(roots.begin(), roots.end(), o) == roots.end())
            if (scene)
                world.MoveToScene(*o, *scene);
    // Applies only the first slot of a repeated root, which holds the true saved state; a later
    // slot would switch it off again.
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i] && std::find(roots.begin(), roots.begin() + static_cast<std::ptrdiff_t>(i), roots[i]) ==
                            roots.begin() + static_cast<std::ptrdiff_t>(i))
            roots[i]->SetActive(active[i]);
    // Inactive objects are passed over, since the toggle below would leave them switched on.
    for (Engine::ObjectId id : refs.Created())
        if (auto* o = Engine::ObjectAs<Engine::SceneObject>(Engine::Object::FindById(id));
            o && !o->GetTransform().Parent() && std::find(roots.begin(), roots.end(), o) == roots.end() &&
            o->ActiveSelf()) {
            // Refreshes the hierarchy's activity now that it stands in a scene.
            o->SetActive(false);
            o->SetActive(true);
        }
}

void DeserializationTree::DestroyCreated(const ObjectRefProvider& refs) {
    if (!Engine::World::Exists())
        return;
    Engine::World& world = Engine::World::Current();
    const auto& created = refs.Created();
    // Goes from newest to oldest and looks each id up again, because destroying one object may
    // already have removed others in the list. For a component the whole owner is destroyed.
    for (auto id = created.rbegin(); id != created.rend(); ++id)
        if (Engine::Object* o = Engine::Object::FindById(*id); o && !o->IsDestroyed()) {
            if (auto* c = Engine::ObjectAs<Engine::Component>(o))
                world.DestroyImmediate(c->Owner());
            else
                world.DestroyImmediate(*o);
        }
}

} // namespace Mirrowen::TaggedSerialization
