// The entrance's car window and driver's seat, the van, and the TV corner's lever.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/fashionshow/entrance/car.hpp"
#include "locations/fashionshow/entrance/tv_lever.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The window is a child of the door, so its own (0, 2) adds to the door's (0, -2) and puts it at
// the middle of the view. A tap at (0, 0) therefore lands on the window, and one at (0, -2) on the
// door below it.
class CarTest : public LocationTest {
protected:
    void SetUp() override {
        // The seat's box starts 20 units above the seat, out of the way of anything dropped at (4,
        // 0). The door test expects it to come down to 0.4 while the door is open and to go back
        // to 20 when it shuts.
        Room(R"(
- name: Seat
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1.4, 1.4], offset: [0, 20], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharSitArea}}
- name: Door
  at: [0, -2]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.1}
  children:
    - {name: Shut}
    - {name: Open, active: false}
    - name: Window
      at: [0, 2]
      layer: 8
      BoxCollider2D: {size: [1.93, 0.8], offset: [0, 0.1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCFashionShowCarWindow: {closedDoor: "emoji:🪟", openedDoor: "emoji:🚪", driverSocket: /Seat}
      children: [{name: Pane, SpriteRenderer: {sprite: "emoji:🪟"}}]
)");
        window = &Component<MWCFashionShowCarWindow>("Door/Window");
    }
    // Read in the window's own space, so 0 is fully up and -0.8 fully down wherever the car
    // stands.
    float PaneY() { return Find("Door/Window/Pane").GetTransform().LocalPosition().y; }
    MWCFashionShowCarWindow* window = nullptr;
};

TEST_F(CarTest, TheWindowWindsDownAndUpAndIgnoresTapsWhileItMoves) {
    Tap({0, 0});
    // Sampled part of the way through the move: the two bounds leave out both ends, so a pane that
    // jumped at once, or had not started, fails here.
    RunFor(0.3f);
    EXPECT_LT(PaneY(), -0.1f);
    EXPECT_GT(PaneY(), -0.7f);
    Tap({0, -0.3f}); // during the move
    // Together with the first 0.3 seconds this outlasts the whole move. Had the second tap
    // counted, the pane would not be resting at -0.8 now.
    RunFor(0.4f);
    EXPECT_NEAR(PaneY(), -0.8f, 0.01f);
    EXPECT_TRUE(window->IsDown());
    Tap({0, -0.3f});
    RunFor(0.7f);
    EXPECT_NEAR(PaneY(), 0, 0.01f);
    EXPECT_FALSE(window->IsDown());
}

TEST_F(CarTest, TheWindowAndTheDriversSeatFollowTheDoor) {
    auto& box = Component<Engine::BoxCollider2D>("Door/Window");
    auto& seat = Component<Engine::BoxCollider2D>("Seat");
    Tap({0, -2}); // the door opens
    RunFor(0.5f);
    EXPECT_TRUE(Find("Door/Open").ActiveSelf());
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Door/Window/Pane").SpriteNow(), window->openedDoor.Get());
    // With the door open the box is 1.1 wide around -0.4, so it covers -0.95 to 0.15. Shut, it is
    // 1.93 wide around 0 and covers -0.965 to 0.965. The left edge hardly moves while the right
    // one draws in.
    EXPECT_NEAR(box.Offset().x, -0.4f, 1e-4f);
    EXPECT_NEAR(box.Offset().y, 0.1f, 1e-4f) << "the other coordinate is kept";
    EXPECT_NEAR(box.Size().x, 1.1f, 1e-4f);
    EXPECT_NEAR(seat.Offset().y, 0.4f, 1e-4f);
    Tap({0, -2}); // and shuts
    RunFor(0.5f);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Door/Window/Pane").SpriteNow(), window->closedDoor.Get());
    EXPECT_NEAR(box.Offset().x, 0, 1e-4f);
    EXPECT_NEAR(box.Size().x, 1.93f, 1e-4f);
    EXPECT_NEAR(seat.Offset().y, 20, 1e-4f);
}

