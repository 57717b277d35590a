// The claw machine under real touches on its joystick and take button: the claw's travel and its stops, a lowering
// that finds nothing, a lowering onto something no prize, and a prize on the chute's floor becoming a toy of its
// picture, or going back into the machine when no toy is left.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/game_room/claw_machine.hpp"
#include "locations/park/game_room/claw_prize.hpp"
#include "locations/park/game_room/claw_sensor.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A machine whose claw slides between x -2 and 2 at y 2; its head carries one sensor that counts layer 7 alone, with
// a hinge as its one hook. Below it a heavy box on layer 7 at x -2 and a plain one at x 2; where the raised head
// stands at the left stop, a zone on layer 7 stands for a catch the sensor still touches up there. The chute's floor
// at x 5 gives toys out of a spawner that has `toys` left; its prize lies on a shelf above.
std::string MachineRoom(int toys) {
    return R"(
- name: Machine
  MWCBrisko1ClawMachine:
    itemSprites: ["emoji:🐰"]
    joystick: {spriteRendererPivot: ./Joystick/Stick, clickable: ./Joystick}
    takeButton: {clickable: ./Take}
    claw:
      claw: ./Carriage
      leftLimit: ./Left stop
      rightLimit: ./Right stop
      prizeDropPosition: ./Over the chute
      scaleTarget: ./Carriage/Reach
      head: ./Carriage/Head
      scaleFrom: [1, 0.5, 1]
      scaleTo: [1, 3, 1]
      hooks: [./Carriage/Head]
      takeDetectors: [./Carriage/Head]
    output:
      place: ./Chute floor
      rSpawner: {_target: /Prize door, _objectId: 900, _typeId: "Game:Mirrowen.Core.MWClickSpawner"}
      prizeRoom: {RoomName: Kitchen}
      startLocation: 0.5
  children:
    - {name: Left stop, at: [-2, 2]}
    - {name: Right stop, at: [2, 2]}
    - {name: Over the chute, at: [5, 2]}
    - name: Carriage
      at: [-2, 2]
      children:
        - {name: Reach, scale: [1, 0.5, 1]}
        - name: Head
          at: [0, 1.5]
          Rigidbody2D: {bodyType: Kinematic, sleepMode: NeverSleep}
          BoxCollider2D: {size: [0.6, 0.3]}
          HingeJoint2D: {useLimits: true}
          MWCBrisko1Detector: {touchContactFilter: {useTriggers: true, useLayerMask: true, layerMask: [7]}}
    - {name: Catch, at: [-2, 1.5], layer: 7, BoxCollider2D: {size: [0.8, 0.6], isTrigger: true}}
    - {name: Counted box, at: [-2, -0.6], layer: 7, Rigidbody2D: {mass: 100, gravityScale: 0}, BoxCollider2D: {size: [1.2, 0.6]}}
    - {name: Plain box, at: [2, -0.6], Rigidbody2D: {mass: 100, gravityScale: 0}, BoxCollider2D: {size: [1.2, 0.6]}}
    - {name: Chute floor, at: [5, -1], BoxCollider2D: {size: [1.2, 0.2]}, MWPlacementCollider: {}}
    - {name: Shelf, at: [5, 1], BoxCollider2D: {size: [1.2, 0.2]}}
    - name: Prize
      at: [5, 1.5]
      layer: 7
      Rigidbody2D: {}
      CircleCollider2D: {radius: 0.25}
      MWCBrisko1ClawMachineItem: {}
      children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🦆"}}]
    - name: Joystick
      at: [-5, -2.5]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {}
      children: [{name: Stick}]
    - {name: Take, at: [-3, -2.5], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Prize door
  at: [5, -2.5]
  MWIdentifier: {ID: 900}
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0, itemsLeft: )" +
           std::to_string(toys) + R"(}
  children:
    - name: Pool
      children: [{name: Toy, use: toys/draggable, with: {id: 901, picture: "emoji:🎈"}}]
)";
}

