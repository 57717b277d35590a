// The second floor's props: the drum kit with a doll on its stool, the record shelf that places its first records by
// name, the stand that leans what it is given, the guitar wall's hooks and parts, and the light wall's run.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/location_kit/prop_sound.hpp"
#include "locations/mall/mall_fixture.hpp"
#include "locations/mall/second_floor/drums.hpp"
#include "locations/mall/second_floor/guitar_wall.hpp"
#include "locations/mall/second_floor/light_wall.hpp"
#include "locations/mall/second_floor/record_shelf.hpp"
#include "locations/mall/second_floor/tilted_stand.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The kit finds the stool by object id 1001, and only the right stick is given an offset. The
// rattle has the tags of both a right hand and the stool: one test puts it in the girl's hand,
// another seats it in her place.
constexpr const char* DrumKit = R"(
- name: Kit
  at: [2, -2]
  MWCMallDrums:
    socket: {_target: /Stool, _objectId: 1001, _typeId: "Game:Mirrowen.Core.MWSocket"}
    soundManager: ./Sound
    ps: ./Notes
    leftStick: ./Left stick
    rightStick: ./Right stick
    rightStickPosition: [0.3, 0.2, 0]
  children:
    - {name: Sound, MWCMallSoundManager: {sound: sounds/drum_loop, loop: true, is3D: false}}
    - {name: Notes, MWEInstantiateParticleSystem: {sprite: "emoji:🎵"}}
    - {name: Left stick, SpriteRenderer: {sprite: "emoji:🥢"}}
    - {name: Right stick, SpriteRenderer: {sprite: "emoji:🥢"}}
- {name: Stool, use: toys/socket, at: [0, -2], with: {id: 1001, tag: Default\CharSitArea, size: [1.4, 1.2]}}
- {name: Girl, use: characters/girl, at: [-4, -3.4], MWIdentifier: {ID: 1002}}
- {name: Rattle, use: toys/draggable, at: [4, -3], with: {id: 1003, picture: "emoji:🪇", size: [0.6, 0.6], tags: [{socketTag: {name: Default\CharRightHand}}, {socketTag: {name: Default\CharSitArea}}]}}
)";

// Each test starts from the same room, with the girl standing away from an empty stool and the
// rattle lying loose.
class DrumsTest : public MallTest {
protected:
    // The two frames after the room is made let the kit start, so that the tests find it already
    // at rest with its sticks hidden.
    void SetUp() override {
        WakePoses();
        Room(DrumKit);
        Frames(2);
    }
    // True only when the sound and the notes both run, and false as soon as one of them is off.
    // That is why the stop is checked on each of the two by itself once the girl has left.
    bool Playing() {
        return Component<Extensions::MWCMallSoundManager>("Sound").IsPlaying() &&
               Component<Extensions::MWEInstantiateParticleSystem>("Notes").isPlaying;
    }
    Extensions::MWECharacterController& Girl() { return Component<Extensions::MWECharacterController>("Girl"); }
    // World position, so that sticks and hands can be compared whatever their parents are.
    Vec3 At(const char* path) { return Named(path).GetTransform().Position(); }
};

