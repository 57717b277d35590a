// The basketball machine: a flick throws the ball only during a round and the rack serves the next one, even a rack
// that was empty when the throw came; baskets in a streak cheer; the clock target adds seconds; leaving the room
// stops the nets where they are.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/world_text.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/arcade/basketball.hpp"
#include "locations/park/arcade/basketball_clock.hpp"
#include "locations/park/arcade/basketball_machine.hpp"
#include "locations/park/arcade/basketball_net.hpp"
#include "locations/park/arcade/score_board.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A machine with one ball on its throwing spot low on the left and one in the rack on the right, a net that
// patrols along the top, and a clock target that shows up over the middle.
constexpr const char* CourtRoom = R"(
- {name: Label, active: false, children: [{name: Text, WorldText: {}}]}
- name: Machine
  MWCBrisko1BasketballGame:
    room: {RoomName: Arcade}
    timer: "./Clock#MWCBrisko1Timer"
    points: "./Score#MWCBrisko1Points"
    nets: ["./Net#MWCBrisko1BasketballNet"]
    clock: "./Target#MWCBrisko1BasketballClock"
  children:
    - {name: Clock, at: [-4, 3], MWCBrisko1Timer: {textField: "./Text#WorldText"}, children: [{name: Text, WorldText: {}}]}
    - {name: Score, at: [4, 3], MWCBrisko1Points: {textField: "./Text#WorldText", game: "/Machine#MWCBrisko1Game"}, children: [{name: Text, WorldText: {}}]}
    - name: Net
      at: [-2, 2]
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [1, 0.3], isTrigger: true}, {size: [0.2, 0.2], offset: [0.6, 0.1]}]
      MWCBrisko1BasketballNet:
        limitLeft: [-2, 2, 0]
        limitRight: [2, 2, 0]
        speed: 2
        pointValue: 3
        hitAnimation: {target: ./Hoop, rotation_ping: [0, 0, 8], rotation_pong: [0, 0, -8], forceMultiplier: 10, minForceToAnimate: 30, forceDecrementInPercent: 99}
      children: [{name: Hoop}]
    - name: Target
      at: [0, 0]
      CircleCollider2D: {radius: 0.5, isTrigger: true}
      MWCBrisko1BasketballClock: {showDelay: 1, hideDelay: 2, limitsX: [-1, 1], limitsY: [0, 1]}
      children: [{name: Face, MWCBrisko1SpawnAnimation: {time: 0.1}, SpriteRenderer: {sprite: "emoji:⏰"}}]
    - name: Spot
      children:
        - name: Ball
          at: [-4, -1]
          layer: 8
          Rigidbody2D: {}
          CircleCollider2D: [{radius: 0.4}, {radius: 0.6, isTrigger: true}]
          MWClickableObject: {actAsBackground: false}
          MWCBrisko1Basketball: {defaultPosition: [-4, -1], forceMultiplier: 60}
          children: [{name: Ball trigger, CircleCollider2D: {radius: 0.45, isTrigger: true}, MWCBrisko1BasketballTrigger: {}}]
    - name: Rack
      at: [5, -2.5]
      BoxCollider2D: {size: [2, 1], isTrigger: true}
      MWCBrisko1BasketballStack: {basketballResetParent: /Machine/Spot}
      children:
        - name: Spare ball
          layer: 8
          Rigidbody2D: {}
          CircleCollider2D: [{radius: 0.4}, {radius: 0.6, isTrigger: true}]
          MWClickableObject: {actAsBackground: false}
          MWCBrisko1Basketball: {defaultPosition: [-4, -1], forceMultiplier: 60}
          children: [{name: Spare trigger, CircleCollider2D: {radius: 0.45, isTrigger: true}, MWCBrisko1BasketballTrigger: {}}]
)";

