// The science room: the alchemy set's burner, stand and bowl; the volcano that a bottle is poured into; the tesla
// coil that makes the hair of the room's dolls stand on end; the robot with its heads, hands and parts box; and the
// grow lamp over its flower pot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "locations/location_fixture.hpp"
#include "locations/school/science_room/alchemy_machine.hpp"
#include "locations/school/science_room/grow_lamp.hpp"
#include "locations/school/science_room/robot.hpp"
#include "locations/school/science_room/tesla_coil.hpp"
#include "locations/school/science_room/volcano.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;
using Extensions::MWEInstantiateParticleSystem;

// Base of the room's fixtures. Its helpers find things by scene name, so a name changed in a
// room's text must change in the tests that ask for it too.
class ScienceRoomTest : public LocationTest {
protected:
    bool Shown(const char* name) { return Named(name).ActiveSelf(); }
    // A component that has no particle system counts as not sparkling. An expectation of false
    // therefore also passes when the effect was never started.
    bool Sparkling(const char* name) {
        const Ref<Engine::ParticleSystem> ps = Component<MWEInstantiateParticleSystem>(name).ParticleSystem();
        return ps && ps->IsPlaying();
    }
};

// --- The alchemy set: the burner at (-4, 0), the stand at (0, 0); the vials wait on the floor.

std::string Vial(const char* name, float x, int id) {
    // Builds one list item of the room text, starting at column 0 and ending in a newline so that
    // several calls can be joined. Vial("Red vial", -2, 920) gives the name "Red vial", at:
    // [-2.000000, -3.3] and id: 920. The doubled backslash is needed because this is no raw
    // string; the text reads School\Vial, the same tag as on the stand's socket.
    return std::string("- {name: \"") + name + "\", use: toys/draggable, at: [" + std::to_string(x) +
           ", -3.3], with: {id: " + std::to_string(id) +
           ", picture: \"emoji:🧪\", size: [0.5, 0.8], tags: [{socketTag: {name: School\\Vial}}]}}\n";
}

// Each test works the machine only through taps on the burner and carries to and from the stand,
// then reads the result from the bowls, the crack, the particles and the rainbow's animator.
class AlchemyTest : public ScienceRoomTest {
protected:
    // The three vials differ in what they lead to: red has a particle effect, violet has one and
    // the crack as well, and clear has neither a particle effect nor a colour above zero. The
    // Spoon is built by the same helper and carries the same socket tag, but it is missing from
    // the vials list, so only that list can keep it off the stand.
    void SetUp() override {
        Room(std::string(R"(
- name: Machine
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWSocket: {socketTag: {name: School\Vial}, GoToAnchorX: true, GoToAnchorY: true}
  MWCSchoolAlchemyMachine:
    vials:
      - {vial: /Red vial, part: "/Red sparks#MWEInstantiateParticleSystem", vialColor: [1, 0, 0, 1], reactionSound: sounds/pop}
      - {vial: /Violet vial, part: "/violet smoke#MWEInstantiateParticleSystem", vialColor: [0.6, 0, 1, 1], reactionSound: sounds/flask_burst}
      - {vial: /Clear vial, vialColor: [0, 0, 0, 0], reactionSound: sounds/magic}
    rainbowAnim: "/Rainbow#Animator"
    fire: "/Burner#MWClickableObject"
    fireOn: "emoji:🔥"
    fireOff: "emoji:⚫"
    inBowlReaction: /Bowl
    inBowlReactionRainbow: /Rainbow bowl
    brokenGlass: /Crack
    fireLoop: sounds/burner_hiss
    vialInSocket: sounds/glass_tap
- name: Burner
  at: [-4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:⚫"}
  children: [{name: Flame, MWEInstantiateParticleSystem: {sprite: "emoji:🔥"}}]
- {name: Bowl, at: [0, 2], active: false, children: [{name: Liquid, SpriteRenderer: {sprite: "emoji:⚪"}}]}
- {name: Rainbow bowl, at: [0, 2], active: false}
- {name: Crack, active: false}
- {name: Red sparks, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false}}
- {name: violet smoke, MWEInstantiateParticleSystem: {sprite: "emoji:💨", loop: false}}
- name: Rainbow
  Animator:
    controller:
      name: Rainbow
      defaultState: Default
      states:
        - {name: Default, clip: {name: rest, length: 0.1, tracks: []}}
        - {name: rainbowVial, clip: {name: arc, length: 1, tracks: []}}
)") + Vial("Red vial", -2, 920) +
             Vial("Violet vial", 2, 921) + Vial("Clear vial", 4, 922) + Vial("Spoon", -5.5f, 923));
    }
    MWCSchoolAlchemyMachine& Machine() { return Component<MWCSchoolAlchemyMachine>("Machine"); }
    // One tap both lights and puts out, depending on the present state. The burner starts out, so
    // a test has to keep count: the first call lights it and the second puts it out.
    void LightOrPutOut() { Tap({-4, 0}); }
    void Stand(const char* vial) { Carry(Thing(vial).WorldPosition(), {0, 0}); }
    // The drop point at x 5.5 is clear of the vials' starting places at -5.5, -2, 2 and 4.
    void TakeAway(const char* vial) { Carry(Thing(vial).WorldPosition(), {5.5f, -3.3f}); }
    // Compares the socket that holds the vial with the machine's own, so a vial merely lying at
    // the stand's position doesn't count.
    bool OnTheStand(const char* vial) {
        return Thing(vial).CurrentSocketParent() == Ref<MWSocket>(&Component<MWSocket>("Machine"));
    }
};

