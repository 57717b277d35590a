// State-machine variables: the identifier number stored after each, the queue of variables whose object lies
// outside their tree, and its assignment after a load.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/material.hpp"
#include "serialization/trees/machine_variable_serializer.hpp"
#include "serialization/trees/object_trees.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::TaggedSerialization::MachineVariableTests {

using Bytes = std::vector<std::uint8_t>;
using Engine::MachineVariable;
using Engine::Ref;
using Engine::SceneObject;
using Engine::VariableKind;

// Stands in for the game's identifier: a number on a scene object.
class Badge : public Engine::Component {
public:
    // BadgeOf reads this number, and the serializer stores it after a variable; 0 has the meaning
    // of no number.
    std::int32_t number = 0;
};
MW_COMPONENT(Badge, Engine::Component, number);

class Gear : public Engine::Component {};
MW_COMPONENT(Gear, Engine::Component);

// The variable comes before the integer on purpose: a reader that skips it by the wrong length
// would get a wrong value for the field behind it.
struct VariableHolder {
    MachineVariable gone;
    std::int32_t after = 0;
};
MW_STRUCT(VariableHolder, gone, after);
// The same struct as a later version that has dropped the variable, used to read the bytes written
// from VariableHolder.
struct NewerHolder {
    std::int32_t after = 0;
};
MW_STRUCT(NewerHolder, after);

// A scene object without a Badge yields 0, the same as having no number, so such an object cannot
// be found again by number.
std::int32_t BadgeOf(const SceneObject& o) {
    const Ref<Badge> b = o.Get<Badge>();
    return b ? b->number : 0;
}

