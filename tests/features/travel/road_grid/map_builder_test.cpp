// The road-grid map's builder, merging by material and the building pictures, on small objects of their own.
#include <gtest/gtest.h>

#include "engine/physics/layers.hpp"
#include "engine/physics/physics_3d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/travel/road_grid/building_sprites.hpp"
#include "features/travel/road_grid/map_builder.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

using Engine::Material;
using Engine::Mesh;
using Engine::MeshFilter;
using Engine::MeshRenderer;
using Engine::SceneObject;

struct MapBuilder : Testing::WorldTest {
    // A builder whose creation has not run: its operations on their own.
    GenerateMap& Idle() {
        SceneObject& o = Make("Idle builder");
        // Switched off before the components are added, so the builder's creation does not run and
        // the tests can set sizes such as mapWidth by hand.
        o.SetActive(false);
        o.Add<vMapGrid>();
        o.Add<vMapPathfinding>();
        return o.Add<GenerateMap>();
    }
    static Ref<Material> Named(std::string name) {
        // A new Material at each call: Named("asphalt") twice gives two identities of one name,
        // the difference between merging by name and by identity.
        Material* m = Material::Create();
        m->SetName(std::move(name));
        return m;
    }
    SceneObject& Piece(std::string name, SceneObject& parent, std::vector<Ref<Material>> materials, Vec3 at = {},
                       int submeshes = 1) {
        SceneObject& o = Make(std::move(name), &parent);
        o.GetTransform().SetLocalPosition(at);
        Ref<Mesh> m = GenerateMap::GenerateQuad(1, 1, {0, 0}, {1, 1});
        // The extra submeshes reuse the quad's first three vertices. With fewer materials than
        // submeshes the piece becomes a mismatched one, as "Odd" does below.
        for (int s = 1; s < submeshes; ++s)
            m->SetTriangles({0, 1, 2}, s);
        o.Add<MeshFilter>().mesh = m;
        o.Add<MeshRenderer>().SetSharedMaterials(std::move(materials));
        return o;
    }
};

TEST_F(MapBuilder, TheMapIsLaidOutOnceItsBuilderIsMade) {
    SceneObject& o = Make("Builder");
    o.SetActive(false);
    o.SetLayer(Engine::Layers::FloorCharacter);
    o.Add<vMapGrid>();
    o.Add<vMapPathfinding>();
    auto& map = o.Add<GenerateMap>();
    map.columns = 5;
    map.rows = 4;
    map.islandWidth = 10;
    map.islandHeight = 5;
    map.roadWidth = 3;
    map.mat = Named("roads");
    // Switching on runs the layout at once, without a frame, so the sizes and the material must be
    // set before this. The map is islands plus a road on both sides of them: 5 × 10 + 6 × 3 = 68
    // wide and 4 × 5 + 5 × 3 = 35 high.
    o.SetActive(true);
    EXPECT_EQ(map.mapWidth, 68);
    EXPECT_EQ(map.mapHeight, 35);
    const vMapGrid& grid = *map.pathfinding->grid;
    EXPECT_EQ(grid.gridSizeX, 68);
    EXPECT_EQ(grid.gridSizeY, 35);
    // Half of 68 is 34, but half of 35 is 17.5: along z the grid starts half a unit outside the
    // merged mesh, whose edge is checked at -17.5 below.
    EXPECT_EQ(grid.origin, Vec3(-34, 0.1f, -18));

    int sidewalks = 0, bases = 0;
    for (Engine::Transform* t : o.GetTransform().Children()) {
        if (t->Owner().Name() == "sidewalk") {
            ++sidewalks;
            // The builder itself is on FloorCharacter, so a sidewalk has to be given its layer;
            // taking over the parent's would fail here.
            EXPECT_EQ(t->Owner().Layer(), Engine::Layers::Floor);
            EXPECT_TRUE(t->Owner().Get<Engine::BoxCollider>());
        }
        bases += t->Owner().Name() == "islandbase";
    }
    // One of each per island, 5 × 4.
    EXPECT_EQ(sidewalks, 20);
    EXPECT_EQ(bases, 20);
    // Half the map less one road and half an island: 34 - 3 - 5 = 26 along x, 17.5 - 3 - 2.5 = 12
    // along z.
    EXPECT_EQ(o.GetTransform().Child(2)->LocalPosition(), Vec3(26, 0, 12)) << "from the +x, +z corner";
    EXPECT_EQ(o.Get<Engine::BoxCollider>()->size, Vec3(68 + 20, 0.2f, 35 + 20));

    // Roads, corners, crosswalks and island tops draw as one mesh in one material, the map centred on its frame.
    Frames(1);
    SceneObject* merged = SceneObject::Find("NEW MAP");
    ASSERT_TRUE(merged);
    Ref<MeshRenderer> r = merged->Get<MeshRenderer>();
    ASSERT_TRUE(r && r->IsActiveAndEnabled());
    EXPECT_EQ(r->SharedMaterials().size(), 1u);
    EXPECT_EQ(merged->GetTransform().Position(), Vec3());
    const Engine::Bounds b = merged->Get<MeshFilter>()->mesh->GetBounds();
    EXPECT_EQ(b.Min(), Vec3(-34, 0, -17.5f));
    EXPECT_EQ(b.Max(), Vec3(34, 0, 17.5f));
    EXPECT_EQ(merged->GetTransform().ChildCount(), 0) << "the pieces went with the merge";
}

