// Keeps the stored fields of one behaviour of a fixed object (a lamp's brightness, a counter's count): the fields
// that its class registers for storing, as a class value of the sharing format. References to other objects are not
// kept: they would name objects of another run.
#include <map>
#include <memory>

#include "core/objects/mw_behaviour.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "saving/savers/static_saver_base.hpp"
#include "serialization/objects/object_serializers.hpp"
#include "serialization/objects/providers.hpp"
#include "serialization/objects/value_serializers.hpp"
#include "serialization/trees/callback_class_provider.hpp"
#include "serialization/trees/object_trees.hpp"

namespace Mirrowen::Custom {

using namespace TaggedSerialization;

class MWComponentSaver : public StaticSaverBase {
public:
    Ref<Core::MWBehaviour> component;

protected:
    void Save(TaggedSerializer&, SerializerOutput& output) override {
        Core::MWBehaviour* c = component.Get();
        if (!c)
            return;
        const FieldsSerializer* fields = FieldsOf(*c);
        if (!fields) {
            Engine::Log(Engine::LogLevel::Error, fmt::format("Failed to serialize {}", c->Type().FullName()), this);
            return;
        }
        if (auto* callbacks = dynamic_cast<ISerializationCallbacks*>(c))
            callbacks->BeforeSerialize();
        const auto tracker = output.BeginSizeTrack();
        fields->Write(static_cast<Engine::Object*>(c), output, nullptr);
        output.WriteSizeTrack(tracker);
    }

    void Load(TaggedSerializer&, SerializerInput& input) override {
        Core::MWBehaviour* c = component.Get();
        if (!c)
            return;
        const FieldsSerializer* fields = FieldsOf(*c);
        if (!fields) {
            Engine::Log(Engine::LogLevel::Error, fmt::format("Failed to deserialize {}", c->Type().FullName()), this);
            return;
        }
        EndObject end;
        if (!input.BeginReadSize(end))
            return;
        fields->Read(static_cast<Engine::Object*>(c), input, static_cast<Engine::Object*>(c));
        input.EndObject(end);
        if (auto* callbacks = dynamic_cast<ISerializationCallbacks*>(c))
            callbacks->AfterDeserialize();
    }

private:
    MW_REFLECTED(MWComponentSaver);

    // One serializer for every component saver, made on first use: the value codes of the sharing format, and no
    // way to write a reference to an object.
    static TaggedSerializer& CustomSerializer() {
        static const std::unique_ptr<TaggedSerializer> serializer = [] {
            auto dataTypes = std::make_shared<DataTypesDatabase>();
            RegisterValueDataTypes(*dataTypes);
            std::vector<std::unique_ptr<ISerializationProvider>> providers;
            providers.push_back(std::make_unique<CustomSerializerProvider>());
            providers.push_back(std::make_unique<EnumSerializationProvider>());
            providers.push_back(std::make_unique<ListSerializationProvider>());
            providers.push_back(std::make_unique<CallbackClassSerializationProvider>());
            providers.push_back(std::make_unique<ClassSerializationProvider>());
            providers.push_back(std::make_unique<StructSerializationProvider>());
            return std::make_unique<TaggedSerializer>(std::make_shared<KestrumSerializationPolicy>(),
                                                      std::move(providers), std::move(dataTypes),
                                                      std::make_shared<KestrumLogger>());
        }();
        return *serializer;
    }

    // The field block of a component class, made once per class; none for an abstract class or one whose block
    // cannot be made.
    static const FieldsSerializer* FieldsOf(const Engine::Object& c) {
        static std::map<const Engine::TypeInfo*, std::unique_ptr<FieldsSerializer>> cachedMethods;
        const Engine::TypeInfo& type = c.Type();
        auto [it, added] = cachedMethods.try_emplace(&type);
        if (added && !type.IsAbstract()) {
            try {
                TaggedSerializer& serializer = CustomSerializer();
                it->second = std::make_unique<FieldsSerializer>(GetFields(type, serializer), serializer.DataTypes());
            } catch (const std::exception& e) {
                Engine::Log(Engine::LogLevel::Error, e.what());
            }
        }
        return it->second.get();
    }
};

MW_COMPONENT(MWComponentSaver, StaticSaverBase, component);

} // namespace Mirrowen::Custom