class ClawMachineTest : public LocationTest {
protected:
    ~ClawMachineTest() override {
        if (pools)
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
        MWCBrisko1ClawMachineItem::items.clear();
        MWCBrisko1ClawMachineItem::clawMachine = nullptr;
        MWCBrisko1ClawMachineItem::isListeningSpawner = false;
    }
    void Machine(int toys = 1) {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        Room(MachineRoom(toys));
        Frames(2);
    }
    MWCBrisko1ClawMachine& M() { return Component<MWCBrisko1ClawMachine>("Machine"); }
    MWCBrisko1ClawMachine::Claw& C() { return M().claw; }
    float ClawX() { return Named("Carriage").GetTransform().Position().x; }
    void PutClawAt(float x) { Named("Carriage").GetTransform().SetPosition({x, 2, 0}); }
    void TapTake() { Tap({-3, -2.5f}); }
    // Holds the joystick with the finger `travel` right of where it pressed, for a number of frames.
    void HoldJoystick(float travel, int frames) {
        Press({-5, -2.5f});
        DragTo({-5 + travel, -2.5f}, 1);
        Frames(frames);
    }
    float Tilt() { return Named("Stick").GetTransform().LocalEulerAngles().z; }
    std::string Room() {
        auto* room = Core::MWCameraManager::Instance->CurrentRoom();
        return room ? room->RoomName : "";
    }
    Core::MWPoolManager* pools = nullptr;
    using LocationTest::Room;
};

TEST_F(ClawMachineTest, TheJoystickSlidesTheClawAtItsCappedSpeedAndTiltsWhileTheFingerIsNear) {
    Machine();
    EXPECT_FLOAT_EQ(M().joystick.quaternionLimit, 0.5f);
    HoldJoystick(0.3f, 1);
    const float x = ClawX();
    EXPECT_NEAR(Tilt(), 360 - 9, 0.01f) << "-30 degrees a unit";
    Frames(10);
    EXPECT_NEAR(ClawX() - x, 0.5f, 0.02f) << "0.15 a frame, capped at 0.05";
    DragTo({-4.4f, -2.5f}, 1); // 0.6 away: the stick keeps its last tilt, the claw goes on
    EXPECT_NEAR(Tilt(), 360 - 9, 0.01f);
    Frames(100);
    EXPECT_FLOAT_EQ(ClawX(), 2) << "stopped on the right stop, not past it";
    Release();
    EXPECT_NEAR(Tilt(), 0, 0.01f);
}

// The claw stops on its left stop rather than a step past it, so the take button answers there.
TEST_F(ClawMachineTest, TheClawStopsOnItsLeftStopWhereTheTakeButtonStillCounts) {
    Machine();
    PutClawAt(-1.98f);
    HoldJoystick(-0.3f, 5);
    Release();
    EXPECT_FLOAT_EQ(ClawX(), -2);
    TapTake();
    EXPECT_TRUE(C().isPushed);
}

TEST_F(ClawMachineTest, TheTakeButtonCountsOnlyNearTheLeftStopAndOncePerLowering) {
    Machine();
    struct Case {
        float x;
        bool lowers;
    } cases[] = {{-2.005f, true}, {-2.02f, false}};
    for (const Case& c : cases) {
        C().isPushed = false;
        PutClawAt(c.x);
        TapTake();
        EXPECT_EQ(C().isPushed, c.lowers) << "claw at " << c.x;
    }
    PutClawAt(-2);
    TapTake();
    ASSERT_TRUE(C().isPushed);
    const int tweens = Engine::Tween::Count(Named("Reach"));
    TapTake();
    EXPECT_EQ(Engine::Tween::Count(Named("Reach")), tweens) << "a second tap while lowering does nothing";
}