TEST_F(MapBuilder, ARoadSegmentIsItsQuadsSideBySideMerged) {
    GenerateMap& map = Idle();
    Ref<SceneObject> seg = map.GenerateRoadSegment("Test road", 5, 12, 3, {0, 0}, {0.5f, 0.5f});
    for (Engine::Transform* t : seg->GetTransform().Children())
        EXPECT_EQ(t->Owner().Name(), "segment #5");
    const Ref<Mesh> m = seg->Get<MeshFilter>()->mesh;
    // Five quads of four vertices each; the merge does not share the vertices where two quads
    // meet.
    ASSERT_EQ(m->vertices.size(), 20u);
    for (int i = 0; i < 5; ++i) {
        // Vertices 4i and 4i + 3 lie at opposite ends of quad i along x, so their mean is its
        // middle. A length of 12 in five parts gives quads 2.4 wide, the first centred at -6 + 1.2
        // = -4.8.
        const float middle = (m->vertices[4 * i].x + m->vertices[4 * i + 3].x) / 2;
        EXPECT_NEAR(middle, -4.8f + 2.4f * i, 1e-4f);
    }
    EXPECT_EQ(m->uv[1], Vec2(0.5f, 0)) << "the quad's corners take the region's corners";
    Frames(1);
    EXPECT_EQ(seg->GetTransform().ChildCount(), 0);
}

TEST_F(MapBuilder, IntersectionsCoverTheCornersAndInnerCrossings) {
    GenerateMap& map = Idle();
    map.mapWidth = 340;
    map.mapHeight = 340;
    map.GenerateIntersections(2, 2);
    SceneObject* holder = SceneObject::Find("Intersections");
    ASSERT_TRUE(holder);
    int crosswalks = 0, pieces = 0;
    for (Engine::Transform* t : holder->GetTransform().Children()) {
        crosswalks += t->Owner().Name().starts_with("Crosswalk");
        if (t->Owner().Name().starts_with("Intersection")) {
            ++pieces;
            EXPECT_EQ(t->Owner().Layer(), Engine::Layers::Floor);
        }
    }
    EXPECT_EQ(crosswalks, 4);
    // The four corners and the one inner crossing of a 2 × 2 map.
    EXPECT_EQ(pieces, 5);
}

