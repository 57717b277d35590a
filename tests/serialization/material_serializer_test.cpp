// Materials in object trees: a shipped material by its runtime id, any other rebuilt from its description; and the
// 2D physics material stored by value where no reference provider comes first.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/physics/physics_material_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "serialization/assets/material_serializer.hpp"
#include "serialization/trees/object_trees.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::TaggedSerialization::MaterialTests {

using Bytes = std::vector<std::uint8_t>;
using Engine::Color;
using Engine::Material;
using Engine::Ref;
using Engine::SceneObject;

// Runtime ids 1, 2, ... for the listed objects; records what a read binds.
class Assets final : public IAssetDatabase {
public:
    // An asset's id is its index here plus one, which leaves 0 to mean that there is no id. A null
    // entry is an id whose asset this app lacks.
    std::vector<Engine::Object*> local;
    // One pair of id and instance for each call of SetInstanceId, in call order; empty as long as
    // a read has bound nothing.
    std::vector<std::pair<std::int32_t, Engine::ObjectId>> bound;
    std::int32_t GetUniqueIdForAsset(Engine::ObjectId id) const override {
        for (std::size_t i = 0; i < local.size(); ++i)
            if (local[i] && local[i]->Id() == id)
                return static_cast<std::int32_t>(i + 1);
        return 0;
    }
    Engine::Object* GetLocalAsset(std::int32_t id) const override {
        // The range is tested before the cast, so 0, a negative id and one past the list give
        // null. With one entry only id 1 reaches the list, at index 0.
        return id > 0 && id <= static_cast<std::int32_t>(local.size()) ? local[static_cast<std::size_t>(id - 1)]
                                                                       : nullptr;
    }
    void SetInstanceId(std::int32_t id, Engine::ObjectId instance) override { bound.emplace_back(id, instance); }
};

struct MaterialTest : Testing::WorldTest {
    ObjectTrees trees;
    Assets assets;

    // Sets one of each thing a description has to carry: a colour, a float, a keyword and a render
    // queue. A part that is lost shows up as a difference in the rebuilt material.
    Material& Levelled() {
        Material* m = Material::Create("Sprites/Level");
        m->SetName("Juice");
        m->SetColor("_Color", Color(1, 0.5f, 0.25f, 1));
        m->SetFloat("_Level", 0.75f);
        m->EnableKeyword("WOBBLE");
        m->SetRenderQueue(2450);
        return *m;
    }
    // Two renderers on one root that share a material; the material of the copy's first renderer.
    std::vector<Engine::SpriteRenderer*> RoundTrip(Material& material) {
        SceneObject& o = Make("Jar");
        SceneObject& lid = Make("Lid");
        // The lid must hang below the jar before the write, since the jar is the only root and the
        // second renderer is reached through it.
        lid.GetTransform().SetParent(&o.GetTransform(), false);
        o.Add<Engine::SpriteRenderer>().SetSharedMaterial(&material);
        lid.Add<Engine::SpriteRenderer>().SetSharedMaterial(&material);
        std::vector<SceneObject*> roots{&o};
        const Bytes tree = trees.Write(roots, &assets);
        const auto copies = trees.Read(tree, nullptr, &assets);
        EXPECT_EQ(copies.size(), 1u);
        // The order matters to the tests: first the renderer of the root, then that of its child.
        return {copies[0]->Get<Engine::SpriteRenderer>().Get(),
                copies[0]->GetTransform().Child(0)->Owner().Get<Engine::SpriteRenderer>().Get()};
    }
};

TEST_F(MaterialTest, AMaterialTheAppLacksIsRebuiltFromItsDescriptionOncePerTree) {
    // The database is left empty here, so the material has no runtime id and has to travel as its
    // description.
    Material& original = Levelled();
    const auto copies = RoundTrip(original);
    ASSERT_TRUE(copies[0] && copies[1]);
    Material* copy = copies[0]->SharedMaterial().Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    // Both renderers must get the same new material, since the sharing inside a tree is part of
    // what is stored.
    EXPECT_EQ(copies[1]->SharedMaterial().Get(), copy);
    EXPECT_EQ(copy->Name(), "Juice");
    EXPECT_EQ(copy->Shader(), "Sprites/Level");
    EXPECT_EQ(copy->RenderQueue(), 2450);
    EXPECT_TRUE(copy->IsKeywordEnabled("WOBBLE"));
    EXPECT_EQ(copy->Values(), original.Values());
}

TEST_F(MaterialTest, AShippedMaterialComesBackAsTheAppsOwnAndARebuiltOneIsBoundToItsId) {
    Material& shipped = Levelled();
    // This gives the material id 1. The read asks the same database for id 1 and gets this very
    // object, so nothing is rebuilt and nothing bound.
    assets.local = {&shipped};
    auto copies = RoundTrip(shipped);
    EXPECT_EQ(copies[0]->SharedMaterial().Get(), &shipped);
    EXPECT_TRUE(assets.bound.empty());

    // Another app has the id in its database but not the material: it rebuilds it and binds it to the id.
    SceneObject& o = Make("Jar");
    o.Add<Engine::SpriteRenderer>().SetSharedMaterial(&shipped);
    std::vector<SceneObject*> roots{&o};
    const Bytes tree = trees.Write(roots, &assets);
    Assets other;
    // Id 1 is in range here but its entry is null, which differs from an empty list: the id is
    // known, the material is not.
    other.local = {nullptr};
    const auto read = trees.Read(tree, nullptr, &other);
    ASSERT_EQ(read.size(), 1u);
    Material* rebuilt = read[0]->Get<Engine::SpriteRenderer>()->SharedMaterial().Get();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, &shipped);
    ASSERT_EQ(other.bound.size(), 1u);
    // The id comes from the writing side, where the material sits at index 0 and so has id 1; the
    // instance is the one the read made.
    EXPECT_EQ(other.bound[0], std::make_pair(1, rebuilt->Id()));
}

