// The park mascot's waves, by the hinge limits they walk and the swings they make, and the sound of a doll carried
// over a socket.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/joint_2d.hpp"
#include "extensions/location_kit/prop_sound.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/gift_store/mascot.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The left arm: an upper arm whose lower limit is -90, a forearm, and a glove whose motor is on. Something carried over
// the left socket at x 3 starts the wave.
constexpr const char* MascotRoom = R"(
- name: Mascot
  at: [-2, -2]
  Animator:
    controller:
      name: Mascot
      defaultState: Idle
      states:
        - {name: Idle, clip: {name: Idle, length: 1, loop: true, tracks: [{property: position.z, keys: [{time: 0, value: 0}, {time: 1, value: 0}]}]}}
        - {name: Stop, clip: {name: Stop, length: 1, loop: true, tracks: [{property: position.z, keys: [{time: 0, value: 0}, {time: 1, value: 0}]}]}}
  MWCBrisko1Mascot:
    components:
      arm_left: {upper: "./Upper#HingeJoint2D", lower: "./Upper/Fore#HingeJoint2D", glove: "./Upper/Fore/Glove#HingeJoint2D"}
      arm_right: {upper: "./Right upper#HingeJoint2D", lower: "./Right upper/Right fore#HingeJoint2D", glove: "./Right upper/Right fore/Right glove#HingeJoint2D"}
    interactions:
      wave_left: {socket: "/Left socket#MWSocket", armUpSpeed: 5, waveDuration: 3, handRotateDuration: 0.5, gloveLimits: [-20, 20],
                  lowerArmRotations: [-30, 30]}
      wave_right: {socket: "/Right socket#MWSocket", armUpSpeed: 10, waveDuration: 1, handRotateDuration: 0.25, gloveLimits: [-20, 20],
                   lowerArmRotations: [-30, 30]}
    animations: {animator: ".#Animator"}
  Rigidbody2D: {bodyType: Kinematic}
  children:
    - name: Upper
      Rigidbody2D: {bodyType: Kinematic}
      HingeJoint2D: {connectedBody: .., useLimits: true, limits: {min: -90, max: 10}}
      children:
        - name: Fore
          at: [0.5, 0]
          Rigidbody2D: {bodyType: Kinematic}
          HingeJoint2D: {connectedBody: .., useLimits: true, limits: {min: 0, max: 20}}
          children:
            - {name: Glove, at: [0.5, 0], Rigidbody2D: {bodyType: Kinematic}, HingeJoint2D: {connectedBody: .., useMotor: true, useLimits: true, limits: {min: -5, max: 5}}}
    - name: Right upper
      Rigidbody2D: {bodyType: Kinematic}
      HingeJoint2D: {connectedBody: .., useLimits: true, limits: {min: -10, max: 90}}
      children:
        - name: Right fore
          at: [-0.5, 0]
          Rigidbody2D: {bodyType: Kinematic}
          HingeJoint2D: {connectedBody: .., useLimits: true, limits: {min: -20, max: 0}}
          children:
            - {name: Right glove, at: [-0.5, 0], Rigidbody2D: {bodyType: Kinematic}, HingeJoint2D: {connectedBody: .., useMotor: true, useLimits: true, limits: {min: -5, max: 5}}}
- {name: Right socket, at: [-5, 0], use: toys/socket, with: {id: 973, tag: Test\Wave, size: [1.5, 1.5]}}
- {name: Left socket, at: [3, 0], use: toys/socket, with: {id: 970, tag: Test\Wave, size: [1.5, 1.5]}}
- {name: Ball, use: toys/draggable, at: [3, -3], with: {id: 971, picture: "emoji:⚽", size: [0.6, 0.6], tags: [{socketTag: {name: Test\Wave}}]}}
- {name: Ball 2, use: toys/draggable, at: [4.5, -3], with: {id: 972, picture: "emoji:⚽", size: [0.6, 0.6], tags: [{socketTag: {name: Test\Wave}}]}}
)";

