// The per-type table of the object trees: for every engine type, the object serializer that writes and reads the
// body of its objects, found once by asking the instance providers in their order. A type is known in a file by its
// hash (TypeInfo::Hash: module and dotted full name, '.' and '+' left out), so a reader finds the serializer of a
// stored hash only for types that were written before or registered with RegisterObjectType.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/reflect/type_info.hpp"
#include "serialization/bytes/serializer_input.hpp"
#include "serialization/bytes/serializer_output.hpp"
#include "serialization/trees/asset_database.hpp"

namespace Mirrowen::TaggedSerialization {

class TaggedSerializer;

// Writes and reads the body of one engine type's objects (or of several types').
class ObjectSerializer {
public:
    virtual ~ObjectSerializer() = default;
    // Reads one body and creates or finds the object, storing it into `result` as soon as it exists, so that the
    // references its own body reaches find it.
    virtual void GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) = 0;
    // Writes one body. isRoot is false for an object reached only through a field.
    virtual void SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t instanceId,
                                       SerializerOutput& output, bool isRoot) = 0;
};

// Hands out the object serializers of one family of engine types.
class InstanceProvider {
public:
    virtual ~InstanceProvider() = default;
    // Lower is asked first.
    virtual int Order() const = 0;
    virtual void Initialize(TaggedSerializer&) {}
    // Around each read of a tree.
    virtual void BeginDeserialize() {}
    virtual void EndDeserialize() {}
    virtual std::shared_ptr<ObjectSerializer> TryGetSerializer(TaggedSerializer& serializer,
                                                               const Engine::TypeInfo& type) = 0;
};

struct SerializeData {
    std::int32_t TypeId = 0;
    ObjectSerializer* Serializer = nullptr; // none when the type cannot be written
};

struct DeserializeData {
    ObjectSerializer* Serializer = nullptr;
    const Engine::TypeInfo* Type = nullptr;
};

class SerializationDatas {
public:
    // One of each default provider: scene objects, non-serializable assets, data assets, components and the
    // local-asset fallback.
    static std::vector<std::unique_ptr<InstanceProvider>> GetProviders();

    // Sorts the providers by Order and initialises them in that order. Touches no engine object.
    SerializationDatas(std::vector<std::unique_ptr<InstanceProvider>> providers, TaggedSerializer& serializer);

    // Lets a reader resolve the type's hash before any object of it was written.
    void RegisterObjectType(const Engine::TypeInfo& type);
    // Every engine-object type of the registry, abstract ones included.
    void RegisterAllObjectTypes();
    static std::int32_t HashType(const Engine::TypeInfo& type) { return type.Hash(); }

    // The write-side entry of a type; false (and remembered) when no provider takes it or it is Ignored.
    bool GetSerializeData(const Engine::TypeInfo& type, SerializeData& data);
    // The read-side entry of a stored hash.
    bool TryGetDeserializeData(std::int32_t hash, DeserializeData& data);
    ObjectSerializer* TryGetProvider(const Engine::TypeInfo& type);

    void BeginDeserialize();
    void EndDeserialize();

    TaggedSerializer& Serializer() const { return serializer_; }
    template <class P>
    P* FindProvider() const {
        for (const auto& provider : providers_)
            if (auto* found = dynamic_cast<P*>(provider.get()))
                return found;
        return nullptr;
    }

private:
    bool TryAdd(const Engine::TypeInfo& type, std::int32_t hash);

    std::vector<std::unique_ptr<InstanceProvider>> providers_;
    TaggedSerializer& serializer_;
    std::vector<std::shared_ptr<ObjectSerializer>> owned_;
    std::unordered_map<const Engine::TypeInfo*, SerializeData> write_;
    std::unordered_map<std::int32_t, DeserializeData> read_;
    std::unordered_map<std::int32_t, const Engine::TypeInfo*> hashes_;
};

} // namespace Mirrowen::TaggedSerialization
