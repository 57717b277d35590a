// Keeps its object's local position, scale and rotation.
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "saving/savers/static_saver_base.hpp"

namespace Mirrowen::Custom {

// Copies an object's local transform into a plain record for the save and puts it back on load.
// Save fills the record from the transform and hands it to the serializer, and Load goes the other
// way with the same record type. A failed call is logged as an error and goes no further.
class TransformSaver : public StaticSaverBase {
public:
    struct TransformData {
        Engine::Vec3 LocalPosition;
        Engine::Vec3 LocalScale{1, 1, 1};
        Engine::Quat LocalRotation;
    };

protected:
    void Save(TaggedSerializer& serializer, SerializerOutput& output) override {
        const Engine::Transform& t = GetTransform();
        const TransformData data{t.LocalPosition(), t.LocalScale(), t.LocalRotation()};
        if (!serializer.Serialize(output, data))
            Engine::Log(Engine::LogLevel::Error, "Failed to serialize TransformData!", this);
    }
    void Load(TaggedSerializer& serializer, SerializerInput& input) override {
        Engine::Transform& t = GetTransform();
        // Starting from the current values means that a field the serializer leaves alone is
        // written back unchanged.
        TransformData data{t.LocalPosition(), t.LocalScale(), t.LocalRotation()};
        if (!serializer.TryDeserialize(input, data)) {
            Engine::Log(Engine::LogLevel::Error, "Failed to deserialize TransformData!", this);
            return;
        }
        // Reached only after a successful read, so a failed one leaves the transform as it was.
        t.SetLocalPosition(data.LocalPosition);
        t.SetLocalScale(data.LocalScale);
        t.SetLocalRotation(data.LocalRotation);
    }
};

MW_REGISTER(TransformSaver::TransformData, Engine::NoBase) {
    using D = TransformSaver::TransformData;
    type.FullName("Mirrowen.Custom.TransformSaver+TransformData");
    type.Fields<&D::LocalPosition, &D::LocalScale, &D::LocalRotation>("LocalPosition", "LocalScale", "LocalRotation");
}
MW_COMPONENT(TransformSaver, StaticSaverBase);

} // namespace Mirrowen::Custom
