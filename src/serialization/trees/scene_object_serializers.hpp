// The bodies of scene objects, transforms, components and data assets inside an object tree, and the instance
// providers that hand out their serializers. Every body of a scene object, transform or component begins with a
// flag byte whose bit 0 marks the reference form: an object outside the saved hierarchy, reached only through a
// field, is stored as the int32 runtime id of a local asset and reads back as that asset (none for 0).
//
//   scene object  flags (1 unique id, 2 tag, 4 inactive, 8 hide flags, 16 static), name, layer byte,
//                 [tag], [int32 hide flags], transform reference
//   transform     flags (1 reference, 2/4/8 scale x/y/z, 16/32/64 rotation x/y/z in degrees, 128 position z),
//                 scene-object reference, varint child count, child references, position x, y, then the flagged
//                 values in that order. A value within 0.01 of its default is left out.
//   component     flags (1 reference, 2 disabled behaviour), owner reference, field block (or member block)
//   data asset    int32 runtime id (0 none), name, field block
//   local asset   int32 runtime id
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "serialization/objects/fields_serializer.hpp"
#include "serialization/objects/member_adder.hpp"
#include "serialization/trees/object_ref_provider.hpp"
#include "serialization/trees/read_id_set.hpp"
#include "serialization/trees/serialization_datas.hpp"

namespace Mirrowen::TaggedSerialization {

// Run around a component's or data asset's fields by the tree writer and reader.
class ISerializationCallbacks {
public:
    virtual ~ISerializationCallbacks() = default;
    virtual void BeforeSerialize() = 0;
    virtual void AfterDeserialize() = 0;
};

namespace SceneObjectFlags {
inline constexpr std::uint8_t None = 0, HaveUniqueId = 1, HaveTag = 2, IsInactive = 4, HaveHideFlags = 8, IsStatic = 16;
}
namespace ComponentSerializationFlags {
inline constexpr std::uint8_t None = 0, IsReference = 1, IsDisabled = 2;
}
namespace TransformFlags {
inline constexpr std::uint8_t None = 0, IsReference = 1, ScaleX = 2, ScaleY = 4, ScaleZ = 8, RotationX = 16,
                              RotationY = 32, RotationZ = 64, PositionZ = 128;
}

class ComponentProvider;

// A hand-written serializer of one built-in component type, registered with MW_OBJECT_SERIALIZER.
class CustomObjectSerializer : public ObjectSerializer {
public:
    virtual const Engine::TypeInfo& SerializedType() const = 0;
    virtual void Initialize(ComponentProvider& provider, TaggedSerializer& serializer) = 0;
};

using CustomObjectSerializerFactory = std::unique_ptr<CustomObjectSerializer> (*)();
std::vector<CustomObjectSerializerFactory>& CustomObjectSerializerRegistrations();

class GameObjectProvider final : public InstanceProvider {
public:
    int Order() const override { return 1; }
    std::shared_ptr<ObjectSerializer> TryGetSerializer(TaggedSerializer& serializer,
                                                       const Engine::TypeInfo& type) override;
};

// Asset kinds that are never written, only referred to as local assets: exactly the types given.
class NonSerializableObjectsProvider final : public InstanceProvider {
public:
    // By default the animation-controller, font and audio-mixer-group types that the registry has.
    NonSerializableObjectsProvider();
    explicit NonSerializableObjectsProvider(std::vector<const Engine::TypeInfo*> types) : types_(std::move(types)) {}
    int Order() const override { return 1; }
    bool CanProvide(const Engine::TypeInfo& type) const;
    std::shared_ptr<ObjectSerializer> TryGetSerializer(TaggedSerializer& serializer,
                                                       const Engine::TypeInfo& type) override;

private:
    std::vector<const Engine::TypeInfo*> types_;
};

// Every non-abstract data-asset type, by its fields.
class ScriptableObjectProvider final : public InstanceProvider {
public:
    int Order() const override { return 20; }
    std::shared_ptr<ObjectSerializer> TryGetSerializer(TaggedSerializer& serializer,
                                                       const Engine::TypeInfo& type) override;
};

// Every other type, as a reference to a local asset.
class DefaultInstanceProvider final : public InstanceProvider {
public:
    int Order() const override { return 999; }
    std::shared_ptr<ObjectSerializer> TryGetSerializer(TaggedSerializer& serializer,
                                                       const Engine::TypeInfo& type) override;
};

// Every non-abstract component type: the transform by its fixed layout, a type with a hand-written serializer by
// that, every other by its fields.
class ComponentProvider final : public InstanceProvider {
public:
    int Order() const override { return 50; }
    void Initialize(TaggedSerializer& serializer) override;
    void BeginDeserialize() override;
    void EndDeserialize() override;
    std::shared_ptr<ObjectSerializer> TryGetSerializer(TaggedSerializer& serializer,
                                                       const Engine::TypeInfo& type) override;

    // The read's trackers: components that it added, and scene objects that received a component whose type
    // requires others (so that a saved component of a type the engine added by itself fills that one).
    void RegisterComponent(Engine::ObjectId id) { deserialized_.insert(id); }
    bool IsComponentRegistered(Engine::ObjectId id) const { return deserialized_.contains(id); }
    void RegisterGameObjectDependencies(Engine::ObjectId id) { withDependencies_.insert(id); }
    bool GameObjectHaveDependencies(Engine::ObjectId id) const { return withDependencies_.contains(id); }