TEST_F(DrumsTest, ADollOnTheStoolDropsWhatSheHoldsAndDrumsWithTheSticksInHerHands) {
    // The room's text leaves the sticks active, so it is the kit that has hidden them by now.
    EXPECT_FALSE(Named("Left stick").ActiveSelf());
    EXPECT_FALSE(Playing());
    // She must hold the rattle before she sits, or the check that she lets go of it would prove
    // nothing.
    ASSERT_TRUE(Girl().socketData.rightHand->Receive(Thing("Rattle"), false, true));
    Frames(1);
    ASSERT_TRUE(Component<MWSocket>("Stool").Receive(Thing("Girl"), false, true));
    Frames(2);
    EXPECT_TRUE(Named("Left stick").ActiveSelf());
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(Girl().socketData.rightHand->Contains(Thing("Rattle"))) << "she lets go of it";
    // The hands are read after she has been seated and two frames have run, as sitting can move
    // them; the sticks are measured against where the hands are now.
    const Vec3 left = Girl().socketData.leftHand->GetTransform().Position();
    const Vec3 right = Girl().socketData.rightHand->GetTransform().Position();
    // The room gives rightStickPosition as (0.3, 0.2, 0), so the right stick lies 0.3 to the right
    // of the right hand.
    EXPECT_NEAR(At("Right stick").x, right.x + 0.3f, 1e-3);
    EXPECT_NEAR(At("Left stick").x, left.x - 0.3f, 1e-3) << "the right stick's offset, mirrored";
    // Only x changes sign for the left hand: (0.3, 0.2) becomes (-0.3, 0.2).
    EXPECT_NEAR(At("Left stick").y, left.y + 0.2f, 1e-3);
    // What is switched off is the collider on each hand's socket; the sockets themselves stay.
    for (const Ref<MWSocket>& hand : {Girl().socketData.leftHand, Girl().socketData.rightHand})
        EXPECT_FALSE(hand->Get<Engine::Collider2D>()->Enabled()) << "her hands are busy";

    ASSERT_TRUE(Component<MWSocket>("Stool").Remove(Thing("Girl")));
    Frames(2);
    EXPECT_FALSE(Named("Right stick").ActiveSelf());
    // Sound and notes are asked separately, because Playing would already be false with just one
    // of them stopped.
    EXPECT_FALSE(Component<Extensions::MWCMallSoundManager>("Sound").IsPlaying());
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Notes").isPlaying);
    for (const Ref<MWSocket>& hand : {Girl().socketData.leftHand, Girl().socketData.rightHand})
        EXPECT_TRUE(hand->Get<Engine::Collider2D>()->Enabled()) << "her hands can hold things again";
}

TEST_F(DrumsTest, ALoadWithADollOnTheStoolStartsTheDrumsAgain) {
    ASSERT_TRUE(Component<MWSocket>("Stool").Receive(Thing("Girl"), false, true));
    Frames(2);
    // The girl stays seated while the kit is silenced, so no new reception follows. Only the
    // Loaded moment below can start the drums again.
    Component<MWCMallDrums>("Kit").SetDrums(false); // as a restart finds the kit
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Frames(1);
    EXPECT_TRUE(Component<Extensions::MWCMallSoundManager>("Sound").IsPlaying());
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Notes").isPlaying);
    EXPECT_TRUE(Named("Left stick").ActiveSelf());
}

TEST_F(DrumsTest, AThingOnTheStoolThatIsNoDollLeavesTheKitQuiet) {
    // The rattle's sitting tag gets it onto the stool, and the assertion makes sure of it. The
    // quiet that follows is thus the kit's own answer to a thing that is no doll, not the result
    // of an empty stool.
    ASSERT_TRUE(Component<MWSocket>("Stool").Receive(Thing("Rattle"), false, true));
    Frames(2);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(Named("Left stick").ActiveSelf());
}

// Three records have a listed place and the odd one has none. The capacity of 4 leaves room for
// all, so no record is turned away for lack of space.
constexpr const char* Shelf = R"(
- name: Shelf
  use: toys/socket
  at: [0, 0]
  with: {id: 1010, tag: Mall\Record, size: [4, 1], capacity: 4}
  MWSocket: {MoveToAnimation: false, GoToAnchorX: false, GoToAnchorY: false}
  MWCMallFirstReceive:
    socket: .
    items: [{name: Blue record, localPosition: [-1.5, 0.1]}, {name: Pink record, localPosition: [1.5, 0.1]}, {name: Gold record, localPosition: [0.5, 0.1]}]