// Copying the bytes avoids reading an int from an address that may not be aligned for it.
std::int32_t IntAt(const Bytes& b, std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

struct MachineVariableTest : Testing::WorldTest {
    ObjectTrees trees;
    // The lookup and the queue belong to the serializer class, not to one instance, so they
    // outlive a single test. Both are set up here and reset in the destructor, so that no queued
    // variable or lookup reaches the next test.
    MachineVariableTest() {
        MachineVariableSerializer::SetIdentifierLookup(&BadgeOf);
        MachineVariableSerializer::DropPending();
    }
    ~MachineVariableTest() override {
        MachineVariableSerializer::SetIdentifierLookup(nullptr);
        MachineVariableSerializer::DropPending();
    }

    // Writes a variable on its own, not as part of a tree, so that the returned bytes begin with
    // its block and end with its number.
    Bytes WriteOne(const MachineVariable& v) {
        FileInterface::MemoryStream stream;
        SerializerOutput output(64, &stream);
        EXPECT_TRUE(trees.Serializer().Serialize(output, v));
        output.Flush();
        return stream.Bytes();
    }
    SceneObject& Badged(const char* name, std::int32_t number) {
        SceneObject& o = Make(name);
        o.Add<Badge>().number = number;
        return o;
    }
    // A machine on its own scene object, written as one tree and read back as a new root.
    Engine::StateMachine& RoundTrip(std::vector<MachineVariable> variables) {
        SceneObject& o = Make("Machine");
        // Only this object is written, so a variable that refers to any other root object points
        // outside the tree.
        o.Add<Engine::StateMachine>().variables = std::move(variables);
        std::vector<SceneObject*> roots{&o};
        const Bytes tree = trees.Write(roots);
        const auto copies = trees.Read(tree);
        EXPECT_EQ(copies.size(), 1u);
        // The result is the copy's machine, not the one written. The caller gets a reference to
        // the living component and can watch later assignments change its variables.
        return *copies.at(0)->Get<Engine::StateMachine>();
    }
};

TEST_F(MachineVariableTest, TheNumberAfterAVariableFollowsItsKindAndName) {
    SceneObject& lid = Badged("Lid", 42);
    Gear& gear = lid.Add<Gear>();
    Engine::Material* material = Engine::Material::Create();
    struct Case {
        const char* what;
        MachineVariable v;
        std::int32_t stored;
    };
    // A scene-object variable stores a number only if its name begins with R_, and those two
    // characters alone are enough. A component stores its owner's number whatever the variable is
    // called, so the Gear on the lid gives 42. A material has no scene object, and an integer
    // refers to nothing. The integer is also 42, so storing the value by mistake would be noticed.
    const std::vector<Case> cases{
        {"an R_ name", {.name = "R_lid", .kind = VariableKind::SceneObject, .sceneObject = &lid}, 42},
        {"the whole name R_", {.name = "R_", .kind = VariableKind::SceneObject, .sceneObject = &lid}, 42},
        {"another name", {.name = "lid", .kind = VariableKind::SceneObject, .sceneObject = &lid}, 0},
        {"the single letter R", {.name = "R", .kind = VariableKind::SceneObject, .sceneObject = &lid}, 0},
        {"an empty R_ variable", {.name = "R_lid", .kind = VariableKind::SceneObject}, 0},
        {"a component, any name",
         {.name = "g", .kind = VariableKind::Object, .object = Ref<Engine::Object>(&gear)},
         42},
        {"a material", {.name = "R_m", .kind = VariableKind::Object, .object = Ref<Engine::Object>(material)}, 0},
        {"a number", {.name = "R_n", .kind = VariableKind::Integer, .set = true, .integer = 42}, 0},
    };
    for (const Case& c : cases) {
        const Bytes b = WriteOne(c.v);
        // Both four-byte fields must be present before they are read below.
        ASSERT_GE(b.size(), 8u) << c.what;
        // The variable's block, then the number.
        EXPECT_EQ(static_cast<std::size_t>(IntAt(b, 0)) + 8, b.size()) << c.what;
        // The number is the last four bytes. Even a variable without one is followed by a 0, so
        // the length after the block is always the same for this type.
        EXPECT_EQ(IntAt(b, b.size() - 4), c.stored) << c.what;
    }
    world.DestroyImmediate(*material);
}

TEST_F(MachineVariableTest, VariablesOfObjectsOutsideTheTreeGetThemByNumberAfterTheLoad) {
    SceneObject& door = Badged("Door", 7);
    door.Add<Gear>();
    // Three references to one outside object: the first is queued for its name, the second is
    // stored with 0 and is lost, and the third is queued because it refers to a component.
    const auto& copy = RoundTrip({{.name = "R_door", .kind = VariableKind::SceneObject, .sceneObject = &door},
                                  {.name = "door", .kind = VariableKind::SceneObject, .sceneObject = &door},
                                  {.name = "gear",
                                   .kind = VariableKind::Object,
                                   .objectType = std::string(Engine::TypeOf<Gear>().QualifiedName()),
                                   .object = Ref<Engine::Object>(door.Get<Gear>().Get())}});
    EXPECT_FALSE(copy.FindVariable("R_door")->IsSet());
    EXPECT_FALSE(copy.FindVariable("gear")->IsSet());
    // Two, not three: a variable stored with 0 is not queued.
    EXPECT_EQ(MachineVariableSerializer::PendingCount(), 2u);

    // The load brings the door back as a new object with the same number.
    SceneObject& again = Badged("Door again", 7);
    Gear& gear = again.Add<Gear>();
    // The first door still exists with the same number. The variables must get whatever this
    // function returns, not search for a badge themselves.
    const auto find = [&](std::int32_t n) { return n == 7 ? &again : nullptr; };
    // Scene-object variables and component variables are assigned by separate calls, and both are
    // needed to empty the queue. The function supplies only a scene object, so the component is
    // then taken from it.
    MachineVariableSerializer::AssignAllGameObjects(find);
    MachineVariableSerializer::AssignAllComponents(find);
    EXPECT_EQ(copy.FindVariable("R_door")->sceneObject.Get(), &again);
    EXPECT_FALSE(copy.FindVariable("door")->IsSet()); // stored without a number
    EXPECT_EQ(copy.FindVariable("gear")->object.Get(), &gear);
    EXPECT_EQ(MachineVariableSerializer::PendingCount(), 0u);
}

TEST_F(MachineVariableTest, AReferenceResolvedInsideTheTreeIsNotQueued) {
    SceneObject& o = Make("Machine");
    SceneObject& lid = Make("Lid");
    lid.Add<Badge>().number = 9;
    // Making the lid a child puts it inside the tree that is written, so the read creates a copy
    // of it too.
    lid.GetTransform().SetParent(&o.GetTransform(), false);
    o.Add<Engine::StateMachine>().variables = {
        {.name = "R_lid", .kind = VariableKind::SceneObject, .sceneObject = &lid}};
    std::vector<SceneObject*> roots{&o};
    const auto copies = trees.Read(trees.Write(roots));
    ASSERT_EQ(copies.size(), 1u);
    const Ref<Engine::StateMachine> m = copies[0]->Get<Engine::StateMachine>();
    // The variable must point to the copied lid, not to the original, which still exists. Its
    // number 9 was stored as well, but a reference that is already set needs no later assignment.
    EXPECT_EQ(m->FindVariable("R_lid")->sceneObject.Get(), &copies[0]->GetTransform().Child(0)->Owner());
    EXPECT_EQ(MachineVariableSerializer::PendingCount(), 0u);
}

TEST_F(MachineVariableTest, QueuedVariablesAreHeldWeakly) {
    SceneObject& door = Badged("Door", 7);
    // Fails if it is asked for any number: an entry whose variable is gone must be dropped before
    // the lookup.
    const auto never = [](std::int32_t) -> SceneObject* {
        ADD_FAILURE() << "a variable that is gone was assigned";
        return nullptr;
    };
    // Its object destroyed (as a failed load destroys what it made).
    Engine::StateMachine& first = RoundTrip({{.name = "R_a", .kind = VariableKind::SceneObject, .sceneObject = &door}});
    // Destroying the scene object takes its machine and the list of variables with it, while the
    // entry is still queued.
    world.DestroyImmediate(first.Owner());
    MachineVariableSerializer::AssignAllGameObjects(never);
    // Its list moved to new storage since the read.
    Engine::StateMachine& second =
        RoundTrip({{.name = "R_b", .kind = VariableKind::SceneObject, .sceneObject = &door}});
    // Reserving more than the present capacity forces the vector to reallocate, so the address the
    // variable had during the read is no longer valid.
    second.variables.reserve(second.variables.capacity() + 16);
    MachineVariableSerializer::AssignAllGameObjects(never);
    // Entries that could not be assigned are removed too, so they do not pile up over several
    // loads.
    EXPECT_EQ(MachineVariableSerializer::PendingCount(), 0u);
}

TEST_F(MachineVariableTest, AFieldThatANewerClassLacksIsSkippedWithItsNumber) {
    SceneObject& lid = Badged("Lid", 42);
    VariableHolder old{
        .gone = {.name = "g", .kind = VariableKind::Object, .object = Ref<Engine::Object>(&lid.GetTransform())},
        .after = 1234};
    FileInterface::MemoryStream stream;
    SerializerOutput output(64, &stream);
    ASSERT_TRUE(trees.Serializer().Serialize(output, old));
    output.Flush();
    const Bytes b = stream.Bytes();
    EXPECT_EQ(IntAt(b, b.size() - 8), 42); // the variable's number, just before the last field
    FileInterface::MemoryStream in(b);
    SerializerInput input(64, &in);
    NewerHolder newer;
    // The unknown field has to be skipped together with its number. If only the block were passed
    // over, the 42 would stand where the integer is expected and 1234 would not be read.
    ASSERT_TRUE(trees.Serializer().TryDeserialize(input, newer));
    EXPECT_EQ(newer.after, 1234);
    EXPECT_EQ(input.Remaining(), 0);
}

TEST_F(MachineVariableTest, AnAbsentVariableHasNoNumberAfterIt) {
    // The first four bytes are the size -1, which marks an absent variable. The 2A after them is
    // 42 and belongs to whatever follows.
    FileInterface::MemoryStream in(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x2A, 0, 0, 0});
    SerializerInput input(64, &in);
    MachineVariable v{.name = "kept", .kind = VariableKind::Integer, .set = true, .integer = 3};
    ASSERT_TRUE(trees.Serializer().TryDeserialize(input, v));
    // An absent variable leaves the target as it was, unlike an absent list, which empties it.
    EXPECT_EQ(v.name, "kept");
    EXPECT_EQ(v.integer, 3);
    // Had the reader taken a number after the absent variable, these four bytes would already be
    // gone.
    EXPECT_EQ(input.ReadInt(), 42);
}