TEST_F(AlchemyTest, AVialStoodOverTheLitBurnerBubblesInItsColourThenReacts) {
    // Here the vial comes first and the flame second; the other tests light the burner first. Both
    // orders have to start the bubbling.
    Stand("Red vial");
    ASSERT_TRUE(OnTheStand("Red vial"));
    RunFor(1);
    EXPECT_FALSE(Shown("Bowl")) << "the burner is out";
    LightOrPutOut();
    EXPECT_TRUE(Machine().Burning());
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Burner").GetSprite()->Name(), Machine().fireOn->Name());
    // Lit with the vial there, the bowl bubbles at once, in red.
    EXPECT_TRUE(Shown("Bowl"));
    EXPECT_FALSE(Shown("Rainbow bowl"));
    // The red vial's colour is [1, 0, 0, 1], so a green part of 0 shows that the liquid took the
    // vial's tint.
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Liquid").GetColor().g, 0);
    RunFor(0.2f);
    EXPECT_GT(Named("Bowl").GetTransform().LocalScale().x, 1.05f);
    // The waits since lighting add up to 3.8 seconds here, with no reaction yet, and to 4.1 after
    // the next one, when it must have come. A change to the bubbling time has to stay between the
    // two or move these numbers.
    RunFor(3.6f);
    EXPECT_FALSE(Sparkling("Red sparks"));
    RunFor(0.3f);
    EXPECT_FALSE(Shown("Bowl"));
    // The bowl swells while it bubbles, so its scale has to be put back to 1, or the next vial
    // would start from a swollen bowl.
    EXPECT_FLOAT_EQ(Named("Bowl").GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(Sparkling("Red sparks"));
    EXPECT_FALSE(Shown("Crack")) << "only the violet reaction cracks the glass";
}

TEST_F(AlchemyTest, TakingTheVialAwayOrPuttingTheFlameOutWhileItBubblesEndsItWithNoReaction) {
    LightOrPutOut();
    Stand("Red vial");
    RunFor(2);
    EXPECT_TRUE(Machine().Bubbling());
    TakeAway("Red vial");
    EXPECT_FALSE(Shown("Bowl"));
    // With the 2 seconds before it, this makes 5 seconds since the vial was set down, well past
    // the 4.1 at which a reaction would show. A countdown that outlived the vial would be caught
    // here.
    RunFor(3);
    EXPECT_FALSE(Sparkling("Red sparks"));

    // The burner is still lit from the start of the test, so the vial bubbles again at once, and
    // the tap that follows puts the flame out.
    Stand("Red vial");
    RunFor(2);
    LightOrPutOut();
    EXPECT_FALSE(Machine().Burning());
    EXPECT_FALSE(Shown("Bowl"));
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Burner").GetSprite()->Name(), Machine().fireOff->Name());
    RunFor(3);
    EXPECT_FALSE(Sparkling("Red sparks"));
}

TEST_F(AlchemyTest, TheVioletReactionCracksTheGlassForFourSeconds) {
    LightOrPutOut();
    Stand("Violet vial");
    RunFor(4.1f);
    EXPECT_TRUE(Sparkling("violet smoke"));
    EXPECT_TRUE(Shown("Crack"));
    // Taking the vial away now leaves the crack to mend in its own time.
    TakeAway("Violet vial");
    // The crack must outlast these 1.5 seconds and be gone after one more, so it mends between 1.5
    // and 2.5 seconds after the vial was carried off.
    RunFor(1.5f);
    EXPECT_TRUE(Shown("Crack"));
    RunFor(1.0f);
    EXPECT_FALSE(Shown("Crack"));
}

TEST_F(AlchemyTest, ARoomLoadedAgainShowsTheFlaskStillAndWhole) {
    LightOrPutOut();
    Stand("Violet vial");
    RunFor(4.1f);
    ASSERT_TRUE(Shown("Crack"));
    TakeAway("Violet vial");
    // A second vial goes on while the crack is still fresh, so the load meets both a reaction's
    // leftovers and a bubbling under way, and has to clear the two of them.
    Stand("Red vial");
    ASSERT_TRUE(Machine().Bubbling());
    // The checks wait until both moments have been raised, in the order of a real load, so they
    // don't say which of the two does the clearing.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loading);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(Shown("Crack"));
    EXPECT_FALSE(Shown("Bowl"));
    EXPECT_FALSE(Machine().Bubbling());
}

TEST_F(AlchemyTest, AClearVialBubblesInTheRainbowBowlAndEndsInTheRainbow) {
    LightOrPutOut();
    Stand("Clear vial");
    EXPECT_TRUE(Shown("Rainbow bowl"));
    EXPECT_FALSE(Shown("Bowl"));
    // The same 4.1 seconds as for the coloured vials. This vial has no particle effect, so its
    // reaction is read from the rainbow's animator state.
    RunFor(4.1f);
    EXPECT_FALSE(Shown("Rainbow bowl"));
    EXPECT_TRUE(Component<Engine::Animator>("Rainbow").IsInState("rainbowVial"));
}

TEST_F(AlchemyTest, TheStandTakesOnlyTheListedVials) {
    Stand("Spoon");
    EXPECT_FALSE(OnTheStand("Spoon"));
    // Beyond the Spoon's own view of where it is, the socket itself must hold nothing.
    EXPECT_EQ(Component<MWSocket>("Machine").Count(), 0);
}

// --- The volcano at (0, 0); its pour has three pictures a tenth of a second each.

class VolcanoTest : public ScienceRoomTest {
protected:
    // The bottle and the teddy both carry the volcano's tag, so only the name rule tells them
    // apart: "Bottle" matches "Vinegar Bottle" by a part of the name. The lava's three pictures at
    // 0.1 seconds each make a pour of 0.3 seconds, which is why the tests wait 0.35 for the
    // eruption.
    void SetUp() override {
        Room(R"(
- name: Volcano
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWSocket: {socketTag: {name: School\Volcano}, maxAcceptedItems: 0}
  MWCSchoolVolcano: {rObjectAnim: "/Lava#MWEObjectAnimation", allowDraggableWithName: Bottle, lavaBurst: "/Burst#MWEInstantiateParticleSystem",
                     lavaBubbles: "/Bubbles#MWEInstantiateParticleSystem", pouring: sounds/pour, volcanoLoop: sounds/hum}
- name: Lava
  MWEObjectAnimation: {objects: [./Low, ./Middle, ./High], frameSpeed: 0.1, circularPlay: true}
  children: [{name: Low}, {name: Middle, active: false}, {name: High, active: false}]
- {name: Burst, MWEInstantiateParticleSystem: {sprite: "emoji:🔥", loop: false, duration: 3}}
- {name: Bubbles, MWEInstantiateParticleSystem: {sprite: "emoji:🫧", loop: false}}
- {name: Vinegar Bottle, use: toys/draggable, at: [-4, -3.3], with: {id: 930, picture: "emoji:🍾", size: [0.5, 1], tags: [{socketTag: {name: School\Volcano}}]}}
- {name: Teddy, use: toys/draggable, at: [4, -3.3], with: {id: 931, picture: "emoji:🧸", size: [0.5, 1], tags: [{socketTag: {name: School\Volcano}}]}}
)");
    }
    MWCSchoolVolcano& Volcano() { return Component<MWCSchoolVolcano>("Volcano"); }
    // The sign is dropped, so a bottle tipped by 80 or by -80 degrees reads 80, and the tests
    // don't fix the side it leans to.
    float Tilt(const char* name) { return std::fabs(Named(name).GetTransform().LocalEulerAngles().z); }
    // Lifts the thing and brings it over the crater, the finger staying down.
    void BringOver(const char* name) {
        Press(Thing(name).WorldPosition());
        DragTo(Thing(name).WorldPosition() + Vec2{0, 1});
        BringTo(Thing(name), {0, 0});
    }
};

TEST_F(VolcanoTest, ABottleSnapsIntoTheCraterAndTipsInWhileTheFingerStaysNearIt) {
    BringOver("Vinegar Bottle");
    auto& bottle = Thing("Vinegar Bottle");
    // The finger is still down at this point, so the pour begins on reaching the crater and not on
    // letting go.
    ASSERT_TRUE(Volcano().Pouring() == Ref<MWDraggableObject>(&bottle));
    EXPECT_TRUE(bottle.lockPosition);
    EXPECT_NEAR(bottle.WorldPosition().x, 0, 0.01f);
    EXPECT_NEAR(bottle.WorldPosition().y, 0, 0.01f);
    EXPECT_NEAR(Tilt("Vinegar Bottle"), 80, 0.5f);
    // A finger that wanders a little leaves the bottle where it pours.
    DragTo(finger + Vec2{0.6f, 0.3f}, 4);
    EXPECT_TRUE(bottle.lockPosition);
    EXPECT_NEAR(bottle.WorldPosition().x, 0, 0.01f);
    // Pulled further away, it stands up and follows the finger again.
    DragTo(Vec2{3, 1}, 6);
    EXPECT_FALSE(bottle.lockPosition);
    EXPECT_FALSE(Volcano().Pouring());
    EXPECT_NEAR(Tilt("Vinegar Bottle"), 0, 0.5f);
    EXPECT_GT(bottle.WorldPosition().x, 1.5f);
    Release();
    // The eruption test below sees the rumble end within 10.25 seconds of waiting (0.35 + 8.4 +
    // 0.4 + 1.1), so 11 leave the volcano ready. A shorter wait would have the next bottle refused
    // and the lock check fail.
    RunFor(11); // the pour's eruption, which takes no new pour while it lasts

    // Lifting the finger over the crater lets it go upright too.
    BringOver("Vinegar Bottle");
    EXPECT_TRUE(bottle.lockPosition);
    Release();
    EXPECT_FALSE(bottle.lockPosition);
    EXPECT_NEAR(Tilt("Vinegar Bottle"), 0, 0.5f);
}

TEST_F(VolcanoTest, ThePourEndsInAnEruptionThatBubblesAndFallsQuiet) {
    // The teddy goes first, while the volcano is at rest, so its refusal can only come from its
    // name and not from an eruption under way.
    BringOver("Teddy");
    EXPECT_FALSE(Volcano().Pouring()) << "only bottles pour";
    Release();
    BringOver("Vinegar Bottle");
    // The finger lifts as soon as the bottle is over the crater. The pour still runs on to its
    // eruption, so a short visit is enough to set it off.
    Release();
    RunFor(0.35f);
    EXPECT_TRUE(Sparkling("Burst"));
    EXPECT_TRUE(Volcano().Rumbling());
    // Another pour while the lava flies is not taken.
    BringOver("Vinegar Bottle");
    EXPECT_FALSE(Volcano().Pouring());
    Release();
    // Without counting the refused bottle's trip, the waits now come to 8.75 seconds with no
    // bubbles, and to 9.15 after the next one, with bubbles. The rumble carries on through them
    // and stops within the last 1.1.
    RunFor(8.4f);
    EXPECT_FALSE(Sparkling("Bubbles"));
    RunFor(0.4f);
    EXPECT_TRUE(Sparkling("Bubbles"));
    EXPECT_TRUE(Volcano().Rumbling());
    RunFor(1.1f);
    EXPECT_FALSE(Volcano().Rumbling());
    // The pour's animation has to be back on its first picture, or the next pour would begin part
    // of the way through.
    EXPECT_EQ(Component<Extensions::MWEObjectAnimation>("Lava").index, 0);

    // Once the lava has come down, the next pour erupts again.
    BringOver("Vinegar Bottle");
    Release();
    RunFor(0.35f);
    EXPECT_TRUE(Volcano().Rumbling());
}

TEST_F(VolcanoTest, ASaveDuringTheEruptionStopsTheLavaAndTheRumble) {
    BringOver("Vinegar Bottle");
    Release();
    RunFor(0.5f);
    ASSERT_TRUE(Volcano().Rumbling());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    // This asks about emitting rather than playing, so the save has to stop new lava but particles
    // already in the air don't fail the test.
    EXPECT_FALSE(Component<MWEInstantiateParticleSystem>("Burst").ParticleSystem()->IsEmitting());
    EXPECT_FALSE(Volcano().Rumbling());
    // With the half second before the save, this passes the 9.15 seconds at which the bubbles
    // would have come. A step still waiting from the eruption would show here.
    RunFor(10);
    EXPECT_FALSE(Sparkling("Bubbles"));
}

// --- The tesla coil at (0, 0) and the room's dolls: two hair pictures for three dolls.

class TeslaTest : public ScienceRoomTest {
protected:
    // Three dolls share two hair pictures, so one always goes without. The dolls stand under Room,
    // the coil's roomParent, in the order girl, boy, man, and the tests rely on that order. The
    // hairs begin hidden under Waiting, where they have to return.
    void SetUp() override {
        WakePoses();
        Room(R"(
- name: Coil
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1.2, 1.6], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSchoolTesla: {roomParent: /Room, hairs: [/Waiting/Hair 1, /Waiting/Hair 2], loop: sounds/clipper_buzz, hairsParent: /Waiting}
  Animator:
    controller:
      name: Coil
      defaultState: Default
      states:
        - {name: Default, clip: {name: rest, length: 0.1, tracks: []}}
        - {name: teslaHighVoltage, clip: {name: sparks, length: 0.4, loop: true, tracks: []}}
  children: [{name: Spark, active: false}, {name: Glow, active: false}]
- name: Waiting
  children:
    - {name: Hair 1, active: false, SpriteRenderer: {sprite: "emoji:⚡"}}
    - {name: Hair 2, active: false, SpriteRenderer: {sprite: "emoji:⚡"}}
- name: Room
  children:
    - {name: Girl, use: characters/girl, at: [-4, -3.4]}
    - {name: Boy, use: characters/boy, at: [3, -3.4]}
    - {name: Man, use: characters/man, at: [5, -3.4]}
- {name: Beanie, use: wearables/beanie, at: [-6, -3]}
)");
    }
    MWCSchoolTesla& Coil() { return Component<MWCSchoolTesla>("Coil"); }
    Engine::SceneObject& Hair(int n) { return Named("Hair " + std::to_string(n)); }
    MWECharacterController& Doll(const char* name) { return Component<MWECharacterController>(name); }
    // Both halves matter: the picture must be switched on and must hang from this doll's head, so
    // that it moves with it.
    bool OnHeadOf(int hair, const char* doll) {
        return Hair(hair).ActiveSelf() &&
               Hair(hair).GetTransform().Parent() == &Doll(doll).visualData.headRenderer->GetTransform();
    }
    // Puts finger 1 down on the coil and leaves it there. LetGo lifts the same finger, so the two
    // belong in pairs, and the frames after each give the coil time to respond.
    void Hold() {
        Engine::TouchScript::Down(1, Pixel({0, 0}));
        Frames(3);
    }
    void LetGo() {
        Engine::TouchScript::Up(1, Pixel({0, 0}));
        Frames(2);
    }
    // The full resting state: coil off, both hairs hidden and back under Waiting, spark off and
    // the animator in Default. It doesn't ask whether the finger is up, so it also serves where
    // the hair must fall while the coil is still held.
    void ExpectAllDown() {
        EXPECT_FALSE(Coil().isOn);
        for (int n = 1; n <= 2; ++n) {
            EXPECT_FALSE(Hair(n).ActiveSelf());
            EXPECT_EQ(Hair(n).GetTransform().Parent(), &Named("Waiting").GetTransform());
        }
        EXPECT_FALSE(Named("Spark").ActiveSelf());
        EXPECT_TRUE(Component<Engine::Animator>("Coil").IsInState("Default"));
    }
};

