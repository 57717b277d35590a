// The workshop's air conditioner, the polisher rubbed over a car, and the tyre stack that, held against an edge of
// the screen, slides the view along the street.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera/mw_camera_manager.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/street/edge_scroller.hpp"
#include "locations/garage/workshop/air_conditioner.hpp"
#include "locations/garage/workshop/polisher.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

class WorkshopTools : public LocationTest {
protected:
    bool Shown(const char* path) { return Find(path).ActiveSelf(); }
    // The pad's picture on top: the third is drawn over the first.
    int Pad() {
        for (int i = 3; i >= 1; --i)
            if (Shown(("Polisher/Pad " + std::to_string(i)).c_str()))
                return i;
        return 0;
    }
};

TEST_F(WorkshopTools, TwoTapsOnTheAirConditionerBlowAndStopTheColdAir) {
    Room(R"(
- name: Air conditioner
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageAC: {ps: "./Air#MWEInstantiateParticleSystem"}
  children: [{name: Air, MWEInstantiateParticleSystem: {sprite: "emoji:❄️"}}]
)");
    auto& ac = Component<MWCGarageAC>("Air conditioner");
    auto& air = Component<Extensions::MWEInstantiateParticleSystem>("Air conditioner/Air");
    Tap({0, 0});
    EXPECT_TRUE(ac.isOn);
    EXPECT_TRUE(air.isPlaying);
    Tap({0, 0});
    EXPECT_FALSE(ac.isOn);
    EXPECT_FALSE(air.isPlaying);
}

// A car body on the cars' layer on the right; the polisher on the floor on the left.
constexpr const char* PolishRoom = R"(
- {name: Car body, at: [3, 0], layer: 29, BoxCollider2D: {size: [5, 3], isTrigger: true}}
- name: Polisher
  at: [-4, -2.5]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [1.2, 1]}, {size: [1.2, 1], isTrigger: true}]
  MWPhysics: {placementLayers: [9, 13]}
  MWIdentifier: {ID: 65295}
  MWDraggableObject: {}
  MWCGarageBuffer: {ps: "./Polish#MWEInstantiateParticleSystem", sprite1: "./Pad 1", sprite2: "./Pad 2", sprite3: "./Pad 3"}
  children:
    - {name: Pad 1, SpriteRenderer: {sprite: "emoji:⚪"}}
    - {name: Pad 2, active: false, SpriteRenderer: {sprite: "emoji:🟡"}}
    - {name: Pad 3, active: false, SpriteRenderer: {sprite: "emoji:🟠"}}
    - {name: Polish, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}
)";

TEST_F(WorkshopTools, ThePolisherSpinsAndSpraysOnTheCarAndStopsOffItOrLetGo) {
    Room(PolishRoom);
    auto& polisher = Component<MWCGarageBuffer>("Polisher");
    auto& polish = Component<Extensions::MWEInstantiateParticleSystem>("Polisher/Polish");
    Press({-4, -2.5f});
    DragTo({-3, 0});
    EXPECT_FALSE(polish.isPlaying) << "held off the car";
    EXPECT_EQ(Pad(), 1);

    DragTo({2, 0}, 2);
    EXPECT_TRUE(polish.isPlaying);
    EXPECT_TRUE(polisher.started);
    // The spin: the second picture, the first, the third over it, then the first again, a tenth of a second each,
    // and again at once while it stays on the car.
    std::vector<int> seen;
    RunFor(0.05f);
    for (int i = 0; i < 6; ++i) {
        seen.push_back(Pad());
        RunFor(0.1f);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 3, 2, 1, 3})) << "each round starts again from the second picture";
    EXPECT_TRUE(polish.isPlaying);

    // Off the car in the middle of a round everything stops; back on, the round starts at once.
    DragTo({-3, 0}, 2);
    EXPECT_FALSE(polish.isPlaying);
    EXPECT_FALSE(polisher.started);
    EXPECT_EQ(Pad(), 1);
    DragTo({2, 0}, 1);
    EXPECT_TRUE(polisher.started);
    EXPECT_EQ(Pad(), 2);

    // Let go over the car, it stops spraying too.
    Release();
    EXPECT_FALSE(polish.isPlaying);
    EXPECT_FALSE(polisher.started);
}

TEST_F(WorkshopTools, HeldAgainstAnEdgeTheTyreStackSlidesTheView) {
    Room(R"(
- name: Tyre stack
  layer: 8
  BoxCollider2D: {size: [1.4, 1.4], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageCarCameraController: {scrolSpeed: 0.1}
)");
    const float x0 = CameraX();
    Press({0, 0});
    DragTo({2, 0}, 2);
    Frames(10);
    EXPECT_NEAR(CameraX(), x0, 1e-4f) << "held away from the edges";

    DragTo({6.75f, 0}, 4);
    const float x1 = CameraX();
    Frames(10);
    EXPECT_GT(CameraX(), x1 + 0.9f) << "a step of 0.1 every frame";
    EXPECT_NEAR(Core::MWCameraManager::Instance->CameraXPositionTarget(), CameraX(), 1e-3f);

    DragTo({CameraX() - 6.75f, 0}, 1);
    const float x2 = CameraX();
    Frames(10);
    EXPECT_LT(CameraX(), x2 - 0.8f) << "and to the left at the left edge";
    Release();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