TEST_F(MapBuilder, MergingByNameOrByIdentityAndWhatStaysAfterwards) {
    GenerateMap& map = Idle();
    map.mapWidth = 68;
    map.mapHeight = 35;
    map.sidewalkWidth = 2;
    SceneObject& town = Make("Town");
    Piece("Road A", town, {Named("asphalt")}, {1, 0, 0});
    Piece("Road B", town, {Named("asphalt")}, {3, 0, 0});
    Piece("Grass", town, {Named("grass")});
    SceneObject& kerb = Piece("Kerb", town, {Named("stone")});
    kerb.SetLayer(Engine::Layers::Floor);
    kerb.Add<Engine::BoxCollider>();
    SceneObject& home = Make("Home", &town);
    home.SetTag("house");
    // Both errors are allowed before Combine runs, since it is the merge that meets these pieces:
    // one has two submeshes for one material, the other a mesh but no renderer. Neither stops the
    // rest from merging.
    AllowError("Mismatch between material count and submesh count");
    Piece("Odd", town, {Named("asphalt")}, {}, 2);
    AllowError("MeshFilter does not have a coresponding MeshRenderer");
    Make("Bare", &town).Add<MeshFilter>().mesh = GenerateMap::GenerateQuad(1, 1, {}, {});

    map.Combine(town);
    Ref<Mesh> merged = town.Get<MeshFilter>()->mesh;
    EXPECT_EQ(merged->SubMeshCount(), 3) << "asphalt (two roads of one name), grass, stone";
    // Two quads of six indices each; the odd piece's asphalt would have raised the number.
    EXPECT_EQ(merged->GetTriangles(0).size(), 12u) << "the odd piece is left out";
    std::vector<std::string> materials;
    for (const Ref<Material>& m : town.Get<MeshRenderer>()->SharedMaterials())
        materials.push_back(m->Name());
    EXPECT_EQ(materials, (std::vector<std::string>{"asphalt", "grass", "stone"}));
    // Looked up before a frame has run: a merged piece can no longer be found as soon as Combine
    // returns.
    EXPECT_FALSE(SceneObject::Find("Town/Road A"));
    EXPECT_TRUE(SceneObject::Find("Town/Home")) << "a house is kept";
    Frames(1);
    ASSERT_TRUE(SceneObject::Find("Town/Kerb"));
    EXPECT_FALSE(kerb.Get<MeshRenderer>()) << "what stands on the floor no longer draws";
    EXPECT_TRUE(kerb.Get<Engine::BoxCollider>()) << "yet keeps its collider";

    SceneObject* bounds = SceneObject::Find("Town/bounds");
    ASSERT_TRUE(bounds);
    std::vector<Vec3> centres;
    for (const Ref<Engine::BoxCollider>& box : bounds->GetAll<Engine::BoxCollider>())
        centres.push_back(box->center);
    // The boxes come in mirrored pairs, z first and then x, with centres beyond the map's edges at
    // 17.5 and 34. The comparison depends on the order in which they were added.
    EXPECT_EQ(centres, (std::vector<Vec3>{{0, 0, 23.1f}, {0, 0, -23.1f}, {39.68f, 0, 0}, {-39.68f, 0, 0}}));

    // By identity, two materials of one name stay apart, and nothing is stripped. A builder of no islands holds
    // only the map's sidewalk (its renderer off) and the empty holder of the houses.
    SceneObject& o = Make("Builder");
    o.SetActive(false);
    o.Add<vMapGrid>();
    o.Add<vMapPathfinding>();
    auto& small = o.Add<GenerateMap>();
    small.columns = small.rows = 0;
    small.sideWalkMat = Named("sidewalk");
    o.SetActive(true);
    Piece("One", o, {Named("asphalt")});
    Piece("Two", o, {Named("asphalt")});
    small.Combine2();
    std::vector<std::string> own;
    for (const Ref<Material>& m : o.Get<MeshRenderer>()->SharedMaterials())
        own.push_back(m->Name());
    // Last child first: the two pieces, then the sidewalk laid out when the builder was switched
    // on. The sidewalk is merged although its renderer is off.
    EXPECT_EQ(own, (std::vector<std::string>{"asphalt", "asphalt", "sidewalk"})) << "in reverse order";
    EXPECT_EQ(o.Get<MeshFilter>()->mesh->SubMeshCount(), 3);
    EXPECT_TRUE(SceneObject::Find("Builder/One"));
    // The result is the index of the first material of that name, here 1 and not 2, or -1 when
    // there is none.
    EXPECT_EQ(GenerateMap::Contains({Named("a"), Named("b"), Named("b")}, "b"), 1);
    EXPECT_EQ(GenerateMap::Contains({Named("a")}, "c"), -1);
}

