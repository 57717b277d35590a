/*
 * Turns single engine objects into bytes and back, with one ObjectSerializer per kind of object
 * and providers that pick it by type. SetupInstanceDelegate writes an entry and
 * GetInstanceDelegate reads the fields in the same order, so the two must change together.
 * References tie the entries together: writing one can queue its target, and reading one can make
 * its target on the spot, so reads nest through the shared ObjectRefProvider. ComponentProvider
 * also tracks, for the span of one read, which components have been made, and BeginDeserialize and
 * EndDeserialize bound that span.
 */
#include "serialization/trees/scene_object_serializers.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/made_together.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/data_asset.hpp"
#include "serialization/bytes/damaged_data_error.hpp"
#include "serialization/objects/object_serializers.hpp"
#include "serialization/objects/tagged_serializer.hpp"

namespace Mirrowen::TaggedSerialization {

// The list is built on the first call, so static initialisers in other source files can add to it
// in whatever order they run. ComponentProvider::Initialize goes through it once, so a factory
// added after that has no effect on that provider.
std::vector<CustomObjectSerializerFactory>& CustomObjectSerializerRegistrations() {
    static std::vector<CustomObjectSerializerFactory> registrations;
    return registrations;
}

// Walks the type and its bases, since a requirement declared on a base holds for the derived type
// too. Transform does not count, as a scene object has its transform without asking for it.
// TakeComponent uses the answer to mark owners that may hold components which no entry has claimed
// yet.
bool TypeRequiresComponents(const Engine::TypeInfo& type) {
    const Engine::TypeInfo& transform = Engine::TypeOf<Engine::Transform>();
    for (const Engine::TypeInfo* t = &type; t; t = t->Base())
        for (const Engine::TypeInfo* required : t->RequiredComponents())
            if (required != &transform)
                return true;
    return false;
}

// The short form for an object that is not a root of the pass. The 1 stands where the full form
// has its flags byte, and the readers branch on that byte. Without an asset database the id is 0,
// which ReadLocalAsset turns into none.
void WriteReferenceForm(IAssetDatabase* assets, const Engine::Object& object, SerializerOutput& output) {
    output.WriteByte(1);
    output.WriteInt(assets ? assets->GetUniqueIdForAsset(object.Id()) : 0);
}

// The id is read even when there is no asset database, so the input moves past it either way.
Engine::Object* ReadLocalAsset(IAssetDatabase* assets, SerializerInput& input) {
    const std::int32_t id = input.ReadInt();
    return assets && id != 0 ? assets->GetLocalAsset(id) : nullptr;
}

namespace {

// Called from the serializers' constructors, so a set-up without object references fails when a
// serializer is made and not halfway through a pass. The returned reference is kept by the
// serializers, so the provider has to outlive them.
ObjectRefProvider& References(TaggedSerializer& serializer, std::string_view forType) {
    auto* refs = serializer.TryGetProvider<ObjectRefProvider>();
    if (!refs || refs->Code() == DataTypeNone) {
        // The code is taken when the first reference serializer is made; make one to find out.
        DataSerializer* probe = nullptr;
        serializer.TryGetDataSerializer(ValueTypeOf<Engine::Ref<Engine::SceneObject>>(), probe);
        if (!refs || refs->Code() == DataTypeNone)
            throw std::logic_error(fmt::format("No reference serializer for {}", forType));
    }
    return *refs;
}

void RunBefore(Engine::Object& object) {
    if (auto* callbacks = Engine::ObjectAs<ISerializationCallbacks>(&object))
        callbacks->BeforeSerialize();
}

void RunAfter(Engine::Object& object) {
    if (auto* callbacks = Engine::ObjectAs<ISerializationCallbacks>(&object))
        callbacks->AfterDeserialize();
}

// Keeps only the database id, for types whose contents are not written. There is no flags byte
// here, and roots get the same form as other objects, so reading starts directly with the id.
class LocalAssetSerializer final : public ObjectSerializer {
public:
    void GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) override {
        result = ReadLocalAsset(assets, input);
    }
    void SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t, SerializerOutput& output,
                               bool) override {
        output.WriteInt(assets ? assets->GetUniqueIdForAsset(object.Id()) : 0);
    }
};

class SceneObjectSerializer final : public ObjectSerializer {
public:
    explicit SceneObjectSerializer(TaggedSerializer& serializer) : refs_(References(serializer, "SceneObject")) {}