class BasketballMachineTest : public LocationTest {
protected:
    // GoogleTest builds a new fixture for every test, so each starts with a fresh machine, two
    // frames old and with no round begun.
    BasketballMachineTest() {
        Room(CourtRoom);
        Frames(2);
    }
    MWCBrisko1BasketballGame& Game() { return Component<MWCBrisko1BasketballGame>("Machine"); }
    MWCBrisko1Basketball& Ball(const char* name) { return Component<MWCBrisko1Basketball>(name); }
    void Flick(Vec2 from, Vec2 to) {
        Press(from);
        DragTo(to, 3);
        Release();
    }
    // Asking also silences: the first source found playing is stopped, so one basket's cheer
    // cannot be mistaken for the next one's. The clip must be set, because it is dereferenced; a
    // clip without a pool counts as silent.
    bool Playing(const Ref<Engine::AudioClip>& clip) {
        if (const auto* pool = sound->Pool(*clip))
            for (const Ref<Core::MWAudioController>& a : *pool)
                if (a && a->IsPlaying()) {
                    a->Stop();
                    return true;
                }
        return false;
    }
};

TEST_F(BasketballMachineTest, AFlickThrowsOnlyDuringARoundAndTheRackServesTheNextBall) {
    Flick({-4, -1}, {-3, 1});
    RunFor(0.5f);
    EXPECT_NEAR(Ball("Ball").WorldPositionY(), -1, 0.01f) << "no round, no throw";

    Game().StartGame();
    Flick({-4, -1}, {-3, 1});
    EXPECT_FALSE(Ball("Ball").canThrow);
    // Three frames are all the rack gets to notice the throw and put the spare ball on the spot,
    // at x -4 and under /Machine/Spot.
    Frames(3);
    EXPECT_GT(Ball("Ball").WorldPositionY(), -1);
    EXPECT_TRUE(Ball("Spare ball").canThrow);
    EXPECT_NEAR(Ball("Spare ball").WorldPositionX(), -4, 0.01f);
    EXPECT_EQ(Ball("Spare ball").GetTransform().Parent(), &Find("Machine/Spot").GetTransform());

    // The rack is empty now: the ball thrown next waits, and the first ball to roll in goes to the spot.
    Ball("Ball").SetCanThrow(true);
    // The ball thrown first is moved out of the way, so that the flick from the spot takes hold of
    // the spare one.
    Ball("Ball").SetWorldPosition({0, 3});
    Flick({-4, -1}, {-3, 1});
    EXPECT_TRUE(Component<MWCBrisko1BasketballStack>("Rack").Waiting());
    // canThrow goes back to false, the state a throw leaves, before the ball is laid in the middle
    // of the rack. As the rack is waiting, the ball does not stay there but goes on to the spot
    // and becomes throwable.
    Ball("Ball").SetCanThrow(false);
    Ball("Ball").SetWorldPosition({5, -2.5f});
    Frames(3);
    EXPECT_FALSE(Component<MWCBrisko1BasketballStack>("Rack").Waiting());
    EXPECT_TRUE(Ball("Ball").canThrow);
    EXPECT_NEAR(Ball("Ball").WorldPositionX(), -4, 0.01f);
}

TEST_F(BasketballMachineTest, BasketsInQuickSuccessionCheerAndCountOnlyDuringTheRound) {
    Game().scoreMoreSound = Clip("more");
    Game().scoreTwoSound = Clip("two");
    Game().StartGame();
    std::string heard;
    // Each pause runs before its basket. The first basket has none before it and stays silent; 0.8
    // seconds later the second brings more, and 0.9 after that the third brings two. The 1.2
    // before the fourth breaks the streak, so the limit lies between 0.9 and 1.2.
    for (float pause : {0.f, 0.8f, 0.9f, 1.2f}) {
        RunFor(pause);
        Game().AddPoint(3, {0, 0, 0});
        heard += Playing(Game().scoreMoreSound) ? "more " : Playing(Game().scoreTwoSound) ? "two " : "- ";
    }
    EXPECT_EQ(heard, "- more two - ");
    Game().StopGame();
    // No time passes after the fourth basket, so this is the second of a new streak and cheers.
    // The points stay at four baskets of 3, which is 12; counted as well, it would make 15.
    Game().AddPoint(3, {0, 0, 0});
    EXPECT_TRUE(Playing(Game().scoreMoreSound)) << "the streak goes on after the round";
    EXPECT_EQ(Component<MWCBrisko1Points>("Score").CurrentPoints(), 12);
}