// The mascot's bodies are all kinematic, and joints do not move such bodies, so the tests mostly
// read the limits set on the hinges instead of waiting for an arm to reach a pose.
class MascotTest : public LocationTest {
protected:
    MascotTest() {
        Room(MascotRoom);
        Frames(3);
    }
    MWCBrisko1Mascot& Mascot() { return Component<MWCBrisko1Mascot>("Mascot"); }
    // Finds a joint by the name of its object alone, so those names must stay distinct within the
    // room: Fore is the left forearm, Right fore the right one.
    Engine::HingeJoint2D& Joint(const std::string& name) { return Component<Engine::HingeJoint2D>(name); }
    bool InState(const char* state) { return Named("Mascot").Get<Engine::Animator>()->IsInState(state); }
    // Carries the thing over a socket, by default the left one, without letting go. The finger
    // still holds it on return, so a test calls Release before it picks up a different thing, and
    // at its end.
    void Over(const char* thing, Vec2 socket = {3, 0}) {
        Press(Thing(thing).WorldPosition());
        BringTo(Thing(thing), socket);
    }
};

TEST_F(MascotTest, ALeftWaveWalksTheLimitsUpSwingsAndPutsEverythingBackExactly) {
    Over("Ball");
    // Waving takes true for the left arm and false for the right.
    ASSERT_TRUE(Mascot().Waving(true));
    EXPECT_TRUE(InState("Stop"));
    EXPECT_FALSE(Joint("Glove").UseMotor()) << "the glove hangs free while it waves";
    // Too few frames for the way up: at 5 degrees each they cover 50 of the 90, which leaves the
    // lower limit negative.
    Frames(10);
    EXPECT_TRUE(Mascot().Running(MWCBrisko1Mascot::wave_left_upper_key));
    EXPECT_LT(Joint("Upper").Limits().min, 0) << "18 frames of 5 degrees bring -90 to 0";
    // At least 22 frames have now passed, more than the 18 of the way up, so the upper arm has
    // arrived and the glove's part has begun.
    Frames(12);
    EXPECT_FLOAT_EQ(Joint("Upper").Limits().min, 0);
    EXPECT_FLOAT_EQ(Joint("Fore").Limits().min, 50);
    EXPECT_FLOAT_EQ(Joint("Glove").Limits().min, -20) << "swinging, the hand has the wave's limits";
    EXPECT_TRUE(Mascot().Running(MWCBrisko1Mascot::wave_left_glove_key));

    // A second thing over the socket while it waves changes nothing.
    Over("Ball");
    EXPECT_TRUE(Mascot().Waving(true));

    // A swing out and back takes twice handRotateDuration, 2 x 0.5 = 1 s, so a waveDuration of 3 s
    // holds three of them; the other 0.2 s is slack.
    RunFor(3.2f); // three swings out and back
    EXPECT_FALSE(Mascot().Running(MWCBrisko1Mascot::wave_left_glove_key));
    // The swinging is over but the arm still has to come down, which gets a second of its own
    // before Waving is read.
    RunFor(1);
    EXPECT_FALSE(Mascot().Waving(true));
    // EXPECT_EQ compares floats exactly, so a limit that came back even a rounding error away from
    // its start would fail.
    EXPECT_EQ(Joint("Upper").Limits().min, -90);
    EXPECT_EQ(Joint("Upper").Limits().max, 10);
    EXPECT_EQ(Joint("Fore").Limits().min, 0);
    EXPECT_EQ(Joint("Fore").Limits().max, 20);
    EXPECT_EQ(Joint("Glove").Limits().min, -5);
    EXPECT_TRUE(Joint("Glove").UseMotor());
    EXPECT_TRUE(InState("Idle"));
    // The ball was in the finger until now, so the wave ended by its own time, and a thing that
    // merely stays over the socket started no new one.
    Release();
}

