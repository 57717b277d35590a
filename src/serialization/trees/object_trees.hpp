// The serializer set-up that object trees are written and read with, and a small facade over it.
//
// Codes: the base ones (1 to 15), the value codes (16 to 23), the object reference (24), then the two kinds of
// state-machine variable that carry an identifier number (25 object, 26 scene object). Providers: object
// references first, then the default ones, with classes that have serialization callbacks before plain classes.
// The policy is the registry's, narrowed by an optional field filter.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "serialization/objects/serialization_policy.hpp"
#include "serialization/objects/tagged_serializer.hpp"
#include "serialization/trees/serialization_tree.hpp"

namespace Mirrowen::TaggedSerialization {

// The registry's rules, with abstract types refused and an optional filter on fields.
class KestrumSerializationPolicy : public DefaultSerializationPolicy {
public:
    using FieldFilter = std::function<bool(const Engine::FieldInfo&)>;
    explicit KestrumSerializationPolicy(FieldFilter shouldSerializeField = {})
        : shouldSerializeField_(std::move(shouldSerializeField)) {}
    bool ShouldSerialize(const Engine::TypeInfo& type) const override;
    bool ShouldSerialize(const Engine::FieldInfo& field) const override;

private:
    FieldFilter shouldSerializeField_;
};

// Errors go to the engine's log.
class KestrumLogger : public ILogger {
public:
    void Error(std::string_view text) override;
};

// Registers the value codes and the object-reference code after the base ones.
void RegisterTreeDataTypes(DataTypesDatabase& dataTypes);
std::unique_ptr<TaggedSerializer> CreateTreeSerializer(std::shared_ptr<const ISerializationPolicy> policy = nullptr);

// Owns a tree serializer, its type table (every registered engine type known by hash) and a write cache.
class ObjectTrees {
public:
    ObjectTrees();
    std::vector<std::uint8_t> Write(std::span<Engine::SceneObject* const> roots, IAssetDatabase* assets = nullptr);
    std::vector<Engine::SceneObject*> Read(std::span<const std::uint8_t> bytes, Engine::Transform* parent = nullptr,
                                           IAssetDatabase* assets = nullptr);

    TaggedSerializer& Serializer() { return *serializer_; }
    SerializationDatas& Datas() { return *datas_; }
    ObjectRefProvider& References() { return *serializer_->TryGetProvider<ObjectRefProvider>(); }

private:
    std::unique_ptr<TaggedSerializer> serializer_;
    std::unique_ptr<SerializationDatas> datas_;
    SerializationCache cache_{2048};
    DeserializationTree reader_;
};

} // namespace Mirrowen::TaggedSerialization