TEST_F(MaterialTest, AnUnknownShaderGivesNoMaterial) {
    Material* odd = Material::Create("Custom/Glow");
    // The write succeeds although nothing can be rebuilt later. The renderer itself must still
    // come back, only without a material.
    const auto copies = RoundTrip(*odd);
    ASSERT_TRUE(copies[0]);
    EXPECT_FALSE(copies[0]->SharedMaterial());
}

TEST_F(MaterialTest, EachCaptureStartsEmptyAndApplyingWalksTheShorterKeywordList) {
    MaterialSurrogate s(Levelled());
    EXPECT_EQ(s._floatProperties.size(), 1u);
    // The same surrogate is filled a second time. If the capture added to its lists instead of
    // starting over, the _Level float of the first material would still be there.
    s.CopyFrom(*Material::Create("Unlit/Color"));
    EXPECT_TRUE(s._floatProperties.empty());
    EXPECT_TRUE(s._colorProperties.empty());
    EXPECT_TRUE(s._keywords.empty());
    EXPECT_EQ(s._shaderName, "Unlit/Color");
    EXPECT_EQ(s._renderQueue, 3000);

    // Three keywords against two flags: A is paired with 1 and B with 0, while C has no flag and
    // is passed over.
    s._keywords = {"A", "B", "C"};
    s._enabledKeywords = {1, 0};
    Material& m = *Material::Create("Unlit/Color");
    // B is switched on beforehand, so that its flag of 0 has something to switch off and differs
    // from a keyword that was merely not touched.
    m.EnableKeyword("B");
    s.ApplyTo(m);
    EXPECT_TRUE(m.IsKeywordEnabled("A"));
    EXPECT_FALSE(m.IsKeywordEnabled("B"));
    EXPECT_FALSE(m.IsKeywordEnabled("C"));
}

// ---- the physics material by value

struct Bouncy {
    Ref<Engine::PhysicsMaterial2D> material;
};
MW_STRUCT(Bouncy, material);

TEST_F(MaterialTest, APhysicsMaterialByValueHasTheMemberBlockWorkedOutByHand) {
    auto serializer = TaggedSerializer::CreateDefault(); // no reference provider in front
    auto* pm = new Engine::PhysicsMaterial2D();
    pm->bounciness = 1;
    pm->friction = 0.5f;
    pm->SetName("ab");
    FileInterface::MemoryStream stream;
    SerializerOutput output(64, &stream);
    const Ref<Engine::PhysicsMaterial2D> held(pm);
    ASSERT_TRUE(serializer->Serialize(output, held));
    // The bytes are compared in the stream, so whatever the output still buffers has to be pushed
    // there first.
    output.Flush();
    // size 29; three members: 1 and 2 floats (code 11), 3 a string (code 13); then the values.
    const Bytes expected{0x1D, 0, 0,  0, 3, 1,    0,    0, 0, 11, 2,    0, 0,   0, 11,  3, 0,
                         0,    0, 13, 0, 0, 0x80, 0x3F, 0, 0, 0,  0x3F, 3, 'a', 0, 'b', 0};
    // The size leaves out its own four bytes: 1 for the count, 3 entries of 5, two floats of 4 and
    // 5 for the name give 29. The name starts with 3, its length plus one, followed by two bytes
    // for each character.
    EXPECT_EQ(stream.Bytes(), expected);

    // Into an empty slot: a new material; into a held one: that material, changed in place; -1: none.
    Ref<Engine::PhysicsMaterial2D> slot;
    FileInterface::MemoryStream in(expected);
    SerializerInput input(64, &in);
    ASSERT_TRUE(serializer->TryDeserialize(input, slot));
    ASSERT_TRUE(slot);
    EXPECT_NE(slot.Get(), pm);
    EXPECT_EQ(slot->bounciness, 1);
    EXPECT_EQ(slot->friction, 0.5f);
    EXPECT_EQ(slot->Name(), "ab");

    auto* kept = new Engine::PhysicsMaterial2D();
    Ref<Engine::PhysicsMaterial2D> full(kept);
    // The first input has already consumed the stream, so it is wound back and a new input, with a
    // buffer of its own, reads the same block again.
    in.SetPosition(0);
    SerializerInput again(64, &in);
    ASSERT_TRUE(serializer->TryDeserialize(again, full));
    EXPECT_EQ(full.Get(), kept);
    EXPECT_EQ(kept->friction, 0.5f);

    // Four bytes of 0xFF are a size of -1, which stands for no object. The reference is cleared,
    // but the object it pointed to lives on and is destroyed below.
    FileInterface::MemoryStream none(Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    SerializerInput absent(64, &none);
    ASSERT_TRUE(serializer->TryDeserialize(absent, full));
    EXPECT_FALSE(full);
    // A Ref does not own its object, so the test destroys all three by hand: the two made with new
    // and the one the read put into the slot. The cleared reference is why kept is named by its
    // raw pointer.
    for (Engine::Object* o : {static_cast<Engine::Object*>(pm), static_cast<Engine::Object*>(kept),
                              static_cast<Engine::Object*>(slot.Get())})
        world.DestroyImmediate(*o);
}

} // namespace Mirrowen::TaggedSerialization::MaterialTests