TEST_F(MachineVariableTest, WithoutTheVariableCodesAVariableIsAPlainStruct) {
    const MachineVariable v{.name = "R_x", .kind = VariableKind::Integer, .set = true, .integer = 5};
    FileInterface::MemoryStream stream;
    SerializerOutput output(64, &stream);
    auto dataTypes = std::make_shared<DataTypesDatabase>();
    // Registers the types for trees but not the variable codes, so the serializer below has no
    // special treatment for variables.
    RegisterTreeDataTypes(*dataTypes);
    TaggedSerializer withoutCodes(std::make_shared<KestrumSerializationPolicy>(), GetDefaultProviders(), dataTypes,
                                  std::make_shared<KestrumLogger>());
    ASSERT_TRUE(withoutCodes.Serialize(output, v));
    output.Flush();
    const Bytes b = stream.Bytes();
    // Only the size field is added to the block's length here, against 8 bytes in the usual case,
    // where the number follows.
    EXPECT_EQ(static_cast<std::size_t>(IntAt(b, 0)) + 4, b.size()); // no number after the block
    EXPECT_EQ(withoutCodes.Get<MachineVariable>()->GetDataType(), dataTypes->TryGet<ObjectDataTypeLogic>()->Value());
}

} // namespace Mirrowen::TaggedSerialization::MachineVariableTests