- {name: Blue record, use: toys/draggable, at: [-4, -3], with: {id: 1011, picture: "emoji:💿", size: [0.6, 0.6], tags: [{socketTag: {name: Mall\Record}}]}}
- {name: Pink record, use: toys/draggable, at: [-2, -3], with: {id: 1012, picture: "emoji:📀", size: [0.6, 0.6], tags: [{socketTag: {name: Mall\Record}}]}}
- {name: Gold record, use: toys/draggable, at: [0, -3], with: {id: 1013, picture: "emoji:📀", size: [0.6, 0.6], tags: [{socketTag: {name: Mall\Record}}]}}
- {name: Odd record, use: toys/draggable, at: [2, -3], with: {id: 1014, picture: "emoji:💿", size: [0.6, 0.6], tags: [{socketTag: {name: Mall\Record}}]}}
)";

// Also the fixture of the stand, guitar wall and light wall tests below, which use neither of its
// helpers.
class RecordShelfTest : public MallTest {
protected:
    // Position relative to the parent, which is how the shelf's items list its places; depth is
    // dropped.
    Vec2 Local(const char* name) {
        const Vec3 p = Named(name).GetTransform().LocalPosition();
        return {p.x, p.y};
    }
    // Asserts that the shelf took the record, then runs two frames so that its final place can be
    // read.
    void PutUp(const char* name) {
        ASSERT_TRUE(Component<MWSocket>("Shelf").Receive(Thing(name), false, true));
        Frames(2);
    }
};

// The shelf listens only from the first load on, then lays out its first two receptions by name: a name it does not
// list goes to the middle, and from the third on the socket places them.
TEST_F(RecordShelfTest, TheFirstTwoRecordsAfterALoadStandInTheirNamedPlaces) {
    Room(Shelf);
    Frames(2);
    // The count starts at 2, as the next test shows, and the three receptions below fit it only if
    // the second load adds nothing.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded); // heard once however many loads
    PutUp("Pink record");
    // Compared exactly: the listed place is set as it is written, not approached.
    EXPECT_EQ(Local("Pink record"), Vec2(1.5f, 0.1f));
    PutUp("Odd record");
    EXPECT_EQ(Local("Odd record"), Vec2(0, 0)) << "the second, with no place of its name";
    // Gold has a listed place at (0.5, 0.1), so missing it shows that the count of receptions ends
    // the layout, whether or not the name is known.
    PutUp("Gold record");
    EXPECT_NE(Local("Gold record"), Vec2(0.5f, 0.1f)) << "the third goes where the shelf puts it";
    // The third reception does not take the count below zero.
    EXPECT_EQ(Component<MWCMallFirstReceive>("Shelf").receivesToDestroy, 0);
}

TEST_F(RecordShelfTest, ARecordGivenBeforeTheFirstLoadIsLeftWhereTheShelfPutsIt) {
    Room(Shelf);
    Frames(2);
    // No Loaded moment has been raised in this test, so the shelf is not listening yet, although
    // the blue record has a place in its list.
    PutUp("Blue record");
    EXPECT_NE(Local("Blue record"), Vec2(-1.5f, 0.1f));
    // A reception that was not heard uses up neither of the two turns.
    EXPECT_EQ(Component<MWCMallFirstReceive>("Shelf").receivesToDestroy, 2);
}

TEST_F(RecordShelfTest, TheStandLeansWhatItIsGivenAlsoAfterALoad) {
    Room(R"(
- {name: Stand, use: toys/socket, at: [0, 0], with: {id: 1020, tag: Mall\Record, size: [1.2, 1]}, MWCMallReceivedRotation: {rotation: 20}}
- {name: Blue record, use: toys/draggable, at: [-4, -3], with: {id: 1021, picture: "emoji:💿", size: [0.6, 0.6], tags: [{socketTag: {name: Mall\Record}}]}}
)");
    Frames(2);
    ASSERT_TRUE(Component<MWSocket>("Stand").Receive(Thing("Blue record"), false, true));
    Frames(2);
    Engine::Transform& record = Named("Blue record").GetTransform();
    EXPECT_NEAR(record.LocalEulerAngles().z, 20, 1e-3);
    // The record stays in the socket while it is set upright, so no reception can lean it again;
    // the 20 degrees must come from the load.
    record.SetLocalEulerAngles({0, 0, 0}); // as a save brings it back upright
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Frames(2);
    EXPECT_NEAR(record.LocalEulerAngles().z, 20, 1e-3);
}

