// Every registered component and data asset that may be saved survives write, read, write unchanged, object ids
// aside: one test over the registry, so that each new class is covered by it.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "engine/machine/actions.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/ui/ui_particles.hpp"
#include "serialization/trees/object_trees.hpp"
#include "serialization/trees/scene_object_serializers.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::TaggedSerialization::RoundTripTests {

using Bytes = std::vector<std::uint8_t>;
using Engine::TypeInfo;

class AssetHolder : public Engine::Component {
public:
    Engine::Ref<Engine::DataAsset> asset;
};
MW_COMPONENT(AssetHolder, Engine::Component, asset);
class ObjectHolder : public Engine::Component {
public:
    Engine::Ref<Engine::Object> held;
};
MW_COMPONENT(ObjectHolder, Engine::Component, held);

struct Entry {
    std::int32_t id, hash;
    Bytes body;
};

std::int32_t IntAt(const Bytes& b, std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
void SetInt(Bytes& b, std::size_t at, std::int32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}

// The entries of a tree with every instance id replaced by its entry's ordinal, where the fixed layouts of scene
// objects, transforms and component owners hold one.
std::vector<Entry> Normalized(const Bytes& tree) {
    std::size_t at = 0;
    const std::size_t rootCount = tree.at(at++);
    at += 4 * rootCount + 4;
    std::vector<Entry> entries;
    while (at < tree.size()) {
        Entry e{IntAt(tree, at), IntAt(tree, at + 4), {}};
        const auto size = static_cast<std::size_t>(IntAt(tree, at + 8));
        e.body.assign(tree.begin() + static_cast<std::ptrdiff_t>(at + 12),
                      tree.begin() + static_cast<std::ptrdiff_t>(at + 12 + size));
        entries.push_back(std::move(e));
        at += 12 + size;
    }
    std::map<std::int32_t, std::int32_t> ordinal;
    for (std::size_t i = 0; i < entries.size(); ++i)
        ordinal.emplace(entries[i].id, static_cast<std::int32_t>(i + 1));
    auto map = [&](Bytes& b, std::size_t at) {
        if (auto found = ordinal.find(IntAt(b, at)); found != ordinal.end())
            SetInt(b, at, found->second);
    };
    for (Entry& e : entries) {
        e.id = ordinal[e.id];
        if (e.hash == Engine::TypeOf<Engine::SceneObject>().Hash()) {
            map(e.body, e.body.size() - 4);
        } else if (e.hash == Engine::TypeOf<Engine::Transform>().Hash()) {
            map(e.body, 1);
            for (std::size_t c = 0; c < e.body[5]; ++c)
                map(e.body, 6 + 4 * c);
        } else if (e.body.size() >= 5 && (e.body[0] & 1) == 0) {
            map(e.body, 1); // a component's owner
        }
    }
    return entries;
}

bool operator==(const Entry& a, const Entry& b) {
    return a.id == b.id && a.hash == b.hash && a.body == b.body;
}

struct RegistryRoundTrip : Testing::WorldTest {
    ObjectTrees trees;
    // Read copies stay inactive under this, so that no hook of a component under test runs.
    Engine::SceneObject& holder = [this]() -> Engine::SceneObject& {
        Engine::SceneObject& h = Make("Holder");
        h.SetActive(false);
        return h;
    }();

    Bytes WriteReadWrite(Engine::SceneObject& original, Bytes& second) {
        std::vector<Engine::SceneObject*> roots{&original};
        const Bytes first = trees.Write(roots);
        const auto copies = trees.Read(first, &holder.GetTransform());
        EXPECT_EQ(copies.size(), 1u);
        if (copies.empty() || !copies[0])
            return first;
        std::vector<Engine::SceneObject*> again{copies[0]};
        second = trees.Write(again);
        return first;
    }
};

TEST_F(RegistryRoundTrip, EveryComponentSurvivesWriteReadWrite) {
    int tested = 0;
    for (const TypeInfo* type : Engine::TypeRegistry::Get().All()) {
        const bool component =
            type->Kind() == Engine::TypeKind::Component || type->Kind() == Engine::TypeKind::Behaviour;
        if (!component || type->IsAbstract() || (type->Marks() & Engine::TypeMarks::Ignored) ||
            type == &Engine::TypeOf<Engine::Transform>() || type == &Engine::TypeOf<Engine::ParticleSystem>() ||
            type == &Engine::TypeOf<Engine::UIParticles>())
            continue; // particle systems are deliberately not kept, nor the canvas particles that bring one
        // Made outside any scene: no hook runs.
        auto* original = new Engine::SceneObject("Probe");
        try {
            original->Add(*type);
        } catch (const std::invalid_argument&) {
            world.DestroyImmediate(*original);
            continue;
        }
        Bytes second;
        const Bytes first = WriteReadWrite(*original, second);
        EXPECT_EQ(Normalized(first), Normalized(second)) << type->FullName();
        world.DestroyImmediate(*original);
        ++tested;
    }
    EXPECT_GT(tested, 10);
}

// The registry-wide pass above sees machines and actions only as they are made; this one fills them in: states,
// transitions, variables of each value kind (one referring into the saved hierarchy, two unset) and actions.
TEST_F(RegistryRoundTrip, AFilledMachineAndItsActionsSurvive) {
    using namespace Engine;
    auto* original = new SceneObject("Jar");
    auto* lid = new SceneObject("Lid");
    lid->GetTransform().SetParent(&original->GetTransform(), false);
    auto& m = original->Add<StateMachine>();
    m.machineName = "Jar";
    m.startState = "Shut";
    m.states = {{"Shut", {{"Tap", "Open"}}}, {"Open", {{"Done", "Shut"}}}};
    m.anyState = {{"Reset", "Shut"}};
    m.variables = {{.name = "word", .kind = VariableKind::Text, .text = "hello"},
                   {.name = "lid", .kind = VariableKind::SceneObject, .sceneObject = lid},
                   {.name = "title", .kind = VariableKind::Text},
                   {.name = "count", .kind = VariableKind::Integer, .set = true, .integer = -7},
                   {.name = "open", .kind = VariableKind::Bool, .set = true, .boolean = true},
                   {.name = "speed", .kind = VariableKind::Float, .set = true, .number = 2.5f},
                   {.name = "aim", .kind = VariableKind::Vector, .set = true, .vector = {1, -2, 3}},
                   {.name = "tint", .kind = VariableKind::Colour, .set = true, .colour = {0.5f, 0.25f, 1, 0.75f}},
                   {.name = "score", .kind = VariableKind::Integer}};
    auto& move = original->Add<MoveAction>();
    move.state = "Open";
    move.target = lid;
    move.to = {0, 1, 0};
    move.relative = true;
    move.seconds = 0.4f;
    move.ease = Ease::OutBack;
    move.doneEvent = "Done";
    auto& punch = original->Add<PunchAction>();
    punch.state = "Open";
    punch.kind = PunchKind::Rotation;
    punch.amount = {0, 0, 15};
    auto& call = original->Add<CallOperationAction>();
    call.state = "Open";
    call.operation = "Ring";
    call.argument = {.kind = VariableKind::Integer, .set = true, .integer = 40};

    Bytes second;
    WriteReadWrite(*original, second); // references hold ids, so the copy is compared field by field
    ASSERT_EQ(holder.GetTransform().ChildCount(), 1);
    SceneObject& copy = holder.GetTransform().Child(0)->Owner();
    Ref<StateMachine> cm = StateMachine::Find(copy, "Jar");
    ASSERT_TRUE(cm);
    EXPECT_EQ(cm->startState, "Shut");
    EXPECT_EQ(cm->states, m.states);
    EXPECT_EQ(cm->anyState, m.anyState);
    ASSERT_EQ(cm->variables.size(), m.variables.size());
    EXPECT_EQ(cm->GetText("word"), "hello");
    EXPECT_EQ(cm->GetInt("count"), -7);
    EXPECT_EQ(cm->GetBool("open"), true);
    EXPECT_EQ(cm->GetFloat("speed"), 2.5f);
    EXPECT_EQ(cm->GetVector("aim"), Vec3(1, -2, 3));
    EXPECT_EQ(cm->GetColour("tint"), Color(0.5f, 0.25f, 1, 0.75f));
    EXPECT_FALSE(cm->FindVariable("score")->IsSet());
    EXPECT_EQ(cm->GetSceneObject("lid").Get(), &copy.GetTransform().Child(0)->Owner());
    EXPECT_FALSE(cm->FindVariable("title")->IsSet());
    const Ref<MoveAction> cmove = copy.Get<MoveAction>();
    const Ref<PunchAction> cpunch = copy.Get<PunchAction>();
    const Ref<CallOperationAction> ccall = copy.Get<CallOperationAction>();
    ASSERT_TRUE(cmove && cpunch && ccall);
    EXPECT_EQ(cmove->target.Get(), &copy.GetTransform().Child(0)->Owner());
    EXPECT_EQ(cmove->ease, Ease::OutBack);
    EXPECT_EQ(cmove->to, Vec3(0, 1, 0));
    EXPECT_EQ(cmove->seconds, 0.4f);
    EXPECT_EQ(cmove->doneEvent, "Done");
    EXPECT_EQ(cpunch->kind, PunchKind::Rotation);
    EXPECT_EQ(cpunch->amount, Vec3(0, 0, 15));
    EXPECT_EQ(ccall->argument, call.argument);
    EXPECT_TRUE(ccall->argument.Holds(VariableKind::Integer));
    world.DestroyImmediate(*original);
}

TEST_F(RegistryRoundTrip, EveryDataAssetSurvivesWriteReadWrite) {
    int tested = 0;
    for (const TypeInfo* type : Engine::TypeRegistry::Get().All()) {
        // Mixer groups, fonts and controllers are only ever referred to as local assets.
        if (type->Kind() != Engine::TypeKind::DataAsset || type->IsAbstract() ||
            (type->Marks() & Engine::TypeMarks::Ignored) ||
            trees.Datas().FindProvider<NonSerializableObjectsProvider>()->CanProvide(*type))
            continue;
        auto* asset = dynamic_cast<Engine::DataAsset*>(type->Create());
        if (!asset)
            continue;
        asset->SetName("probe");
        Engine::SceneObject& original = Make("Probe");
        original.Add<AssetHolder>().asset = asset;
        Bytes second;
        const Bytes first = WriteReadWrite(original, second);
        auto body = [&](const Bytes& tree) {
            for (const Entry& e : Normalized(tree))
                if (e.hash == type->Hash())
                    return e.body;
            return Bytes{};
        };
        EXPECT_FALSE(body(first).empty()) << type->FullName();
        EXPECT_EQ(body(first), body(second)) << type->FullName();
        world.DestroyImmediate(original);
        world.DestroyImmediate(*asset);
        ++tested;
    }
    EXPECT_GT(tested, 0);
}

// Other objects that a field reaches (materials, textures, sprites, clips, ...). Those stored by their runtime id
// alone come back as none without an asset database, which their own tests cover; every type that a tree can
// rebuild by itself must write the same body again.
TEST_F(RegistryRoundTrip, EveryOtherObjectATreeRebuildsSurvivesWriteReadWrite) {
    int rebuilt = 0;
    for (const TypeInfo* type : Engine::TypeRegistry::Get().All()) {
        if ((type->Kind() != Engine::TypeKind::Object && type->Kind() != Engine::TypeKind::Asset) ||
            type->IsAbstract() || (type->Marks() & Engine::TypeMarks::Ignored) ||
            type == &Engine::TypeOf<Engine::SceneObject>())
            continue;
        Engine::Object* object = type->Create();
        if (!object)
            continue;
        object->SetName("probe");
        Engine::SceneObject& original = Make("Probe");
        original.Add<ObjectHolder>().held = Engine::Ref<Engine::Object>(object);
        std::vector<Engine::SceneObject*> roots{&original};
        const Bytes first = trees.Write(roots);
        const auto copies = trees.Read(first, &holder.GetTransform());
        ASSERT_EQ(copies.size(), 1u);
        const Engine::Object* copy = copies[0] ? copies[0]->Get<ObjectHolder>()->held.Get() : nullptr;
        if (copy) {
            EXPECT_EQ(&copy->Type(), type) << type->FullName();
            std::vector<Engine::SceneObject*> again{copies[0]};
            const Bytes second = trees.Write(again);
            // The holder's field holds an id, so the object's own body is compared.
            auto body = [&](const Bytes& tree) {
                for (const Entry& e : Normalized(tree))
                    if (e.hash == type->Hash())
                        return e.body;
                return Bytes{};
            };
            EXPECT_FALSE(body(first).empty()) << type->FullName();
            EXPECT_EQ(body(first), body(second)) << type->FullName();
            ++rebuilt;
        }
        world.DestroyImmediate(original);
        world.DestroyImmediate(*object);
    }
    EXPECT_GT(rebuilt, 0); // materials at least
}

} // namespace Mirrowen::TaggedSerialization::RoundTripTests