    void SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t, SerializerOutput& output,
                               bool isRoot) override {
        // Everything below is written only for roots; other objects are left to the asset
        // database.
        if (!isRoot)
            return WriteReferenceForm(assets, object, output);
        auto& o = static_cast<Engine::SceneObject&>(object);
        std::uint8_t flags = SceneObjectFlags::None;
        // Values equal to the default cost no bytes beyond the flags byte. The reader leaves them
        // as a new object has them, so a different default in the engine would change what
        // existing data loads as.
        if (o.Tag() != "Untagged")
            flags |= SceneObjectFlags::HaveTag;
        if (!o.ActiveSelf())
            flags |= SceneObjectFlags::IsInactive;
        if (o.HideFlags() != 0)
            flags |= SceneObjectFlags::HaveHideFlags;
        if (o.IsStatic())
            flags |= SceneObjectFlags::IsStatic;
        output.WriteByte(flags);
        output.WriteString(std::string_view(o.Name()));
        output.WriteByte(static_cast<std::uint8_t>(o.Layer()));
        if (flags & SceneObjectFlags::HaveTag)
            output.WriteString(std::string_view(o.Tag()));
        if (flags & SceneObjectFlags::HaveHideFlags)
            output.WriteInt(static_cast<std::int32_t>(o.HideFlags()));
        // Besides writing the id, this queues the transform if it is new to the pass, and the
        // transform in turn references its children.
        refs_.WriteReference(&o.GetTransform(), output);
    }

    void GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) override {
        const std::uint8_t flags = input.ReadByte();
        if (flags & SceneObjectFlags::HaveUniqueId) {
            result = ReadLocalAsset(assets, input);
            return;
        }
        // Made outside any scene: nothing runs until the reader places the finished tree. It lies beside the
        // objects and components read before and after it.
        Engine::SceneObject* o;
        {
            std::optional<std::string> name = input.ReadString();
            const Engine::MadeTogether together;
            o = new Engine::SceneObject(name ? std::move(*name) : std::string());
        }
        // Has to come before the transform reference at the end: the transform's entry accepts its
        // owner only if CreatedHere knows it.
        refs_.NoteCreated(*o);
        // Set before the rest is read, because the reference at the end can lead to the
        // transform's entry, which reads a reference back to this object.
        result = o;
        o->SetLayer(input.ReadByte());
        if (flags & SceneObjectFlags::HaveTag)
            o->SetTag(input.ReadString().value_or(""));
        if (flags & SceneObjectFlags::HaveHideFlags)
            o->SetHideFlags(static_cast<std::uint32_t>(input.ReadInt()));
        if (flags & SceneObjectFlags::IsInactive)
            o->SetActive(false);
        if (flags & SceneObjectFlags::IsStatic)
            o->SetStatic(true);
        // Read for its effect, so the result is dropped: it makes the reader fill in the transform
        // and, through it, the children. When the transform's entry was reached first, it is
        // already under way and goes on after this returns.
        refs_.ReadReference(input);
    }

private:
    ObjectRefProvider& refs_;
};

class TransformSerializer final : public ObjectSerializer {
public:
    explicit TransformSerializer(TaggedSerializer& serializer) : refs_(References(serializer, "Transform")) {}