// The strap's offset and rotation in the wall's list repeat its own place on the guitar, (0.25,
// 0.2) turned by -30 degrees; that is where it returns when the guitar comes down. The peg has a
// turn of its own, 15 degrees. The maracas have the wall's tag but no entry in its list.
constexpr const char* GuitarWall = R"(
- name: Wall
  use: toys/socket
  at: [0, 1]
  with: {id: 1030, tag: Mall\GuitarWall, size: [3, 2], capacity: 2}
  MWCMallSocketPositions:
    items:
      - name: Guitar
        position: ./Guitar hook
        childs: [{name: Strap, position: ./Guitar hook/Peg, offset: [0.25, 0.2], rotation: [0, 0, -30]}]
  children:
    - name: Guitar hook
      at: [-0.6, 0]
      children: [{name: Peg, at: [0.1, 0.6], rotation: [0, 0, 15]}]
- name: Guitar
  use: toys/draggable
  at: [-3, -3]
  with: {id: 1031, picture: "emoji:🎸", size: [1, 1], tags: [{socketTag: {name: Mall\GuitarWall}}]}
  children:
    - name: Sprites
      children: [{name: Strap, at: [0.25, 0.2], rotation: [0, 0, -30], SpriteRenderer: {sprite: "emoji:🎀"}}]
- {name: Maracas, use: toys/draggable, at: [3, -3], with: {id: 1032, picture: "emoji:🪇", size: [0.8, 0.8], tags: [{socketTag: {name: Mall\GuitarWall}}]}}
)";

