/*
 * Builds and caches the table that leads from an engine type, or from its stored hash, to the
 * serializer of its bodies. Both lookups try their own map first and fall back to TryAdd, which
 * asks the sorted providers and records the answer, a refusal included, for writing and reading
 * together. A hash can be resolved only if its type was registered or looked up for writing
 * earlier, so registration has to come before reading a tree from elsewhere.
 */
#include "serialization/trees/serialization_datas.hpp"

#include "serialization/assets/asset_providers.hpp"
#include "serialization/assets/material_serializer.hpp"

#include <algorithm>

#include "engine/object/object.hpp"
#include "serialization/trees/scene_object_serializers.hpp"

namespace Mirrowen::TaggedSerialization {

std::vector<std::unique_ptr<InstanceProvider>> SerializationDatas::GetProviders() {
    std::vector<std::unique_ptr<InstanceProvider>> providers;
    providers.push_back(std::make_unique<ComponentProvider>());
    providers.push_back(std::make_unique<DefaultInstanceProvider>());
    providers.push_back(std::make_unique<GameObjectProvider>());
    providers.push_back(std::make_unique<NonSerializableObjectsProvider>());
    providers.push_back(std::make_unique<ScriptableObjectProvider>());
    providers.push_back(std::make_unique<SpriteProvider>());
    providers.push_back(std::make_unique<Texture2DProvider>());
    providers.push_back(std::make_unique<AudioClipProvider>());
    providers.push_back(std::make_unique<MaterialProvider>());
    return providers;
}

SerializationDatas::SerializationDatas(std::vector<std::unique_ptr<InstanceProvider>> providers,
                                       TaggedSerializer& serializer)
    : providers_(std::move(providers)), serializer_(serializer) {
    write_.reserve(512);
    read_.reserve(512);
    hashes_.reserve(512);
    // The order decides who gets a type, since the first provider to return a serializer wins:
    // DefaultInstanceProvider, pushed second but with order 999, ends up behind ComponentProvider
    // with 50. Stability keeps GameObjectProvider ahead of NonSerializableObjectsProvider, as both
    // have order 1.
    std::stable_sort(providers_.begin(), providers_.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    for (auto& provider : providers_)
        provider->Initialize(serializer_);
}

void SerializationDatas::RegisterObjectType(const Engine::TypeInfo& type) {
    hashes_.emplace(HashType(type), &type);
}

void SerializationDatas::RegisterAllObjectTypes() {
    const Engine::TypeInfo& object = Engine::TypeOf<Engine::Object>();
    for (const Engine::TypeInfo* type : Engine::TypeRegistry::Get().All())
        if (type->IsA(object))
            RegisterObjectType(*type);
}

bool SerializationDatas::GetSerializeData(const Engine::TypeInfo& type, SerializeData& data) {
    // An entry with a null Serializer is a remembered refusal, so the providers are not asked
    // again.
    if (auto found = write_.find(&type); found != write_.end()) {
        data = found->second;
        return data.Serializer != nullptr;
    }
    const bool ok = TryAdd(type, HashType(type));
    data = write_[&type];
    return ok;
}

bool SerializationDatas::TryGetDeserializeData(std::int32_t hash, DeserializeData& data) {
    data = {};
    if (auto found = read_.find(hash); found != read_.end()) {
        data = found->second;
        return data.Serializer != nullptr;
    }
    auto type = hashes_.find(hash);
    // An unknown hash is not stored in read_, so registering its type later still makes it
    // resolvable.
    if (type == hashes_.end())
        return false;
    const bool ok = TryAdd(*type->second, hash);
    data = read_[hash];
    return ok;
}

ObjectSerializer* SerializationDatas::TryGetProvider(const Engine::TypeInfo& type) {
    for (auto& provider : providers_)
        if (auto made = provider->TryGetSerializer(serializer_, type)) {
            ObjectSerializer* kept = made.get();
            // The maps hold raw pointers; this shared pointer keeps the serializer alive for as
            // long as the table.
            owned_.push_back(std::move(made));
            return kept;
        }
    return nullptr;
}

bool SerializationDatas::TryAdd(const Engine::TypeInfo& type, std::int32_t hash) {
    ObjectSerializer* serializer = nullptr;
    // An Ignored type reaches no provider, not even the fallback, and is recorded as refused.
    if (!(type.Marks() & Engine::TypeMarks::Ignored))
        serializer = TryGetProvider(type);
    write_[&type] = SerializeData{hash, serializer};
    read_[hash] = serializer ? DeserializeData{serializer, &type} : DeserializeData{};
    return serializer != nullptr;
}

void SerializationDatas::BeginDeserialize() {
    for (auto& provider : providers_)
        provider->BeginDeserialize();
}

void SerializationDatas::EndDeserialize() {
    for (auto& provider : providers_)
        provider->EndDeserialize();
}

} // namespace Mirrowen::TaggedSerialization