TEST_F(BasketballMachineTest, TheClockTargetAddsSecondsAndLeavingTheRoomStopsTheNetsWhereTheyAre) {
    Core::RoomInformations arcade;
    arcade.RoomName = "Arcade";
    // The room change is announced straight to the listeners, with no camera move. The name has to
    // equal the RoomName authored on the machine.
    Core::MWCameraManager::Instance->onRoomChanged(arcade);
    Game().StartGame();
    auto& target = Component<MWCBrisko1BasketballClock>("Target");
    EXPECT_FALSE(target.Shown());
    // 1.2 seconds is past the target's showDelay of 1 and well short of its hideDelay of 2 after
    // that.
    RunFor(1.2f);
    ASSERT_TRUE(target.Shown());
    const float before = Component<MWCBrisko1Timer>("Clock").currentTime;
    // Not throwable and without gravity, the ball stays where it is put. Its position is read from
    // the target, because limitsX and limitsY leave that a range to appear in.
    Ball("Ball").SetCanThrow(false);
    Ball("Ball").Get<Engine::Rigidbody2D>()->SetGravityScale(0);
    Ball("Ball").SetWorldPosition(target.WorldPosition());
    Frames(3);
    EXPECT_EQ(Component<MWCBrisko1Timer>("Clock").currentTime, before + 5);
    EXPECT_FALSE(target.Shown());
    // Taken off the target, or the ball would be touching it again when it comes back.
    Ball("Ball").SetWorldPosition({-4, -1});
    RunFor(1.2f);
    EXPECT_TRUE(target.Shown()) << "back after its delay";

    const float netX = Component<MWCBrisko1BasketballNet>("Net").WorldPositionX();
    EXPECT_NE(netX, -2) << "patrolling";
    Core::RoomInformations gameRoom;
    gameRoom.RoomName = "Game room";
    Core::MWCameraManager::Instance->onRoomChanged(gameRoom);
    // Read with no frame after the room change, so even one more step of the patrol would fail the
    // exact comparison a second later.
    const float stoppedAt = Component<MWCBrisko1BasketballNet>("Net").WorldPositionX();
    RunFor(1);
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_EQ(Component<MWCBrisko1BasketballNet>("Net").WorldPositionX(), stoppedAt);
    EXPECT_FALSE(Named("Target").Get<Engine::Collider2D>()->Enabled());
}

// A hit just hard enough swings the hoop once towards its first angle; the swing back, far weaker, does not start, and
// the hoop is back at rest.
TEST_F(BasketballMachineTest, AHitOnTheRimWobblesTheNetByItsForce) {
    auto& ball = Ball("Ball");
    ball.SetCanThrow(false);
    // The rim is the net's solid box, centred at x -2 + 0.6 = -1.4 and y 2 + 0.1 = 2.1, its top at
    // 2.2. The ball has a radius of 0.4, so its underside starts at 2.35 and, at a speed of 4,
    // crosses the gap of 0.15 in about 0.04 seconds, well within the 0.2 run below. No round is
    // started: the wobble does not need one.
    ball.SetWorldPosition({-1.4f, 2.75f});
    ball.Get<Engine::Rigidbody2D>()->SetVelocity({0, -4});
    auto& net = Component<MWCBrisko1BasketballNet>("Net");
    RunFor(0.2f);
    ASSERT_TRUE(net.hitAnimation.isPlaying);
    EXPECT_GT(Named("Hoop").GetTransform().LocalEulerAngles().z, 0.5f);
    RunFor(1.5f);
    EXPECT_FALSE(net.hitAnimation.isPlaying);
    EXPECT_NEAR(Named("Hoop").GetTransform().LocalEulerAngles().z, 0, 0.01f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
