// The road-grid map as a child plays it, on its own scene and with fingers: the car dragged along the roads, a tap
// in tap mode, and the camera panned by dragging the ground.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_3d.hpp"
#include "engine/render/camera.hpp"
#include "features/travel/road_grid/map_car.hpp"
#include "features/travel/road_grid/map_navigator.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

using Engine::TouchScript;

struct RoadGridDrive : Testing::WorldTest {
    RoadGridDrive() {
        Engine::Input::Attach(world);
        const char* content = std::getenv("MW_CONTENT");
        std::ifstream file(std::string(content ? content : "content") + "/overlays/RoadGridMap.yaml");
        std::stringstream text;
        text << file.rdbuf();
        LoadScene(text.str(), "overlays/RoadGridMap.yaml");
        Frames(2);
        car = Find("Road grid map/Car").Get<MapCar>();
        map = Find("Road grid map/Map builder").Get<GenerateMap>();
        camera = Find("Road grid map/Map camera").Get<Engine::Camera>();
    }
    ~RoadGridDrive() override { Engine::Input::Reset(); }

    // The pixel that shows a point of the map's ground.
    Vec2 Pixel(float x, float z) const { return camera->WorldToScreenPoint(map->ToWorld({x, 0, z})).XY(); }
    Vec3 CarOnMap() const { return map->FromWorld(car->GetTransform().Position()); }
    // A finger that goes down, glides over some frames and lifts.
    void Glide(Vec2 from, Vec2 to, int frames = 40, int rest = 30) {
        TouchScript::Down(1, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            TouchScript::Move(1, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            Frames(1);
        }
        Frames(rest);
        TouchScript::Up(1, to);
        Frames(1);
    }

    Ref<MapCar> car;
    Ref<GenerateMap> map;
    Ref<Engine::Camera> camera;
};

TEST_F(RoadGridDrive, TheCarStandsOnTheMiddleRoadAndTheMapDrawsAsOneMesh) {
    EXPECT_EQ(CarOnMap(), Vec3(0, 0, 0));
    Engine::SceneObject& merged = Find("Road grid map/NEW MAP");
    EXPECT_EQ(merged.Get<Engine::MeshRenderer>()->SharedMaterials().size(), 1u);
    int drawing = 0;
    for (const Ref<Engine::MeshRenderer>& r : Find("Road grid map").GetAllInChildren<Engine::MeshRenderer>())
        if (Ref<Engine::MeshFilter> f = r->Owner().Get<Engine::MeshFilter>();
            r->IsActiveAndEnabled() && f->mesh && !f->mesh->vertices.empty())
            ++drawing;
    EXPECT_EQ(drawing, 1) << "roads, corners, crosswalks and island tops are the one merged mesh";
}

// A car let go with speed toward a block is held by the block's sidewalk, whose edge it stands over on the middle
// road, and goes no deeper; let go along the road it coasts freely.
TEST_F(RoadGridDrive, ACarLetGoIsHeldByTheSidewalksAndCoastsAlongTheRoad) {
    const Ref<Engine::Rigidbody> body = car->Get<Engine::Rigidbody>();
    ASSERT_TRUE(body);
    const Vec3 start = CarOnMap();
    body->velocity = map->ToWorld({0, 0, 20}) - map->ToWorld({0, 0, 0});
    Frames(60);
    EXPECT_NEAR(CarOnMap().z, start.z, 0.05f) << "not onto the block";
    EXPECT_NEAR(body->velocity.Magnitude(), 0, 1e-4f) << "its speed into the sidewalk is gone";
    body->velocity = map->ToWorld({8, 0, 0}) - map->ToWorld({0, 0, 0});
    Frames(30);
    EXPECT_GT(CarOnMap().x - start.x, 3.f) << "along the road nothing holds it";
    EXPECT_NEAR(CarOnMap().z, start.z, 0.05f);
}

TEST_F(RoadGridDrive, TheTwoSlidersSetHowFarTheCarLeadsAndWhereTheCameraStarts) {
    EXPECT_EQ(Find("Map buttons/Car start/Value").Get<Engine::Text>()->text, "2.00");
    EXPECT_EQ(Find("Map buttons/Pan start/Value").Get<Engine::Text>()->text, "0.50");
    Find("Map buttons/Car start/Slider").Get<Engine::Slider>()->SetValue(3.456f);
    EXPECT_FLOAT_EQ(car->targetMinDistance, 3.456f);
    EXPECT_EQ(Find("Map buttons/Car start/Value").Get<Engine::Text>()->text, "3.46");
    Find("Map buttons/Pan start/Slider").Get<Engine::Slider>()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Find("Road grid map/Navigator").Get<MapNavigator>()->camDragEdgePercent, 0.25f);
    EXPECT_EQ(Find("Map buttons/Pan start/Value").Get<Engine::Text>()->text, "0.25");
}