// Lowered onto the counted box the claw bites at the first touch and comes up; still touching something its sensor
// counts, it carries it over the chute, opens there and goes back to the left stop. Lowered onto the plain box it bites
// too, but comes up to nothing and opens where it is.
TEST_F(ClawMachineTest, ALoweringBitesAtTheFirstTouchAndCarriesOnlyWhatTheSensorStillCounts) {
    Machine();
    auto& hinge = Component<Engine::HingeJoint2D>("Head");
    TapTake();
    RunFor(1.7f);
    EXPECT_FALSE(C().canBite) << "the counted box was touched";
    EXPECT_FALSE(hinge.UseLimits()) << "the hooks close";
    TapTake();
    EXPECT_TRUE(C().isPushed) << "a tap while gripping does nothing";
    RunFor(2);
    ASSERT_TRUE(C().hasPrize) << "up, and still touching: it carries";
    RunFor(5.5f);
    EXPECT_FALSE(C().hasPrize);
    EXPECT_TRUE(hinge.UseLimits()) << "opened over the chute";
    RunFor(5.5f);
    EXPECT_FLOAT_EQ(ClawX(), -2) << "and went back";

    PutClawAt(2);
    TapTake();
    RunFor(1.7f);
    EXPECT_FALSE(C().canBite) << "the plain box closes the hooks as well";
    RunFor(3);
    EXPECT_FALSE(C().isPushed);
    EXPECT_FALSE(C().hasPrize);
    EXPECT_FLOAT_EQ(ClawX(), 2) << "opened where it came up";
}

TEST_F(ClawMachineTest, ALoweringIntoNothingComesUpAndTheButtonWorksAgain) {
    Machine();
    PutClawAt(0);
    C().leftLimitX = 0; // the take button counts here
    TapTake();
    RunFor(5);
    EXPECT_FALSE(C().isPushed);
    EXPECT_TRUE(C().canBite);
    EXPECT_TRUE(C().IsClawUp());
    TapTake();
    EXPECT_TRUE(C().isPushed);
}

TEST_F(ClawMachineTest, APrizeOnTheChuteFloorBecomesAToyOfItsPictureAndTheCameraGoesToThePrizeRoom) {
    Machine();
    auto& prize = Component<MWCBrisko1ClawMachineItem>("Prize");
    ASSERT_TRUE(prize.IsActive());
    const Ref<Engine::Sprite> won = prize.GetSprite();
    Named("Shelf").SetActive(false);
    RunFor(1.2f);
    auto& toy = Thing("Toy");
    EXPECT_TRUE(toy.Owner().ActiveInHierarchy());
    EXPECT_EQ(toy.Sprites()->MainSprite()->GetSprite(), won);
    EXPECT_FALSE(prize.IsActive()) << "the prize left the machine";
    EXPECT_EQ(Room(), "Kitchen");
    toy.DestroyMe(); // back into the spawner's pool: the prize comes back into the machine
    Frames(2);
    EXPECT_TRUE(prize.IsActive());
    EXPECT_NEAR(prize.WorldPosition().y, 1.5f, 0.01f);
}

TEST_F(ClawMachineTest, WithNoToyLeftTheLandedPrizeGoesBackIntoTheMachineAndTheCameraStays) {
    Machine(0);
    auto& prize = Component<MWCBrisko1ClawMachineItem>("Prize");
    const std::string before = Room();
    Named("Shelf").SetActive(false);
    RunFor(0.6f);
    Named("Shelf").SetActive(true);
    RunFor(0.6f);
    EXPECT_TRUE(prize.IsActive());
    EXPECT_NEAR(prize.WorldPosition().y, 1.5f, 0.3f) << "back at its place in the machine";
    EXPECT_EQ(Room(), before);
}

// Nothing of the machine is kept: every load puts the claw on its left stop and every prize back in its place.
TEST_F(ClawMachineTest, ALoadSetsTheMachineBackToItsStartingLook) {
    Machine();
    auto& prize = Component<MWCBrisko1ClawMachineItem>("Prize");
    PutClawAt(1.2f);
    prize.Disable();
    prize.SetWorldPosition({0, 0});
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FLOAT_EQ(ClawX(), -2);
    EXPECT_TRUE(prize.IsActive());
    EXPECT_NEAR(prize.WorldPosition().x, 5, 1e-4f);
    EXPECT_NEAR(prize.WorldPosition().y, 1.5f, 1e-4f);
    EXPECT_EQ(prize.GetSprite()->Name(), "emoji:🐰") << "a picture of the machine's";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