TEST_F(CarTest, TheVanEmptiesTheHandsOfWhoeverIsPutIn) {
    // The tags decide who goes where: the teddy fits the left hand, the ball the right hand, and
    // the box the van itself. Two accepted items leave room for both the box and the girl. What
    // follows uses only components looked up after this call, not the fixture's window pointer.
    Room(R"(
- {name: Van, layer: 8, BoxCollider2D: {size: [3, 2], isTrigger: true}, MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 2}, MWCFashionShowDiscardWhenInVan: {}}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
- {name: Teddy, use: toys/draggable, at: [5, 0], with: {id: 1, picture: "emoji:🧸", tags: [{socketTag: {name: Default\CharLeftHand}}]}}
- {name: Ball, use: toys/draggable, at: [6, 0], with: {id: 2, picture: "emoji:⚽", tags: [{socketTag: {name: Default\CharRightHand}}]}}
- {name: Box, use: toys/draggable, at: [-6, 0], with: {id: 3, picture: "emoji:📦", tags: [{socketTag: {name: Default\CharSitArea}}]}}
)");
    auto& girl = Component<Extensions::MWECharacterController>("Girl");
    // Asserted because an empty hand also counts 0: without proof that both hands were filled, the
    // zeros at the end would show nothing.
    ASSERT_TRUE(girl.socketData.leftHand->Receive(Thing("Teddy")));
    ASSERT_TRUE(girl.socketData.rightHand->Receive(Thing("Ball")));
    RunFor(0.5f);
    auto& van = Component<MWSocket>("Van");
    // The box goes in first, so the van has to deal with a passenger that has no hands to empty as
    // well as with the girl.
    ASSERT_TRUE(van.Receive(Thing("Box")));
    ASSERT_TRUE(van.Receive(Thing("Girl")));
    RunFor(0.5f);
    EXPECT_EQ(girl.socketData.leftHand->Count(), 0);
    EXPECT_EQ(girl.socketData.rightHand->Count(), 0);
    EXPECT_EQ(van.Count(), 2) << "a thing that is not a doll rides along";
}

// The looks stand in the order off, standby, on, and the lever counts them from 1: Next gives 2
// when it is off and 3 when it is at standby.
class LeverTest : public LocationTest {
protected:
    void SetUp() override {
        // The disk's animator starts disabled, so Turning is false until a tap switches it on. The
        // screen starts with only its off picture shown.
        std::string s = R"(
- name: Lever
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFashionShowLever: {TV: /TV, disk: /Disk, redLight: /Red, greenLight: /Green, leverStates: ./Looks, cameraLight: /Camera light, screens: [/Screen]}
  children:
    - name: Looks
      children: [{name: Off}, {name: Standby, active: false}, {name: On, active: false}]
- {name: TV, active: false}
- {name: Red, active: false}
- {name: Green, active: false}
- {name: Camera light, active: false}
- name: Disk
  Animator:
    enabled: false
    controller: {name: Turning, defaultState: Turn, states: [{name: Turn, clip: {name: Turn, length: 1, loop: true}}]}
  children: [{name: Beam, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]
- name: Screen
  children:
    - {name: Stars, active: false, SpriteRenderer: {}}
    - {name: Heart, active: false, SpriteRenderer: {}}
    - {name: Off, SpriteRenderer: {}}
)";
        Room(s);
        lever = &Component<MWCFashionShowLever>("Lever");
    }
    bool Shown(const char* path) { return Find(path).ActiveSelf(); }
    bool Turning() { return Component<Engine::Animator>("Disk").Enabled(); }
    // The beam's angle is read from the low end of the particle system's start rotation, which is
    // where the lever leaves the angle of the stopped disk.
    float BeamStart() {
        return Component<Extensions::MWEInstantiateParticleSystem>("Disk/Beam").ParticleSystem()->startRotation.min;
    }
    MWCFashionShowLever* lever = nullptr;
};