    // Finds or adds the component of `type` that a saved body fills, following the trackers; none without owner.
    Engine::Component* TakeComponent(Engine::SceneObject& owner, const Engine::TypeInfo& type);

private:
    std::unordered_map<const Engine::TypeInfo*, std::shared_ptr<CustomObjectSerializer>> instances_;
    ReadIdSet deserialized_, withDependencies_;
};

// True when the type requires a component other than the transform, itself or through a base.
bool TypeRequiresComponents(const Engine::TypeInfo& type);

// The common frame of a component body written by members: flags, owner, then the member block of T.
// Derived serializers list the members in LocalInit under fixed keys; values are applied in key order.
template <class T>
class KestrumObjectSerializer : public CustomObjectSerializer {
public:
    const Engine::TypeInfo& SerializedType() const override { return Engine::TypeOf<T>(); }
    void Initialize(ComponentProvider& provider, TaggedSerializer& serializer) override {
        provider_ = &provider;
        serializer_ = &serializer;
        refs_ = serializer.TryGetProvider<ObjectRefProvider>();
        if (!refs_)
            throw std::logic_error("No reference serializer for " + SerializedType().FullName());
        MemberAdder<T> adder(serializer);
        LocalInit(adder);
        members_ = adder.TakeMembers();
        block_ = MemberSerializer(FreezeMembers(members_, serializer), serializer.DataTypes());
    }
    void SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t, SerializerOutput& output,
                               bool isRoot) override;
    void GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) override;
    TaggedSerializer& Serializer() const { return *serializer_; }

protected:
    virtual void LocalInit(MemberAdder<T>& adder) = 0;
    // Whether the disabled bit of the body carries the enabled switch. Components that cannot be switched off, and
    // renderers, whose switch is a member of their block, neither write nor read it.
    virtual bool KeepsEnabledInFlags() const { return true; }

private:
    ComponentProvider* provider_ = nullptr;
    TaggedSerializer* serializer_ = nullptr;
    ObjectRefProvider* refs_ = nullptr;
    std::vector<MemberSerializerStruct> members_;
    MemberSerializer block_;
};

// The reference form shared by scene objects, transforms and components.
void WriteReferenceForm(IAssetDatabase* assets, const Engine::Object& object, SerializerOutput& output);
Engine::Object* ReadLocalAsset(IAssetDatabase* assets, SerializerInput& input);

template <class T>
void KestrumObjectSerializer<T>::SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t,
                                                       SerializerOutput& output, bool isRoot) {
    if (!isRoot)
        return WriteReferenceForm(assets, object, output);
    auto& component = static_cast<T&>(object);
    std::uint8_t flags = ComponentSerializationFlags::None;
    if (const auto* b = Engine::ComponentAs<Engine::Behaviour>(&component); b && !b->Enabled() && KeepsEnabledInFlags())
        flags |= ComponentSerializationFlags::IsDisabled;
    output.WriteByte(flags);
    refs_->WriteReference(&component.Owner(), output);
    try {
        block_.Write(&component, output, nullptr);
    } catch (...) {
        Engine::Log(Engine::LogLevel::Error, Engine::Describe(&component), &component);
        throw;
    }
}

template <class T>
void KestrumObjectSerializer<T>::GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input,
                                                     Engine::Object*& result) {
    const std::uint8_t flags = input.ReadByte();
    if (flags & ComponentSerializationFlags::IsReference) {
        result = ReadLocalAsset(assets, input);
        return;
    }
    auto* owner = Engine::ObjectAs<Engine::SceneObject>(refs_->ReadReference(input));
    if (!owner || !refs_->CreatedHere(owner))
        return;
    Engine::Component* made = provider_->TakeComponent(*owner, SerializedType());
    if (!made)
        return;
    result = made;
    if (auto* b = Engine::ComponentAs<Engine::Behaviour>(made);
        b && (flags & ComponentSerializationFlags::IsDisabled) && KeepsEnabledInFlags())
        b->SetEnabled(false);
    block_.Read(static_cast<T*>(made), input, nullptr);
}

// Stands for a component type that is deliberately not kept: writing and reading log that and keep nothing, so the
// tree has the entry with an empty body and the loaded object comes back without the component.
template <class T>
class NotImplementedKestrumSerializer : public CustomObjectSerializer {
public:
    const Engine::TypeInfo& SerializedType() const override { return Engine::TypeOf<T>(); }
    void Initialize(ComponentProvider&, TaggedSerializer&) override {}
    void SetupInstanceDelegate(IAssetDatabase*, Engine::Object&, std::int32_t, SerializerOutput&, bool) override {
        Report();
    }
    void GetInstanceDelegate(IAssetDatabase*, SerializerInput&, Engine::Object*&) override { Report(); }

private:
    void Report() const {
        Engine::LogInfo("Trying to serialize {} which is not supported!", SerializedType().FullName());
    }
};

template <class Serializer>
struct CustomObjectSerializerRegistrar {
    CustomObjectSerializerRegistrar() {
        CustomObjectSerializerRegistrations().push_back(
            []() -> std::unique_ptr<CustomObjectSerializer> { return std::make_unique<Serializer>(); });
    }
};

} // namespace Mirrowen::TaggedSerialization

#define MW_OBJECT_SERIALIZER_(Serializer, N)                                                                           \
    static const ::Mirrowen::TaggedSerialization::CustomObjectSerializerRegistrar<Serializer> MW_CAT(                  \
        mwObjectSerializer, N) {}
// Registers a hand-written component serializer (derived from KestrumObjectSerializer<T>) for exactly its type.
#define MW_OBJECT_SERIALIZER(Serializer) MW_OBJECT_SERIALIZER_(Serializer, __COUNTER__)