TEST_F(TeslaTest, HeldItStandsTheHairOfTheBareHeadedAsFarAsThePicturesGo) {
    // The girl wears a beanie: the boy and the man are served, in the room's order.
    Doll("Girl").socketData.hat->Receive(Thing("Beanie"));
    Hold();
    EXPECT_TRUE(Coil().isOn);
    EXPECT_TRUE(Component<Engine::Animator>("Coil").IsInState("teslaHighVoltage"));
    EXPECT_TRUE(OnHeadOf(1, "Boy"));
    EXPECT_TRUE(OnHeadOf(2, "Man"));
    const auto& hair = Doll("Boy").visualData.hairRenderer;
    // One step above the doll's own hair, so the standing hair is drawn over it. It also has to
    // line up with that hair, although its parent is the head.
    EXPECT_EQ(Hair(1).Get<Engine::SpriteRenderer>()->SortingOrder(), hair->SortingOrder() + 1);
    EXPECT_NEAR(Hair(1).GetTransform().Position().x, hair->GetTransform().Position().x, 0.01f);
    LetGo();
    ExpectAllDown();

    // Bare-headed, the girl comes first; the man is the third and finds no picture left.
    Doll("Girl").socketData.hat->Remove(Thing("Beanie"));
    Hold();
    EXPECT_TRUE(OnHeadOf(1, "Girl"));
    EXPECT_TRUE(OnHeadOf(2, "Boy"));
    EXPECT_EQ(Coil().i, 2);
    LetGo();
    ExpectAllDown();
}

