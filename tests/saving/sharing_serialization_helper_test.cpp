/*
 * Checks the helper that builds the sharing service's serializer: first its guard against early
 * use, then the type codes and providers of the finished build, then its rule for which fields are
 * stored. The first two tests each make their own helper, so neither sees a build the other began.
 * The field rule is static and is asked without any helper or build.
 */
#include "saving/sharing/sharing_serialization_helper.hpp"

#include <gtest/gtest.h>

#include "engine/machine/machine_state.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/reflect/type_info.hpp"
#include "saving/settings/mw_save_manager.hpp"
#include "serialization/bytes/data_types.hpp"

namespace Mirrowen::Core {
namespace {

using namespace TaggedSerialization;

TEST(SharingSerializationHelper, UseBeforeTheBuildStartsFails) {
    SharingSerializationHelper helper;
    try {
        helper.CheckInitialized();
        // Reached only when the guard did not throw.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "You should call InitializeSerializer");
    }
}

TEST(SharingSerializationHelper, OneBuildServesEveryUser) {
    SharingSerializationHelper helper;
    helper.InitializeSerializer();
    helper.InitializeSerializer();
    TaggedSerializer& serializer = helper.Serializer(); // waits for the build
    EXPECT_EQ(&helper.Serializer(), &serializer);
    const DataTypesDatabase& codes = serializer.DataTypes();
    // The codes are written out as numbers, so adding or removing a type fails the count, and a
    // type that moves to another code fails its own line below.
    EXPECT_EQ(codes.Count(), 26u);
    EXPECT_EQ(codes.TryGet<Vector2DataTypeLogic>()->Value(), 16);
    EXPECT_EQ(codes.TryGet<KeyframeTypeLogic>()->Value(), 23);
    EXPECT_EQ(codes.TryGet<ObjectReferenceTypeLogic>()->Value(), 24);
    EXPECT_EQ(codes.TryGet<FsmObjectTypeLogic>()->Value(), 25);
    EXPECT_EQ(codes.TryGet<FsmGameObjectTypeLogic>()->Value(), 26);
    // Only the first place is looked at: the order of the providers matters here, not just their
    // presence.
    EXPECT_NE(dynamic_cast<ObjectRefProvider*>(serializer.Providers()[0].get()), nullptr);

    DeserializeData data;
    EXPECT_TRUE(helper.Datas().TryGetDeserializeData(Engine::TypeOf<Engine::StateMachine>().Hash(), data))
        << "object types are known before anything is written";
}

TEST(SharingSerializationHelper, EditorFieldsOfStateMachinesAreLeftOut) {
    struct Case {
        const Engine::TypeInfo& type;
        const char* field;
        bool stored;
    };
    // "description" is left out of a MachineState but stored for CommonData, so a rule that went
    // by the field's name alone would fail.
    const Case cases[] = {
        {Engine::TypeOf<Engine::MachineState>(), "description", false},
        {Engine::TypeOf<Engine::MachineState>(), "colorIndex", false},
        {Engine::TypeOf<Engine::MachineState>(), "name", true},
        {Engine::TypeOf<Engine::StateMachine>(), "watermark", false},
        {Engine::TypeOf<Engine::MachineVariable>(), "networkSync", false},
        {Engine::TypeOf<Engine::MachineTransition>(), "colorIndex", false},
        {Engine::TypeOf<MWSaveManager::CommonData>(), "description", true},
    };
    for (const Case& c : cases) {
        // Built by hand with just a name and a declaring type, so the answer has to rest on those
        // two.
        Engine::FieldInfo field;
        field.name = c.field;
        field.declaringType = &c.type;
        EXPECT_EQ(SharingSerializationHelper::ShouldSerializeField(field), c.stored) << c.type.Name() << "." << c.field;
    }
}

} // namespace
} // namespace Mirrowen::Core