TEST_F(LeverTest, TapsGoToStandbyThenOnThenOffAgain) {
    Tap({0, 0});
    EXPECT_TRUE(Shown("Lever/Looks/Standby"));
    EXPECT_FALSE(Shown("Lever/Looks/Off"));
    EXPECT_TRUE(Shown("Red"));
    EXPECT_TRUE(Turning());
    EXPECT_TRUE(Shown("Screen/Off")) << "standby keeps the off picture";

    // The angle is set by hand because the turning clip lists only a name, a length and a loop
    // flag, so the test can't count on it for a known angle.
    Find("Disk").GetTransform().SetLocalEulerAngles({0, 0, 200});
    // Scripted before the tap, since the picture is drawn during it. Counting from 0, a draw of 1
    // picks Heart out of Stars, Heart and Off; left to chance, the heart check below could fail.
    Engine::ScriptDraws({1});
    Tap({0, 0});
    EXPECT_TRUE(Shown("Lever/Looks/On"));
    EXPECT_FALSE(Shown("Red"));
    EXPECT_TRUE(Shown("Green"));
    EXPECT_TRUE(Shown("TV"));
    EXPECT_FALSE(Turning()) << "the disk stops where it is";
    // A disk at 200 gives 360 - 200 = 160. The next test has the plain case, where 90 stays 90.
    EXPECT_NEAR(BeamStart(), 160, 0.01f) << "past 160 degrees the beam folds back";
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Disk/Beam").isPlaying);
    EXPECT_TRUE(Shown("Screen/Heart"));
    EXPECT_FALSE(Shown("Screen/Off"));
    EXPECT_TRUE(Shown("Camera light"));
    // The lamp changes about every half second. Sampling at 0.55 and then at 1.05 falls shortly
    // after each change rather than right on it.
    RunFor(0.55f);
    EXPECT_FALSE(Shown("Camera light")) << "it blinks";
    RunFor(0.5f);
    EXPECT_TRUE(Shown("Camera light"));

    Tap({0, 0});
    EXPECT_TRUE(Shown("Lever/Looks/Off"));
    EXPECT_FALSE(Shown("Green"));
    EXPECT_FALSE(Shown("TV"));
    EXPECT_FALSE(Shown("Camera light"));
    EXPECT_FALSE(Shown("Screen/Heart"));
    EXPECT_TRUE(Shown("Screen/Off"));
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Disk/Beam").isPlaying);
    // Back where it began: the next tap would go to look 2, standby, again.
    EXPECT_EQ(lever->Next(), 2);
}

TEST_F(LeverTest, ADiskStoppedUnderAHalfTurnGivesTheBeamItsOwnAngle) {
    Tap({0, 0});
    Find("Disk").GetTransform().SetLocalEulerAngles({0, 0, 90});
    Tap({0, 0});
    EXPECT_NEAR(BeamStart(), 90, 0.01f);
}

TEST_F(LeverTest, TheCameraLampStaysDarkAfterAQuickTurnFromOffToStandby) {
    Tap({0, 0});
    Tap({0, 0}); // on: the lamp blinks
    RunFor(0.2f);
    Tap({0, 0}); // off
    // The hard case for the blink: if it only asked whether the lever was off when its time came,
    // it would find standby and carry on.
    Tap({0, 0}); // standby, before the next blink was due
    RunFor(1.2f);
    EXPECT_FALSE(Shown("Camera light"));
}

class LeverAfterRestartTest : public LocationTest {};

TEST_F(LeverAfterRestartTest, ALeverFoundAtStandbyGoesOnAtTheFirstTap) {
    // Only the looks are wired up here, with no TV, disk, lamps or screens, so going on also has
    // to work with those references unset. Standby is already the active look before any tap, and
    // the lever has to take its state from that.
    Room(R"(
- name: Lever
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFashionShowLever: {leverStates: ./Looks, screens: []}
  children:
    - name: Looks
      children: [{name: Off, active: false}, {name: Standby}, {name: On, active: false}]
)");
    EXPECT_EQ(Component<MWCFashionShowLever>("Lever").Next(), 3) << "as a restart finds it";
    Tap({0, 0});
    EXPECT_TRUE(Find("Lever/Looks/On").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