TEST_F(TeslaTest, TheHairLiesDownAtARoomChangeAndBeforeASave) {
    Hold();
    EXPECT_TRUE(Hair(1).ActiveSelf());
    Core::RoomInformations room;
    room.RoomName = "Music room";
    // The room change is announced directly, with the finger still on the coil, so the hair falls
    // because of the announcement and not because of a release.
    Core::MWCameraManager::Instance->onRoomChanged(room);
    ExpectAllDown();
    LetGo();
    Hold();
    EXPECT_TRUE(Hair(2).ActiveSelf());
    // The check stands between Saving and Saved because the hair must already be down when the
    // save is made, or the save could catch it on the dolls' heads.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    ExpectAllDown();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    LetGo();
}

// --- The robot: its neck and arms, and its parts box.

class RobotTest : public ScienceRoomTest {
protected:
    // The one claw is listed for both arms with different settings: the left arm flips it, turns
    // it by 30, shifts it and runs its pictures, while the right arm turns it by -30 and runs its
    // sparks. Neck, arms and box have tags of their own. All three box parts share one tag, so
    // there the names decide.
    void SetUp() override {
        Room(R"(
- name: Robot
  MWCSchoolRobotMechanism:
    headSocket: "/Neck#MWSocket"
    leftHandSocket: "/Left arm#MWSocket"
    rightHandSocket: "/Right arm#MWSocket"
    leftHands: [{hand: "/Claw#MWIdentifier", flip: true, anim: true, rotation: 30, positionInSocket: [0.2, -0.1]}]
    rightHands: [{hand: "/Claw#MWIdentifier", partsys: true, rotation: -30}]
    headParticle: "/Beacon#MWEInstantiateParticleSystem"
- {name: Neck, at: [0, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: School\RobotHead}}}
- {name: Left arm, at: [-2, 1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: School\RobotHand}}}
- {name: Right arm, at: [2, 1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: School\RobotHand}}}
- {name: Beacon, MWEInstantiateParticleSystem: {sprite: "emoji:💡"}}
- name: Box
  at: [4, 1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWSocket: {socketTag: {name: School\RobotPart}}
  MWCSchoolRobotParts: {parts: [{part: "/Battery#MWIdentifier", reactionSound: sounds/beep}], accepts: [battery, GEAR], mount: sounds/puzzle_fit}
- name: Claw
  use: toys/draggable
  at: [-5, -3.3]
  with: {id: 940, picture: "emoji:🦾", size: [0.6, 0.6], tags: [{socketTag: {name: School\RobotHand}}]}
  children:
    - {name: Pictures, MWEObjectAnimation: {objects: [./Open, ./Shut], frameSpeed: 0.1, loop: true}, children: [{name: Open}, {name: Shut, active: false}]}
    - {name: Sparks, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}
- name: Smiling head
  use: toys/draggable
  at: [-3, -3.3]
  with: {id: 941, picture: "emoji:🤖", size: [0.6, 0.6], tags: [{socketTag: {name: School\RobotHead}}]}
  children: [{name: Face, MWEObjectAnimation: {objects: [./A, ./B], frameSpeed: 0.1, loop: true}, children: [{name: A}, {name: B, active: false}]}]
- {name: Antenna head 171_others, use: toys/draggable, at: [-1, -3.3], with: {id: 942, picture: "emoji:📡", size: [0.6, 0.6], tags: [{socketTag: {name: School\RobotHead}}]}}
- {name: Battery, use: toys/draggable, at: [1, -3.3], with: {id: 943, picture: "emoji:🔋", size: [0.6, 0.6], tags: [{socketTag: {name: School\RobotPart}}]}}
- {name: Big gear, use: toys/draggable, at: [3, -3.3], with: {id: 944, picture: "emoji:⚙️", size: [0.6, 0.6], tags: [{socketTag: {name: School\RobotPart}}]}}
- {name: Spanner, use: toys/draggable, at: [5, -3.3], with: {id: 945, picture: "emoji:🔧", size: [0.6, 0.6], tags: [{socketTag: {name: School\RobotPart}}]}}
)");
    }
    void Put(const char* thing, const char* socket) {
        const Vec3 at = Named(socket).GetTransform().Position();
        Carry(Thing(thing).WorldPosition(), {at.x, at.y});
    }
    // Everything goes back to the claw's starting place, whatever its own was, so only one thing
    // at a time should be sent there.
    void Back(const char* thing) { Carry(Thing(thing).WorldPosition(), {-5, -3.3f}); }
    bool In(const char* thing, const char* socket) {
        return Thing(thing).CurrentSocketParent() == Ref<MWSocket>(&Component<MWSocket>(socket));
    }
};