TEST_F(MascotTest, WithNoTimeToSwingTheArmGoesUpAndComesStraightDown) {
    // Set before the ball is carried over, because its arrival starts the wave.
    Mascot().interactions.wave_left.waveDuration = 0;
    const Engine::Quat fore = Named("Fore").GetTransform().LocalRotation();
    Over("Ball");
    // Shorter than the 3 s of swinging the room sets up, so an arm that still swung for that long
    // would be caught waving.
    RunFor(1.5f);
    EXPECT_FALSE(Mascot().Waving(true));
    const Engine::Quat now = Named("Fore").GetTransform().LocalRotation();
    // For a turn about z this component is the sine of half the angle, so near zero 1e-5 allows
    // about 0.001 degrees, far less than a swing of 30.
    EXPECT_NEAR(now.z, fore.z, 1e-5) << "no swing turned the forearm";
    EXPECT_EQ(Joint("Upper").Limits().min, -90);
    Release();
}

TEST_F(MascotTest, TheRightArmWavesTheMirrorWayAtItsOwnPaceBesideTheLeft) {
    Over("Ball");
    // The one finger is needed for the second ball. Letting the first go does not end the left
    // wave, as the check below shows.
    Release();
    Frames(2);
    Over("Ball 2", {-5, 0});
    ASSERT_TRUE(Mascot().Waving(false));
    EXPECT_TRUE(Mascot().Waving(true)) << "the arms wave independently";
    // At 10 degrees a frame the way from 90 to 0 takes 9 frames, so 12 are enough. This arm walks
    // max where the left one walks min, and its own min stays at -10.
    Frames(12);
    EXPECT_FLOAT_EQ(Joint("Right upper").Limits().max, 0) << "its upper limits walk down, ten degrees a frame";
    EXPECT_FLOAT_EQ(Joint("Right fore").Limits().max, -50);
    EXPECT_FLOAT_EQ(Joint("Right upper").Limits().min, -10);
    // Two swings of 2 x 0.25 s make up the right arm's second, and the rest is for coming down;
    // the left arm, with 3 s of swinging, is still busy.
    RunFor(1.6f);
    EXPECT_FALSE(Mascot().Waving(false)) << "a second of swinging";
    EXPECT_TRUE(Mascot().Waving(true));
    EXPECT_EQ(Joint("Right upper").Limits().max, 90);
    EXPECT_EQ(Joint("Right fore").Limits().max, 0);
    // Both arms share the one animator, so the first to finish must not send it back to Idle.
    EXPECT_TRUE(InState("Stop")) << "not idle while the other arm still waves";
    RunFor(3);
    EXPECT_FALSE(Mascot().Waving(true));
    EXPECT_TRUE(InState("Idle"));
    Release();
}

// A doll moved over the hello socket asks for a sound at every move; a ball never does.
TEST_F(LocationTest, ADollCarriedOverTheHelloSocketAsksForASoundAndABallNever) {
    WakePoses();
    Room(R"(
- name: Hello place
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [2, 3], isTrigger: true}
  MWIdentifier: {ID: 980}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 0}
  MWCBrisko1CharacterDragOverMe: {sounds: ["./Hello#MWCMallSoundManager"]}
  children: [{name: Hello, MWCMallSoundManager: {sound: sounds/squeak}}]
- {name: Girl, use: characters/girl, at: [-4, -3.4], MWIdentifier: {ID: 981}}
- {name: Ball, use: toys/draggable, at: [-1, -3], with: {id: 982, picture: "emoji:⚽", size: [0.6, 0.6], tags: [{socketTag: {name: Default\CharSitArea}}]}}
)");
    Frames(3);
    auto& hello = Component<Extensions::MWCMallSoundManager>("Hello");
    // The ball carries the same tag as the socket, so a missing tag cannot be the reason for its
    // silence.
    Press(Thing("Ball").WorldPosition());
    BringTo(Thing("Ball"), {2, -0.5f});
    // Moves over the socket are what ask for the sound, so the finger goes 0.3 further after
    // arriving, for the ball and the doll alike.
    DragTo(finger + Vec2{0.3f, 0}, 3);
    EXPECT_FALSE(hello.IsPlaying()) << "a ball is no doll";
    Release();
    Frames(30);
    Press(Thing("Girl").WorldPosition());
    BringTo(Thing("Girl"), {2, -1.5f});
    DragTo(finger + Vec2{0.3f, 0}, 3);
    // Read before Release, so that letting go cannot be what started the sound.
    EXPECT_TRUE(hello.IsPlaying());
    Release();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
