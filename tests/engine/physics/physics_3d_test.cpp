// Rays against boxes on named layers, and a body that coasts under drag.
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_3d.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

struct Physics3DTest : Testing::WorldTest {
    BoxCollider& Box(std::string name, Vec3 at, Vec3 size, int layer) {
        auto& o = Make(std::move(name));
        o.GetTransform().SetPosition(at);
        o.SetLayer(layer);
        auto& b = o.Add<BoxCollider>();
        b.size = size;
        return b;
    }
    static std::string Name(const RaycastHit& h) { return h ? h.collider->Owner().Name() : "none"; }
};

TEST_F(Physics3DTest, ARayHitsTheNearestBoxOfTheLayersItIsCastAgainst) {
    Box("Ground", {0, 0, 0}, {100, 0.2f, 100}, Layers::FloorCharacter);
    BoxCollider& island = Box("Island", {0, 1, 0}, {10, 2, 5}, Layers::Floor);
    Box("Car", {0, 3, 0}, {1, 1, 1}, Layers::Interactive);
    const Ray down{{0, 10, 0}, {0, -1, 0}};
    struct Case {
        std::initializer_list<std::string_view> layers;
        const char* hit;
        float distance;
    } cases[] = {{{"L_FLOOR_CHARACTER"}, "Ground", 9.9f},
                 {{"L_FLOOR_CHARACTER", "L_FLOOR"}, "Island", 8},
                 {{"L_FLOOR_CHARACTER", "L_INTERACTIVE"}, "Car", 6.5f},
                 {{"L_WATER"}, "none", 0}};
    for (const Case& c : cases) {
        const RaycastHit h = Physics3D::Raycast(down, 99999, LayerMaskOf(c.layers));
        EXPECT_EQ(Name(h), c.hit);
        if (h) {
            EXPECT_NEAR(h.distance, c.distance, 1e-4f) << c.hit;
            EXPECT_EQ(h.point, down.GetPoint(c.distance));
        }
    }
    EXPECT_EQ(Name(Physics3D::Raycast(down, 5, LayerMaskOf({"L_FLOOR"}))), "none") << "beyond the longest distance";
    EXPECT_EQ(Name(Physics3D::Raycast({{0, 10, 0}, {0, 1, 0}}, 99, LayerMask::Everything())), "none")
        << "a box behind the ray is not hit";

    island.SetEnabled(false);
    EXPECT_EQ(Name(Physics3D::Raycast(down, 99, LayerMaskOf({"L_FLOOR"}))), "none");
    island.SetEnabled(true);
    island.Owner().SetActive(false);
    EXPECT_EQ(Name(Physics3D::Raycast(down, 99, LayerMaskOf({"L_FLOOR"}))), "none");
}

TEST_F(Physics3DTest, BoxesTurnAndScaleWithTheirObjectAndARayStartingInsideHitsAtOnce) {
    BoxCollider& wall = Box("Wall", {5, 0, 0}, {1, 1, 10}, Layers::Floor);
    wall.center = {0, 0, 2};
    const Ray east{{0, 0, 2}, {1, 0, 0}};
    EXPECT_NEAR(Physics3D::Raycast(east, 99, LayerMask::Everything()).distance, 4.5f, 1e-4f);
    // Turned a quarter about y and halved along its own z: 5 long along x, from x 3.5 to 8.5, and 1 deep in z.
    wall.GetTransform().SetRotation(Quat::Euler(0, 90, 0));
    wall.GetTransform().SetLocalScale({1, 1, 0.5f});
    EXPECT_FALSE(Physics3D::Raycast({{0, 0, -10}, {0, 0, 1}}, 99, LayerMask::Everything()));
    const RaycastHit h = Physics3D::Raycast({{8, 0, -10}, {0, 0, 1}}, 99, LayerMask::Everything());
    ASSERT_TRUE(h);
    EXPECT_NEAR(h.point.z, -0.5f, 1e-4f);
    EXPECT_EQ(wall.GetBounds().center, Vec3(6, 0, 0));
    EXPECT_EQ(wall.GetBounds().Size(), Vec3(5, 1, 1));
    const RaycastHit inside = Physics3D::Raycast({{5, 0, 0}, {0, 0, 1}}, 99, LayerMask::Everything());
    EXPECT_TRUE(inside);
    EXPECT_EQ(inside.distance, 0);
}