TEST_F(RobotTest, AHandIsSetAsItsArmWantsItAndRestsWhenTakenOff) {
    Put("Claw", "Left arm");
    ASSERT_TRUE(In("Claw", "Left arm"));
    Engine::Transform& claw = Named("Claw").GetTransform();
    EXPECT_FLOAT_EQ(claw.LocalScale().x, -1);
    EXPECT_NEAR(claw.LocalEulerAngles().z, 30, 0.1f);
    EXPECT_NEAR(claw.LocalPosition().x, 0.2f, 0.01f);
    EXPECT_TRUE(Component<Extensions::MWEObjectAnimation>("Pictures").isPlaying);
    // The left arm's entry asks for the pictures only, so the sparks stay off.
    EXPECT_FALSE(Component<MWEInstantiateParticleSystem>("Sparks").isPlaying);
    Back("Claw");
    // Flip, turn and pictures all have to be undone on leaving, or the claw would carry the left
    // arm's setting over to the right one.
    EXPECT_FLOAT_EQ(claw.LocalScale().x, 1);
    EXPECT_NEAR(std::fabs(claw.LocalEulerAngles().z), 0, 0.1f);
    EXPECT_FALSE(Component<Extensions::MWEObjectAnimation>("Pictures").isPlaying);

    Put("Claw", "Right arm");
    ASSERT_TRUE(In("Claw", "Right arm"));
    EXPECT_FLOAT_EQ(claw.LocalScale().x, 1);
    EXPECT_TRUE(Component<MWEInstantiateParticleSystem>("Sparks").isPlaying);
    Back("Claw");
    EXPECT_FALSE(Component<MWEInstantiateParticleSystem>("Sparks").isPlaying);
}

