/*
 * Builds the serializer that object trees go through, and wraps one write or one read of a tree in
 * a single call on a byte vector. Set-up runs in order: the data types are registered, the
 * providers are listed, and both go with the policy and the logger into one TaggedSerializer. An
 * ObjectTrees uses the one reference provider of its serializer for both directions, so a write
 * and a read on the same instance must not overlap.
 */
#include "serialization/trees/object_trees.hpp"

#include "engine/log/log.hpp"
#include "serialization/objects/providers.hpp"
#include "serialization/objects/value_serializers.hpp"
#include "serialization/trees/callback_class_provider.hpp"
#include "serialization/trees/object_ref_provider.hpp"

namespace Mirrowen::TaggedSerialization {

bool KestrumSerializationPolicy::ShouldSerialize(const Engine::TypeInfo& type) const {
    return !type.IsAbstract() && DefaultSerializationPolicy::ShouldSerialize(type);
}

bool KestrumSerializationPolicy::ShouldSerialize(const Engine::FieldInfo& field) const {
    // The filter can only narrow: it is asked only about fields that the base rules accept, and an
    // empty one lets all of those through.
    return DefaultSerializationPolicy::ShouldSerialize(field) &&
           (!shouldSerializeField_ || shouldSerializeField_(field));
}

void KestrumLogger::Error(std::string_view text) {
    Engine::Log(Engine::LogLevel::Error, text);
}

void RegisterTreeDataTypes(DataTypesDatabase& dataTypes) {
    RegisterValueDataTypes(dataTypes);
    dataTypes.Register<ObjectReferenceTypeLogic>();
}

std::unique_ptr<TaggedSerializer> CreateTreeSerializer(std::shared_ptr<const ISerializationPolicy> policy) {
    auto dataTypes = std::make_shared<DataTypesDatabase>();
    RegisterTreeDataTypes(*dataTypes);
    dataTypes->Register<FsmObjectTypeLogic>();
    dataTypes->Register<FsmGameObjectTypeLogic>();
    std::vector<std::unique_ptr<ISerializationProvider>> providers;
    providers.push_back(std::make_unique<ObjectRefProvider>());
    for (auto& p : GetDefaultProviders()) {
        // Classes with callbacks go before the plain class form.
        if (dynamic_cast<ClassSerializationProvider*>(p.get()))
            providers.push_back(std::make_unique<CallbackClassSerializationProvider>());
        providers.push_back(std::move(p));
    }
    if (!policy)
        policy = std::make_shared<KestrumSerializationPolicy>();
    return std::make_unique<TaggedSerializer>(std::move(policy), std::move(providers), std::move(dataTypes),
                                              std::make_shared<KestrumLogger>());
}

// Members are built in declaration order, which has to stay serializer, type table, reader, since
// each of them takes a reference to the one before.
ObjectTrees::ObjectTrees()
    : serializer_(CreateTreeSerializer()),
      datas_(std::make_unique<SerializationDatas>(SerializationDatas::GetProviders(), *serializer_)),
      reader_(*datas_) {
    datas_->RegisterAllObjectTypes();
}

std::vector<std::uint8_t> ObjectTrees::Write(std::span<Engine::SceneObject* const> roots, IAssetDatabase* assets) {
    FileInterface::MemoryStream stream;
    SerializerOutput output(2048, &stream);
    SerializationTree(*datas_).WriteObjects(cache_, assets, References(), output, roots);
    // Bytes still held by the output reach the stream only here, so this has to come before the
    // stream's bytes are taken.
    output.Flush();
    return stream.Bytes();
}

std::vector<Engine::SceneObject*> ObjectTrees::Read(std::span<const std::uint8_t> bytes, Engine::Transform* parent,
                                                    IAssetDatabase* assets) {
    FileInterface::MemoryStream stream(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    SerializerInput input(2048, &stream);
    return reader_.LoadObjects(assets, References(), input, parent);
}

} // namespace Mirrowen::TaggedSerialization