    void SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t, SerializerOutput& output,
                               bool isRoot) override {
        if (!isRoot)
            return WriteReferenceForm(assets, object, output);
        auto& t = static_cast<Engine::Transform&>(object);
        const Engine::Vec3 s = t.LocalScale(), p = t.LocalPosition();
        Engine::Vec3 r = t.LocalEulerAngles();
        // Brings angles just below a full turn, and negative ones, to a form that the test for
        // zero below can use. An angle of 359.995 becomes about -0.005 and is then left out as
        // zero, while -90 becomes 270. An angle of -0.003 stays as it is.
        for (int i = 0; i < 3; ++i)
            if (r[i] < -0.005729578f)
                r[i] += 360;
            else if (r[i] > 359.99426f)
                r[i] -= 360;
        std::uint8_t flags = TransformFlags::None;
        const std::uint8_t scaleBits[3] = {TransformFlags::ScaleX, TransformFlags::ScaleY, TransformFlags::ScaleZ};
        const std::uint8_t rotationBits[3] = {TransformFlags::RotationX, TransformFlags::RotationY,
                                              TransformFlags::RotationZ};
        // Only parts that differ from the default by more than 0.01 are written. A scale of 1.005
        // is left out and reads back as exactly 1, while 1.02 is written.
        for (int i = 0; i < 3; ++i) {
            if (std::abs(s[i] - 1) > 0.01f)
                flags |= scaleBits[i];
            if (std::abs(r[i]) > 0.01f)
                flags |= rotationBits[i];
        }
        if (std::abs(p.z) > 0.01f)
            flags |= TransformFlags::PositionZ;
        output.WriteByte(flags);
        refs_.WriteReference(&t.Owner(), output);
        // The count covers all children, including those for which WriteReference writes -1, so it
        // matches the number of ids that follow. The ids are in sibling order, and the reader
        // attaches children in that order.
        output.Write7BitEncodedInt(t.ChildCount());
        for (Engine::Transform* child : t.Children())
            refs_.WriteReference(child, output);
        output.WriteFloat(p.x);
        output.WriteFloat(p.y);
        if (flags & TransformFlags::PositionZ)
            output.WriteFloat(p.z);
        for (int i = 0; i < 3; ++i)
            if (flags & scaleBits[i])
                output.WriteFloat(s[i]);
        for (int i = 0; i < 3; ++i)
            if (flags & rotationBits[i])
                output.WriteFloat(r[i]);
    }

    void GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) override {
        const std::uint8_t flags = input.ReadByte();
        if (flags & TransformFlags::IsReference) {
            result = ReadLocalAsset(assets, input);
            return;
        }
        // Reading the owner's reference makes the scene object if its entry has not been reached
        // yet. Without an owner made by this read, the result is left unset and nothing is
        // changed.
        auto* owner = Engine::ObjectAs<Engine::SceneObject>(refs_.ReadReference(input));
        if (!owner || !refs_.CreatedHere(owner))
            return;
        Engine::Transform& t = owner->GetTransform();
        result = &t;
        const std::int32_t children = input.Read7BitEncodedInt();
        // A reference takes four bytes, so the bytes left bound the count: with 100 bytes left, 26
        // children are refused before the loop starts.
        if (children < 0 || children > input.Remaining() / 4)
            throw DamagedDataError("Bad child count");
        // The transforms whose children are being read: this one and, above it, its parents-to-be.
        reading_.push_back(&t);
        // Pops in a destructor, so the list is also restored when a nested read throws. The
        // serializer outlives the read, and a leftover entry would make a later read compare
        // against a stale pointer.
        struct Done {
            std::vector<const Engine::Transform*>& reading;
            ~Done() { reading.pop_back(); }
        } done{reading_};
        for (std::int32_t i = 0; i < children; ++i) {
            // A child not reached before is made here, and its own children within it, so this
            // function calls itself through the provider. That nesting is why the list of open
            // transforms is a member and not a local.
            auto* child = Engine::ObjectAs<Engine::Transform>(refs_.ReadReference(input));
            if (!child)
                continue;
            // A hierarchy that holds itself is no hierarchy: loading what can be of it would leave a room half-built.
            if (std::find(reading_.begin(), reading_.end(), child) != reading_.end() || t.IsChildOf(child))
                throw DamagedDataError("A transform names itself or one above it as its child");
            if (refs_.CreatedHere(&child->Owner())) // only parts of this read
                child->SetParent(&t, true);
        }
        Engine::Vec3 p;
        p.x = input.ReadFloat();
        p.y = input.ReadFloat();
        if (flags & TransformFlags::PositionZ)
            p.z = input.ReadFloat();
        Engine::Vec3 s = Engine::Vec3::One(), r;
        const std::uint8_t scaleBits[3] = {TransformFlags::ScaleX, TransformFlags::ScaleY, TransformFlags::ScaleZ};
        const std::uint8_t rotationBits[3] = {TransformFlags::RotationX, TransformFlags::RotationY,
                                              TransformFlags::RotationZ};
        for (int i = 0; i < 3; ++i)
            if (flags & scaleBits[i])
                s[i] = input.ReadFloat();
        for (int i = 0; i < 3; ++i)
            if (flags & rotationBits[i])
                r[i] = input.ReadFloat();
        // Set after the loop, so the children are attached while this transform still has the
        // placement it was made with.
        t.SetLocalPosition(p);
        t.SetLocalScale(s);
        t.SetLocalEulerAngles(r);
    }

private:
    ObjectRefProvider& refs_;
    std::vector<const Engine::Transform*> reading_;
};