TEST_F(RobotTest, AHeadComesAliveAndTheAntennaHeadLightsTheBeaconInstead) {
    Put("Smiling head", "Neck");
    ASSERT_TRUE(In("Smiling head", "Neck"));
    EXPECT_TRUE(Component<Extensions::MWEObjectAnimation>("Face").isPlaying);
    EXPECT_FALSE(Component<MWEInstantiateParticleSystem>("Beacon").isPlaying);
    Back("Smiling head");
    EXPECT_FALSE(Component<Extensions::MWEObjectAnimation>("Face").isPlaying);

    // This head has no animation of its own; the beacon, which the smiling head left dark, lights
    // for it and goes out when it is taken off.
    Put("Antenna head 171_others", "Neck");
    EXPECT_TRUE(Component<MWEInstantiateParticleSystem>("Beacon").isPlaying);
    Back("Antenna head 171_others");
    EXPECT_FALSE(Component<MWEInstantiateParticleSystem>("Beacon").isPlaying);
}

TEST_F(RobotTest, ThePartsBoxTakesPartsByNameAndPlaysTheirSoundWhileTheyStay) {
    auto& box = Component<MWCSchoolRobotParts>("Box");
    // The Spanner has the box's tag, but its name holds neither "battery" nor "gear", so it is
    // turned away.
    Put("Spanner", "Box");
    EXPECT_FALSE(In("Spanner", "Box"));
    // "Big gear" matches the accepted word "GEAR" by a part of its name. It has no entry in the
    // parts list, so it is held without a sound.
    Put("Big gear", "Box");
    EXPECT_TRUE(In("Big gear", "Box")) << "names are compared in upper case";
    EXPECT_FALSE(box.Sounding()) << "a part without a sound only clicks";
    Back("Big gear");
    Put("Battery", "Box");
    ASSERT_TRUE(In("Battery", "Box"));
    ASSERT_TRUE(box.Sounding());
    EXPECT_EQ(box.Sounding()->Name(), box.parts[0].reactionSound->Name());
    Back("Battery");
    EXPECT_FALSE(box.Sounding());
}

