// A 2D physics material held in a field, stored by value: size (-1: none), then a member block of 1 bounciness and
// 2 friction (float32) and 3 the name. The object trees put their reference provider first, so there a material
// is a shared asset reached by reference and this form is only used by serializers without one. Reading into a
// field that holds a material changes that material; an empty field gets a new one. A NaN keeps the value there.
#include <cmath>
#include <string>

#include "engine/physics/physics_material_2d.hpp"
#include "serialization/objects/custom_serializers.hpp"

namespace Mirrowen::TaggedSerialization {
namespace {

using Engine::PhysicsMaterial2D;

class PhysicsMaterial2DSerializer final : public MemberBlockSerializer<PhysicsMaterial2D> {
public:
    using Slot = Engine::Ref<PhysicsMaterial2D>;
    void Write(const void* slot, SerializerOutput& output, void* context) override {
        const PhysicsMaterial2D* held = static_cast<const Slot*>(slot)->Get();
        if (!held || held->IsDestroyPending())
            return output.WriteNull();
        WriteBlock(*held, output, context);
    }
    void Read(void* slot, SerializerInput& input, void* context) override {
        Slot& held = *static_cast<Slot*>(slot);
        EndObject end;
        if (!input.BeginReadSize(end))
            return held.Reset();
        PhysicsMaterial2D* material = held.Get();
        if (!material || material->IsDestroyPending()) {
            material = new PhysicsMaterial2D();
            held = Slot(material);
        }
        ReadBlock(*material, end, input, context);
    }

protected:
    void LocalInit(MemberAdder<PhysicsMaterial2D>& adder) override {
        const auto number = [&](std::int32_t key, float PhysicsMaterial2D::*member) {
            adder.AddField<float>(
                key,
                [member](PhysicsMaterial2D& m, float v) {
                    if (!std::isnan(v))
                        m.*member = v;
                },
                [member](const PhysicsMaterial2D& m) { return m.*member; });
        };
        number(1, &PhysicsMaterial2D::bounciness);
        number(2, &PhysicsMaterial2D::friction);
        adder.AddField<std::string>(
            3, [](PhysicsMaterial2D& m, std::string name) { m.SetName(std::move(name)); },
            [](const PhysicsMaterial2D& m) { return std::string(m.Name()); });
    }
};

} // namespace

MW_CUSTOM_SERIALIZER(Engine::Ref<Engine::PhysicsMaterial2D>, PhysicsMaterial2DSerializer);

} // namespace Mirrowen::TaggedSerialization