// The general form for components without a serializer of their own: flags, owner, then the fields
// that GetFields picks for the type. One instance serves one type, and the field list is fixed
// when it is made.
class ComponentFieldsSerializer final : public ObjectSerializer {
public:
    ComponentFieldsSerializer(ComponentProvider& provider, const Engine::TypeInfo& type, TaggedSerializer& serializer)
        : provider_(provider),
          type_(type),
          refs_(References(serializer, type.FullName())),
          fields_(GetFields(type, serializer), serializer.DataTypes()) {}

    void SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t, SerializerOutput& output,
                               bool isRoot) override {
        if (!isRoot)
            return WriteReferenceForm(assets, object, output);
        auto& c = static_cast<Engine::Component&>(object);
        std::uint8_t flags = ComponentSerializationFlags::None;
        if (const auto* b = Engine::ComponentAs<Engine::Behaviour>(&c); b && !b->Enabled())
            flags |= ComponentSerializationFlags::IsDisabled;
        // Runs before the fields are written, so values that the callback prepares are the ones
        // that go out.
        RunBefore(c);
        output.WriteByte(flags);
        refs_.WriteReference(&c.Owner(), output);
        fields_.Write(static_cast<Engine::Object*>(&c), output, nullptr);
    }

    void GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) override {
        const std::uint8_t flags = input.ReadByte();
        if (flags & ComponentSerializationFlags::IsReference) {
            result = ReadLocalAsset(assets, input);
            return;
        }
        // The owner comes first in the entry because a component can only be made on a scene
        // object.
        auto* owner = Engine::ObjectAs<Engine::SceneObject>(refs_.ReadReference(input));
        if (!owner || !refs_.CreatedHere(owner))
            return;
        Engine::Component* c = provider_.TakeComponent(*owner, type_);
        if (!c)
            return;
        // Set before the fields are read, since a field may refer back to this component, directly
        // or through other objects.
        result = c;
        if (auto* b = Engine::ComponentAs<Engine::Behaviour>(c); b && (flags & ComponentSerializationFlags::IsDisabled))
            b->SetEnabled(false);
        // The component is passed as an Object pointer here and in the write above, so both
        // directions start from the same address.
        fields_.Read(static_cast<Engine::Object*>(c), input, static_cast<Engine::Object*>(c));
        // This component's fields are filled in by now, but entries of other objects may still be
        // unread, so a callback cannot count on the whole tree.
        RunAfter(*c);
    }

private:
    ComponentProvider& provider_;
    const Engine::TypeInfo& type_;
    ObjectRefProvider& refs_;
    FieldsSerializer fields_;
};

// Data assets are written in full even when reached only through a field, with the database id in
// front. Reading prefers the asset that the database already has under that id and makes a new one
// only when there is none.
class DataAssetSerializer final : public ObjectSerializer {
public:
    DataAssetSerializer(const Engine::TypeInfo& type, TaggedSerializer& serializer)
        : type_(type),
          refs_(References(serializer, type.FullName())),
          fields_(GetFields(type, serializer), serializer.DataTypes()) {}

    void SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t, SerializerOutput& output,
                               bool) override {
        RunBefore(object);
        output.WriteInt(assets ? assets->GetUniqueIdForAsset(object.Id()) : 0);
        output.WriteString(std::string_view(object.Name()));
        fields_.Write(&object, output, nullptr);
    }

    void GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) override {
        const std::int32_t runtimeId = input.ReadInt();
        if (runtimeId != 0 && assets)
            if (Engine::Object* known = assets->GetLocalAsset(runtimeId)) {
                // The name and fields that follow in the entry stay unread, so the known asset
                // keeps its current values.
                result = known;
                return;
            }
        Engine::Object* made = type_.Create();
        if (!made)
            return;
        refs_.NoteCreated(*made);
        result = made;
        made->SetName(input.ReadString().value_or(""));
        // Done before the fields are read, so the id already belongs to the new object when
        // references inside the fields are followed.
        if (assets && runtimeId != 0)
            assets->SetInstanceId(runtimeId, made->Id());
        fields_.Read(made, input, made);
        RunAfter(*made);
    }

private:
    const Engine::TypeInfo& type_;
    ObjectRefProvider& refs_;
    FieldsSerializer fields_;
};

} // namespace

// ---- providers

std::shared_ptr<ObjectSerializer> GameObjectProvider::TryGetSerializer(TaggedSerializer& serializer,
                                                                       const Engine::TypeInfo& type) {
    if (&type != &Engine::TypeOf<Engine::SceneObject>())
        return nullptr;
    return std::make_shared<SceneObjectSerializer>(serializer);
}