TEST_F(RecordShelfTest, TheGuitarHangsOnItsHookWithItsStrapOnThePegAndTakenDownGetsItBack) {
    Room(GuitarWall);
    Frames(2);
    auto& wall = Component<MWSocket>("Wall");
    ASSERT_TRUE(wall.Receive(Thing("Guitar"), false, true));
    Frames(2);
    Engine::Transform& guitar = Named("Guitar").GetTransform();
    // The guitar becomes a child of the hook, not of the wall, and sits at the hook's origin.
    EXPECT_EQ(guitar.Parent(), &Named("Guitar hook").GetTransform());
    EXPECT_NEAR(guitar.LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(guitar.LocalPosition().y, 0, 1e-4);
    Engine::Transform& strap = Named("Strap").GetTransform();
    const Vec3 peg = Named("Peg").GetTransform().Position();
    // Compared in world space, as the test does not settle whose child the strap is while it
    // hangs.
    EXPECT_NEAR(strap.Position().x, peg.x, 1e-4);
    EXPECT_NEAR(strap.Position().y, peg.y, 1e-4);
    // The peg's 15 degrees, in place of the strap's own -30.
    EXPECT_NEAR(strap.LocalEulerAngles().z, 15, 1e-2);

    ASSERT_TRUE(wall.Remove(Thing("Guitar")));
    Frames(1);
    EXPECT_NEAR(strap.LocalPosition().x, 0.25f, 1e-4);
    EXPECT_NEAR(strap.LocalPosition().y, 0.2f, 1e-4);
    // Angles are read back from 0 to 360, so -30 comes out as 330.
    EXPECT_NEAR(strap.EulerAngles().z, 330, 1e-2);

    // The wall is empty again and holds two, so the maracas are not short of room. Receive accepts
    // them, and they are let go within the next two frames for want of a hook.
    ASSERT_TRUE(wall.Receive(Thing("Maracas"), false, true));
    Frames(2);
    EXPECT_FALSE(wall.Contains(Thing("Maracas"))) << "no hook for it: it drops off";
}

// One column of three lights and one of a single light, since the two behave differently. The run
// lasts 10 s and moves on every 0.1 s.
constexpr const char* LightWall = R"(
- name: Lights
  layer: 8
  BoxCollider2D: {size: [3, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMallWaveEffect:
    duration: 10
    delay: 0.1
    columns: [{rows: [./A1, ./A2, ./A3]}, {rows: [./B1]}]
  children:
    - {name: A1, at: [-1, -1], SpriteRenderer: {sprite: "emoji:🟢"}}
    - {name: A2, at: [-1, 0], SpriteRenderer: {sprite: "emoji:🟡"}}
    - {name: A3, at: [-1, 1], SpriteRenderer: {sprite: "emoji:🔴"}}
    - {name: B1, at: [1, -1], SpriteRenderer: {sprite: "emoji:🟢"}}
)";

TEST_F(RecordShelfTest, TheLightWallFlickersForTenSecondsAndThenEveryLightIsOn) {
    Room(LightWall);
    Frames(2);
    auto& wall = Component<MWCMallWaveEffect>("Lights");
    // Has to come before the tap that starts the run, which uses the draws in order. The first 0.9
    // puts out A2, the second A3, and 0.2 lights A3 again: a high draw is off, a low one on.
    Engine::ScriptDraws({0.9f, 0.9f, 0.2f}); // off at 1, off at 2, on at 2
    Tap({0, 0});
    EXPECT_TRUE(wall.isPlaying);
    // Long enough for the first two draws and too short for the third, so A2 and A3 are both dark.
    RunFor(0.2f);
    EXPECT_FALSE(Named("A2").ActiveSelf());
    EXPECT_FALSE(Named("A3").ActiveSelf());
    RunFor(0.1f);
    EXPECT_TRUE(Named("A3").ActiveSelf());
    EXPECT_TRUE(Named("B1").ActiveSelf()) << "a column of one light only shows it";
    Tap({0, 0}); // heard by nobody during the run
    // Counted from the second tap. Had that tap started a new run of 10 s, it would still have 0.2
    // s to go here and isPlaying would be true.
    RunFor(9.8f);
    EXPECT_FALSE(wall.isPlaying);
    // Whatever the later draws left dark, the end of the run lights the whole wall.
    for (const char* light : {"A1", "A2", "A3", "B1"})
        EXPECT_TRUE(Named(light).ActiveSelf()) << light;
}

// A run is not kept: a restart finds the wall at rest, every light on, and a tap starts a new run. Was: a save made
// during a run brought the wall back running with no end to come, dark lights and deaf to taps.
TEST_F(RecordShelfTest, ARestartMidRunFindsTheWallAtRestAndReadyForATap) {
    // The text describes a wall caught in the middle of a run: isPlaying is true and A2 is dark.
    // Both have to be undone when the room starts, without a tap.
    Room(R"(
- name: Lights
  layer: 8
  BoxCollider2D: {size: [3, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMallWaveEffect: {columns: [{rows: [./A1, ./A2]}], isPlaying: true}
  children:
    - {name: A1, at: [-1, -1], SpriteRenderer: {sprite: "emoji:🟢"}}
    - {name: A2, at: [-1, 0], active: false, SpriteRenderer: {sprite: "emoji:🟡"}}
)");
    Frames(2);
    auto& wall = Component<MWCMallWaveEffect>("Lights");
    EXPECT_FALSE(wall.isPlaying);
    EXPECT_TRUE(Named("A2").ActiveSelf());
    // A wall that still believed itself running would be deaf to this tap, so the check on
    // isPlaying above comes first.
    Tap({0, 0});
    EXPECT_TRUE(wall.isPlaying);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
