// Meshes made in play: submeshes, combining, a renderer with a material per submesh, and a perspective camera that
// sees them.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

struct RunTimeMesh : Testing::WorldTest {
    // A flat square of side 1 on the ground (x, z), two triangles.
    static Ref<Mesh> Tile(Color c = Color::White()) {
        Mesh* m = Mesh::Create();
        m->vertices = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
        m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        m->colors.assign(4, c);
        m->triangles = {0, 2, 1, 0, 3, 2};
        return m;
    }
    static Ref<Material> Plain(std::string name, Color c) {
        Material* m = Material::Create("Unlit/Color");
        m->SetName(std::move(name));
        m->SetColor("_Color", c);
        return m;
    }
};

TEST_F(RunTimeMesh, SubmeshesKeepTheirTrianglesAndBadIndicesAreLeftOut) {
    Ref<Mesh> m = Tile();
    EXPECT_EQ(m->SubMeshCount(), 1);
    m->SetTriangles({0, 1, 2}, 2);
    EXPECT_EQ(m->SubMeshCount(), 3);
    EXPECT_TRUE(m->GetTriangles(1).empty());
    EXPECT_EQ(m->GetTriangles(2).size(), 3u);
    EXPECT_TRUE(m->GetTriangles(3).empty()) << "out of range is empty, not a read past the end";
    m->SetSubMeshCount(0);
    EXPECT_EQ(m->SubMeshCount(), 1) << "a mesh keeps one submesh";

    // Pieces with no mesh, or naming a submesh their mesh lacks, add nothing; indices past the piece's own
    // vertices are dropped rather than pointing into the next piece's.
    Ref<Mesh> bad = Tile();
    bad->triangles = {0, 1, 9, 2};
    Ref<Mesh> out = Mesh::Create();
    const CombineInstance pieces[] = {{Tile(), 0, {}}, {bad, 0, {}}, {{}, 0, {}}, {Tile(), 4, {}}};
    out->CombineMeshes(pieces, true, false);
    EXPECT_EQ(out->vertices.size(), 8u);
    EXPECT_EQ(out->triangles.size(), 6u) << "the bad triangle is dropped whole";
}

TEST_F(RunTimeMesh, CombiningPlacesThePiecesByTheirMatricesMergedOrOneSubmeshEach) {
    Ref<Mesh> a = Tile(), b = Tile();
    b->normals.assign(4, Vec3::Up());
    const CombineInstance pieces[] = {{a, 0, Mat4::TRS({10, 0, 0}, Quat::Identity(), Vec3::One())},
                                      {b, 0, Mat4::TRS({0, 0, 5}, Quat::Euler(0, 0, 90), {2, 2, 2})}};
    Ref<Mesh> merged = Mesh::Create();
    merged->CombineMeshes(pieces);
    ASSERT_EQ(merged->vertices.size(), 8u);
    EXPECT_EQ(merged->SubMeshCount(), 1);
    EXPECT_EQ(merged->triangles.size(), 12u);
    EXPECT_EQ(merged->vertices[0], Vec3(9.5f, 0, -0.5f));
    EXPECT_EQ(merged->vertices[5], Vec3(0, 1, 4)) << "scaled by 2 and turned a quarter about z";
    EXPECT_EQ(merged->triangles[6], 4) << "the second piece's indices follow its vertices";
    EXPECT_EQ(merged->normals[4], Vec3(-1, 0, 0)) << "normals turn with the piece and stay of length 1";
    EXPECT_EQ(merged->normals[0], Vec3()) << "a piece without normals gets zero ones";
    EXPECT_EQ(merged->uv.size(), 8u);

    Ref<Mesh> apart = Mesh::Create();
    apart->CombineMeshes(pieces, false, false);
    EXPECT_EQ(apart->SubMeshCount(), 2);
    EXPECT_EQ(apart->GetTriangles(1)[0], 4);
    EXPECT_EQ(apart->vertices[4], Vec3(-0.5f, 0, -0.5f)) << "without matrices the vertices stay as they are";

    // A mesh combined from itself reads its pieces before it is replaced.
    const CombineInstance self[] = {{merged, 0, {}}, {merged, 0, Mat4::TRS({0, 1, 0}, {}, Vec3::One())}};
    merged->CombineMeshes(self);
    EXPECT_EQ(merged->vertices.size(), 16u);
    EXPECT_EQ(merged->vertices[8], Vec3(9.5f, 1, -0.5f));
}