TEST_F(RoadGridDrive, ADraggedCarFollowsTheFingerAlongTheRoads) {
    // Down on the car, along the middle road to the next crossing, then up the road between two blocks; the finger
    // stays in the middle of the screen, where holding the car does not move the camera.
    const Vec2 from = Pixel(0, 0), right = Pixel(6.5f, 0), up = Pixel(6.5f, 4.5f);
    const Vec3 eye = camera->GetTransform().Position();
    TouchScript::Down(1, from);
    Frames(1);
    EXPECT_TRUE(car->followPath);
    auto glide = [&](Vec2 a, Vec2 b) {
        for (int i = 1; i <= 30; ++i) {
            TouchScript::Move(1, a + (b - a) * (static_cast<float>(i) / 30));
            Frames(1);
            // Wherever it is, it is on a cell the path finding may enter.
            EXPECT_TRUE(map->pathfinding->grid->NodeFromWorldPoint(car->GetTransform().Position())->walkable);
        }
        Frames(40);
    };
    glide(from, right);
    EXPECT_NEAR(CarOnMap().x, 6.5f, 1.6f);
    EXPECT_NEAR(CarOnMap().z, 0, 1.6f);
    glide(right, up);
    EXPECT_NEAR(CarOnMap().x, 6.5f, 1.6f);
    EXPECT_NEAR(CarOnMap().z, 4.5f, 1.6f);
    EXPECT_NEAR(camera->GetTransform().Position().x, eye.x, 0.3f) << "the camera waited";
    TouchScript::Up(1, up);
    Frames(60);
    EXPECT_NEAR(CarOnMap().z, 4.5f, 2.5f) << "let go, it coasts a little and stops";

    // Held toward the edge of the screen, the camera follows the car.
    const Vec2 edge = Pixel(18, 8);
    TouchScript::Down(1, Pixel(CarOnMap().x, CarOnMap().z));
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
        TouchScript::Move(1,
                          Pixel(CarOnMap().x, CarOnMap().z) + (edge - Pixel(CarOnMap().x, CarOnMap().z)) * (i / 20.f));
        Frames(1);
    }
    Frames(30);
    TouchScript::Up(1, edge);
    Frames(1);
    EXPECT_GT(camera->GetTransform().Position().x, eye.x + 1);
}

TEST_F(RoadGridDrive, InTapModeATapSendsTheCarToTheRoadBelowTheTappedBlock) {
    EXPECT_TRUE(Find("Map buttons/Follow car").ActiveSelf());
    EXPECT_FALSE(Find("Map buttons/Camera back").ActiveSelf()) << "a switch of tap mode alone";
    Find("Map buttons/Tap mode/Switch").Get<Engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(car->navigateByClick);
    EXPECT_FALSE(Find("Map buttons/Follow car").ActiveSelf());
    EXPECT_TRUE(Find("Map buttons/Camera back").ActiveSelf());
    // The block of the second row, second column from the left: its road toward -z runs at z = 4 - 2.5 - 1.5.
    const Vec2 block = Pixel(-13, 5);
    TouchScript::Down(1, block);
    Frames(1);
    TouchScript::Up(1, block);
    Frames(1);
    EXPECT_TRUE(car->followPath);
    RunFor(3);
    EXPECT_NEAR(CarOnMap().x, -13, 1.6f);
    EXPECT_NEAR(CarOnMap().z, 0, 1.6f);
    EXPECT_FALSE(car->followPath) << "the drive ended at the path's end";
    EXPECT_TRUE(car->backwardRenderer->IsActiveAndEnabled()) << "it drove toward -x, and shows that side";
    EXPECT_FALSE(car->forwardRenderer->IsActiveAndEnabled());

    // A long drag in tap mode is no tap: the car stays.
    const Vec3 stood = CarOnMap();
    Glide(Pixel(-13, 5), Pixel(6, 12));
    RunFor(1);
    EXPECT_EQ(CarOnMap(), stood);
}

TEST_F(RoadGridDrive, DraggingTheGroundPansTheCameraWithinItsBounds) {
    Ref<MapNavigator> navigator = Find("Road grid map/Navigator").Get<MapNavigator>();
    const Vec3 before = camera->GetTransform().Position();
    // From a block's ground to the right of the car, toward the left: the map slides left, the camera goes right.
    Glide(Pixel(13, 4), Pixel(3, 4), 20, 20);
    const Vec3 moved = camera->GetTransform().Position();
    EXPECT_GT(moved.x, before.x + 3);
    EXPECT_NEAR(moved.z, before.z, 0.5f);
    EXPECT_EQ(CarOnMap(), Vec3(0, 0, 0)) << "the car stays where it was";
    // Far beyond the soft bound, it springs back inside once let go, and never passed the hard one.
    for (int i = 0; i < 4; ++i)
        Glide(Pixel(15, 4) + Vec2(0, 0), Pixel(-15, 4), 10, 5);
    EXPECT_LE(navigator->camNewPos.x, navigator->maxX.y + 1e-3f);
    RunFor(3);
    EXPECT_LE(camera->GetTransform().Position().x, navigator->maxX.x + 0.5f);
}

} // namespace
} // namespace Mirrowen::Features