// --- The grow lamp at (0, 2) and its pot place below; the pot holds a seed hole.

class GrowLampTest : public ScienceRoomTest {
protected:
    // The hole is a child of the pot and travels with it, so its state can be read wherever the
    // pot stands. Its preview is made of two sprites, parent and child, which have to switch
    // together.
    void SetUp() override {
        Room(R"(
- name: Lamp
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1.2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSchoolPlantGrowing: {offIndicator: /Dark, lightray: /Ray, potSocket: "/Pot place#MWSocket"}
- {name: Dark}
- {name: Ray, active: false}
- {name: Pot place, at: [0, -1], layer: 8, BoxCollider2D: {size: [1.4, 1.4], isTrigger: true}, MWSocket: {socketTag: {name: School\Pot}}}
- name: Pot
  use: toys/draggable
  at: [-4, -3.3]
  with: {id: 950, picture: "emoji:🪴", size: [0.8, 0.8], tags: [{socketTag: {name: School\Pot}}]}
  children:
    - name: Hole
      at: [0, 0.7]
      layer: 8
      BoxCollider2D: {size: [0.6, 0.6], isTrigger: true}
      MWESeedHole: {plantPreview: ./Preview, clickable: ./Dig}
      children:
        - {name: Preview, active: false, SpriteRenderer: {}, children: [{name: Flower, SpriteRenderer: {}}]}
        - {name: Dig, layer: 8, BoxCollider2D: {size: [0.6, 0.6], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)");
    }
    // It takes seed through its own box and taps through its dig area: the two go together.
    bool Sowable() {
        const bool seed = Named("Hole").Get<Engine::BoxCollider2D>()->Enabled();
        EXPECT_EQ(Named("Dig").Get<Engine::BoxCollider2D>()->Enabled(), seed);
        return seed;
    }
    // Reads the switches of the two renderers and not whether their objects are active.
    bool Previewed() {
        return Component<Engine::SpriteRenderer>("Preview").Enabled() &&
               Component<Engine::SpriteRenderer>("Flower").Enabled();
    }
    void PutPot() { Carry(Thing("Pot").WorldPosition(), {0, -1}); }
    void TakePot() { Carry(Thing("Pot").WorldPosition(), {4, -3.3f}); }
};

TEST_F(GrowLampTest, OnlyAPotUnderTheLitLampCanBeSown) {
    PutPot();
    ASSERT_EQ(Component<MWSocket>("Pot place").Count(), 1);
    // The hole is first read after the pot has been on its place and off again, so the test says
    // nothing about a pot that was never put there.
    TakePot();
    EXPECT_FALSE(Sowable()) << "taken away under the dark lamp";
    EXPECT_FALSE(Previewed());
    PutPot();
    EXPECT_FALSE(Sowable()) << "under the dark lamp";
    // The pot is already in place when the lamp lights. Further down the pot comes back under a
    // lamp that is already lit, so both orders have to open the hole.
    Tap({0, 2});
    EXPECT_TRUE(Shown("Ray"));
    EXPECT_FALSE(Shown("Dark"));
    EXPECT_TRUE(Sowable());
    EXPECT_TRUE(Previewed());
    TakePot();
    EXPECT_FALSE(Sowable()) << "taken from under the lit lamp";
    PutPot();
    EXPECT_TRUE(Sowable()) << "put under the lit lamp";
    // The pot stays where it is, so putting out the lamp has to close the hole by itself.
    Tap({0, 2});
    EXPECT_FALSE(Shown("Ray"));
    EXPECT_TRUE(Shown("Dark"));
    EXPECT_FALSE(Sowable());
    EXPECT_FALSE(Previewed());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