NonSerializableObjectsProvider::NonSerializableObjectsProvider() {
    // Types are looked up by name, and a name that the registry does not know is skipped, so the
    // list may end up shorter or empty.
    for (const char* name :
         {"Mirrowen.Engine.AnimatorController", "Mirrowen.Engine.Font", "Mirrowen.Engine.AudioMixerGroup"})
        if (const Engine::TypeInfo* type = Engine::TypeRegistry::Get().Find(std::string_view(name)))
            types_.push_back(type);
}

// Matches the exact type; a type derived from a listed one is not covered.
bool NonSerializableObjectsProvider::CanProvide(const Engine::TypeInfo& type) const {
    return std::find(types_.begin(), types_.end(), &type) != types_.end();
}

std::shared_ptr<ObjectSerializer> NonSerializableObjectsProvider::TryGetSerializer(TaggedSerializer&,
                                                                                   const Engine::TypeInfo& type) {
    return CanProvide(type) ? std::make_shared<LocalAssetSerializer>() : nullptr;
}

std::shared_ptr<ObjectSerializer> ScriptableObjectProvider::TryGetSerializer(TaggedSerializer& serializer,
                                                                             const Engine::TypeInfo& type) {
    if (type.Kind() != Engine::TypeKind::DataAsset || type.IsAbstract())
        return nullptr;
    return std::make_shared<DataAssetSerializer>(type, serializer);
}

// Accepts every type, so a provider asked after this one would never get its turn.
std::shared_ptr<ObjectSerializer> DefaultInstanceProvider::TryGetSerializer(TaggedSerializer&,
                                                                            const Engine::TypeInfo&) {
    return std::make_shared<LocalAssetSerializer>();
}

void ComponentProvider::Initialize(TaggedSerializer& serializer) {
    instances_.reserve(256);
    // All instances are entered before the first is initialised, because Initialize is handed this
    // provider and may look up the serializer of another type. When two factories name the same
    // type, the later one replaces the earlier.
    for (CustomObjectSerializerFactory create : CustomObjectSerializerRegistrations()) {
        std::shared_ptr<CustomObjectSerializer> made = create();
        instances_[&made->SerializedType()] = made;
    }
    for (auto& [type, made] : instances_)
        made->Initialize(*this, serializer);
}

// Clears as well as EndDeserialize does, so ids left from a read that ended early cannot count in
// this one.
void ComponentProvider::BeginDeserialize() {
    deserialized_.clear();
    withDependencies_.clear();
    deserialized_.reserve(1024);
    withDependencies_.reserve(128);
}

void ComponentProvider::EndDeserialize() {
    deserialized_.clear();
    withDependencies_.clear();
}

std::shared_ptr<ObjectSerializer> ComponentProvider::TryGetSerializer(TaggedSerializer& serializer,
                                                                      const Engine::TypeInfo& type) {
    const bool component = type.Kind() == Engine::TypeKind::Component || type.Kind() == Engine::TypeKind::Behaviour;
    if (!component || type.IsAbstract())
        return nullptr;
    // Tested before the registered serializers, so a custom one for Transform would not be used.
    if (&type == &Engine::TypeOf<Engine::Transform>())
        return std::make_shared<TransformSerializer>(serializer);
    if (auto found = instances_.find(&type); found != instances_.end())
        return found->second;
    return std::make_shared<ComponentFieldsSerializer>(*this, type, serializer);
}

// Finds the component that an entry stands for, or adds it. Take a type B that requires A: making
// B can put an A on the owner as well, and when the entry of A comes, that A is taken and no
// second one is added. Owners not marked as having dependencies skip the search.
Engine::Component* ComponentProvider::TakeComponent(Engine::SceneObject& owner, const Engine::TypeInfo& type) {
    if (GameObjectHaveDependencies(owner.Id()))
        for (Engine::Component* c : owner.Components())
            if (c->Type().IsA(type) && !IsComponentRegistered(c->Id()))
                return c;
    Engine::Component* made = nullptr;
    try {
        const Engine::MadeTogether together;
        made = &owner.Add(type);
    } catch (const std::invalid_argument&) {
        return nullptr; // a type the engine cannot make
    }
    // Registered so that a later entry of the same type on this owner does not take this component
    // for one that came along with another.
    RegisterComponent(made->Id());
    if (TypeRequiresComponents(type))
        RegisterGameObjectDependencies(owner.Id());
    return made;
}

} // namespace Mirrowen::TaggedSerialization
