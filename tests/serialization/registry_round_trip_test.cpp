// Every registered component and data asset that may be saved survives write, read, write unchanged, object ids
// aside: one test over the registry, so that each new class is covered by it.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/data_asset.hpp"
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
            type == &Engine::TypeOf<Engine::Transform>() || type == &Engine::TypeOf<Engine::ParticleSystem>())
            continue; // particle systems are deliberately not kept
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

} // namespace Mirrowen::TaggedSerialization::RoundTripTests