// Looking down at two tiles from above and behind, as a map is seen: the near tile is drawn larger and lower in the
// picture, each submesh in its own material, and the ray through a pixel comes back to the ground point drawn there.
TEST_F(RunTimeMesh, APerspectiveCameraDrawsEachSubmeshInItsMaterialAndItsRaysMeetWhatItShows) {
    auto& eye = Make("Eye");
    eye.GetTransform().SetPosition({0, 6, -6});
    eye.GetTransform().SetRotation(Quat::Euler(45, 0, 0));
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 60;
    camera.backgroundColor = Color::Black();
    Ref<RenderTarget> target = RenderTarget::Create(100, 100);
    camera.targetTexture = target;

    const CombineInstance pieces[] = {{Tile(), 0, Mat4::TRS({0, 0, -1}, {}, {2, 1, 2})},
                                      {Tile(), 0, Mat4::TRS({0, 0, 1.5f}, {}, {2, 1, 2})}};
    Ref<Mesh> ground = Mesh::Create();
    ground->CombineMeshes(pieces, false);
    auto& map = Make("Map");
    map.Add<MeshFilter>().mesh = ground;
    auto& r = map.Add<MeshRenderer>();
    r.SetSharedMaterials({Plain("near", {1, 0, 0, 1}), Plain("far", {0, 0, 1, 1})});

    const Vec3 nearMiddle = camera.WorldToViewportPoint({0, 0, -1});
    const Vec3 farMiddle = camera.WorldToViewportPoint({0, 0, 1.5f});
    EXPECT_NEAR(nearMiddle.x, 0.5f, 1e-4f);
    EXPECT_LT(nearMiddle.y, farMiddle.y) << "nearer ground lies lower in the picture";
    EXPECT_LT(nearMiddle.z, farMiddle.z) << "z is the distance along the view";
    const Vec3 back = camera.ViewportToWorldPoint(nearMiddle);
    EXPECT_EQ(back, Vec3(0, 0, -1));

    camera.Render();
    const std::vector<Color32> px = target->ReadPixels();
    auto at = [&](Vec3 viewport) {
        return px[static_cast<std::size_t>(viewport.y * 100) * 100 + static_cast<std::size_t>(viewport.x * 100)];
    };
    EXPECT_EQ(at(nearMiddle), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at(farMiddle), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(at({0.02f, 0.98f, 0}), (Color32{0, 0, 0, 255})) << "the sky above the ground stays clear";
    // The near tile's edges, 2 apart, span more pixels than the far tile's.
    const float nearWidth = camera.WorldToViewportPoint({1, 0, -1}).x - camera.WorldToViewportPoint({-1, 0, -1}).x;
    const float farWidth = camera.WorldToViewportPoint({1, 0, 1.5f}).x - camera.WorldToViewportPoint({-1, 0, 1.5f}).x;
    EXPECT_GT(nearWidth, farWidth);

    const Ray ray = camera.ScreenPointToRay(camera.ViewportToScreenPoint(farMiddle));
    const float toGround = -ray.origin.y / ray.direction.y;
    EXPECT_EQ(ray.GetPoint(toGround), Vec3(0, 0, 1.5f));

    EXPECT_TRUE(camera.MaySee(r.WorldBounds()));
    EXPECT_FALSE(camera.MaySee({{0, 0, -20}, {1, 1, 1}})) << "behind the camera";
    EXPECT_FALSE(camera.MaySee({{40, 0, 2}, {1, 1, 1}})) << "far to the side";
}

// A triangle that reaches behind the camera would be thrown across the picture; it is left out, and what lies
// wholly in front is drawn.
TEST_F(RunTimeMesh, TrianglesReachingBehindTheCameraAreLeftOut) {
    auto& eye = Make("Eye");
    eye.GetTransform().SetPosition({0, 1, 0});
    eye.GetTransform().SetRotation(Quat::Euler(20, 0, 0));
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = false;
    camera.backgroundColor = Color::Black();
    Ref<RenderTarget> target = RenderTarget::Create(50, 50);
    camera.targetTexture = target;
    Ref<Mesh> big = Tile();
    for (Vec3& v : big->vertices)
        v = v * 4; // from z -2, behind the camera, to 2 in front
    auto& across = Make("Across");
    across.Add<MeshFilter>().mesh = big;
    across.Add<MeshRenderer>().SetSharedMaterials({Plain("across", {1, 0, 0, 1})});
    auto& ahead = Make("Ahead");
    ahead.GetTransform().SetPosition({0, 0, 3});
    ahead.Add<MeshFilter>().mesh = Tile();
    ahead.Add<MeshRenderer>().SetSharedMaterials({Plain("ahead", {0, 1, 0, 1})});
    camera.Render();
    int green = 0;
    for (Color32 c : target->ReadPixels()) {
        ASSERT_NE(c, (Color32{255, 0, 0, 255}));
        green += c == Color32{0, 255, 0, 255};
    }
    EXPECT_GT(green, 20);
}

} // namespace
} // namespace Mirrowen::Engine