TEST_F(Physics3DTest, ABodyCoastsAndDragSlowsItWhileAKinematicOneStands) {
    auto& car = Make("Car");
    auto& body = car.Add<Rigidbody>();
    body.velocity = {4, 0, 0};
    RunFor(0.3f);
    EXPECT_NEAR(car.GetTransform().Position().x, 1.2f, 0.13f) << "no drag: as fast as it started";
    body.drag = 10;
    RunFor(3);
    const float stopped = car.GetTransform().Position().x;
    EXPECT_LT(body.velocity.Magnitude(), 0.01f);
    EXPECT_LT(stopped, 1.2f + 0.13f + 0.4f + 0.1f) << "drag 10 stops it within about 4 / 10";
    body.isKinematic = true;
    body.velocity = {4, 0, 0};
    RunFor(0.5f);
    EXPECT_EQ(car.GetTransform().Position().x, stopped);
}

// A body with a box of its own is stopped by solid boxes: it ends against a wall, its speed into the wall gone, and
// slides on along it; a trigger, a box it stands in already and a box of its own object do not hold it.
TEST_F(Physics3DTest, ABodyWithABoxStopsAtAWallAndSlidesAlongIt) {
    Box("Ground", {0, 0, 0}, {100, 0.2f, 100}, Layers::FloorCharacter); // the car stands in it
    Box("Wall", {5, 0.5f, 0}, {1, 3, 10}, Layers::Floor);               // from x 4.5, z -5 to 5
    Box("Gate", {2, 0.5f, 0}, {0.2f, 3, 10}, Layers::Floor).isTrigger = true;
    BoxCollider& carBox = Box("Car", {0, 0.4f, 0}, {1, 1, 1}, Layers::Interactive);
    SceneObject& car = carBox.Owner();
    Make("Bumper", &car).Add<BoxCollider>().size = {1.2f, 0.4f, 0.4f}; // its own: never in its way
    auto& body = car.Add<Rigidbody>();
    body.velocity = {6, 0, 3};
    RunFor(1);
    const Vec3 at = car.GetTransform().Position();
    EXPECT_NEAR(at.x, 4.5f - 0.6f, 0.11f) << "against the wall (the bumper reaches 0.6)";
    EXPECT_EQ(body.velocity.x, 0) << "its speed into the wall is gone";
    EXPECT_NEAR(at.z, 3, 0.11f) << "it slid along the wall";
    EXPECT_NEAR(at.y, 0.4f, 1e-4f) << "the ground it stands in does not hold it";

    // Past the wall's end nothing is in its way.
    body.velocity = {0, 0, 6};
    RunFor(0.5f);
    ASSERT_GT(car.GetTransform().Position().z, 5.5f);
    body.velocity = {6, 0, 0};
    RunFor(0.5f);
    EXPECT_GT(car.GetTransform().Position().x, 5.5f) << "round the wall's end";
}

// A body that starts half inside a box goes no deeper into it, and out of it freely.
TEST_F(Physics3DTest, ABodyInABoxGoesNoDeeperButOutFreely) {
    Box("Block", {2, 0.5f, 0}, {2, 3, 2}, Layers::Floor); // from x 1
    BoxCollider& carBox = Box("Car", {0.75f, 0.5f, 0}, {1, 1, 1}, Layers::Interactive);
    auto& body = carBox.Owner().Add<Rigidbody>();
    body.velocity = {4, 0, 0};
    RunFor(0.5f);
    EXPECT_NEAR(carBox.Owner().GetTransform().Position().x, 0.75f, 1e-4f);
    body.velocity = {-4, 0, 0};
    RunFor(0.5f);
    EXPECT_LT(carBox.Owner().GetTransform().Position().x, -1.f);
}

} // namespace
} // namespace Mirrowen::Engine