TEST_F(MapBuilder, BuildingPicturesStackLayOutAndTiltTowardTheCamera) {
    SceneObject& house = Make("House");
    for (int i = 0; i < 3; ++i)
        Make("Picture " + std::to_string(i), &house).Add<Engine::SpriteRenderer>();
    auto& building = house.Add<MapBuilding>();
    building.sortingOrder = 10;
    SceneObject& town = Make("Town");
    for (int i = 0; i < 7; ++i)
        Make("Building " + std::to_string(i), &town);
    town.Add<MapBuildings>();
    Frames(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(house.GetTransform().Child(i)->Owner().Get<Engine::SpriteRenderer>()->SortingOrder(), 10 + i);
    // The field itself does the counting: three pictures take 10, 11 and 12, and it is left at the
    // next number, no longer the value set above.
    EXPECT_EQ(building.sortingOrder, 13);
    // Five buildings to a row, 13 apart along x, with rows 8 apart along z: building 6 is the
    // second of the second row, at {13, 0, 8}.
    const Vec3 expected[] = {{0, 0, 0}, {13, 0, 0}, {26, 0, 0}, {39, 0, 0}, {52, 0, 0}, {0, 0, 8}, {13, 0, 8}};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(town.GetTransform().Child(i)->LocalPosition(), expected[i]);

    SceneObject& eye = Make("Eye");
    // Off to the side on purpose, so that a sign which also turned sideways would show it. The
    // camera is not rotated, so the tilt must come from its position.
    eye.GetTransform().SetPosition({5, 10, -10});
    auto& camera = eye.Add<Engine::Camera>();
    SceneObject& sign = Make("Sign");
    auto& look = sign.Add<LookAtCamera>();
    look.camera = &camera;
    look.directionInfluence = 0;
    Frames(1);
    EXPECT_EQ(sign.GetTransform().Rotation(), Engine::Quat::Identity()) << "no influence: upright";
    look.directionInfluence = 1;
    Frames(1);
    const Vec3 facing = sign.GetTransform().Forward();
    EXPECT_NEAR(facing.x, 0, 1e-4f) << "never turned sideways";
    // From the eye to the sign at the origin is (-5, -10, 10); with x dropped, (0, -10, 10) is
    // left. The sign's forward axis thus points away from the camera.
    EXPECT_EQ(facing, Vec3(0, -10, 10).Normalized()) << "full influence: along the camera's line of sight";
    look.directionInfluence = 0.6f;
    Frames(1);
    const float tilt = Engine::Angle(sign.GetTransform().Rotation(), Engine::Quat::Identity());
    // Full influence would tilt by 45 degrees, 10 down for 10 ahead. The range asks for a clear
    // part of that without fixing how 0.6 is blended.
    EXPECT_GT(tilt, 20);
    EXPECT_LT(tilt, 45);
    look.lookAtCamera = false;
    Frames(1);
    // Switching the turning off puts the sign upright again rather than leaving it at its last
    // tilt.
    EXPECT_EQ(sign.GetTransform().LocalEulerAngles(), Vec3());
}

} // namespace
} // namespace Mirrowen::Features
