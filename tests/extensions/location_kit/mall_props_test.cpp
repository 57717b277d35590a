// The small props that many rooms share, under real taps and carried dolls: a prop's own sound, the entrance door
// and its sensor, a push button, a spawner that never runs dry, a thing that breaks, and sorting by height.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/location_kit/cyclic_spawner.hpp"
#include "extensions/location_kit/detect_character.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/location_kit/play_object_animation.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class MallProps : public LocationKitTest {
protected:
    // A tappable jukebox with its own tune.
    MWCMallSoundManager& Jukebox(const std::string& settings) {
        // The tune loops, so it does not end by itself: when a test finds it silent, something
        // stopped it. The volume of 0.6 is the start volume that unmuting has to bring back.
        Room(R"(
- name: Jukebox
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMallSoundManager: {sound: sounds/tap, handleClickable: true, loop: true, volume: 0.6, )" +
             settings + "}\n");
        return *Find("Jukebox").Get<MWCMallSoundManager>();
    }
    // A door of three frames; the first is shut.
    static std::string Door(float x) {
        // Two parts work on the door. MWEClickObjectAnimation steps through the three pictures at
        // 0.1 s each, and MWCMallPlayObjectAnimation decides when it runs and in which direction,
        // with 5 s as the delay before the door shuts by itself. The box sits 0.2 above the door's
        // origin.
        return R"(
- name: Door
  at: [)" + std::to_string(x) +
               R"(, 0]
  layer: 8
  BoxCollider2D: {size: [0.6, 0.6], offset: [0, 0.2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Ajar, ./Open], frameSpeed: 0.1}
  MWCMallPlayObjectAnimation: {anim: ., delay: 5}
  children:
    - {name: Shut, SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: Ajar, SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: Open, SpriteRenderer: {sprite: "emoji:🚪"}}
)";
    }
    // The door's position is read here: index 0 is shut, index 2 is open, and isPlaying is true
    // while it moves between them.
    MWEClickObjectAnimation& DoorFrames() { return *Find("Door").Get<MWEClickObjectAnimation>(); }
};

TEST_F(MallProps, TapsStartAndStopASoundUnlessItCanBeInterrupted) {
    MWCMallSoundManager& s = Jukebox("");
    Tap({0, 0});
    Frames(1);
    EXPECT_TRUE(s.IsPlaying());
    Tap({0, 0});
    Frames(1);
    EXPECT_FALSE(s.IsPlaying());
    Tap({0, 0});
    Frames(1);
    EXPECT_TRUE(s.IsPlaying());
    // Without this flag a Play on a sound that already plays is refused; with it the sound starts
    // over and Play reports success.
    s.interuptable = true;
    EXPECT_TRUE(s.Play(0)) << "an interruptible sound restarts";
    Frames(1);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(MallProps, PauseKeepsThePlaceAndUnmuteRestoresTheStartVolume) {
    MWCMallSoundManager& s = Jukebox("");
    s.Play(0);
    RunFor(0.2f);
    s.Pause();
    // Read once the sound is paused. The 0.3 s that follow would show in the time if it ran on;
    // the tolerance of 0.05 covers the one frame played after the pause ends.
    const float at = s.ac->Source()->Time();
    RunFor(0.3f);
    s.UnPause(true); // the follow-up play is refused: it plays
    Frames(1);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.ac->Source()->Time(), at, 0.05f);
    // The volume is moved away from its start value before muting, so that the two can be told
    // apart: unmuting gives 0.6, the value from the settings, and not the 0.3 in force just
    // before.
    s.ac->SetVolume(0.3f);
    s.Mute();
    EXPECT_EQ(s.ac->Volume(), 0);
    s.UnMute(false);
    EXPECT_FLOAT_EQ(s.ac->Volume(), 0.6f);
}

TEST_F(MallProps, APlayOrStopReplacesTheOnePending) {
    MWCMallSoundManager& s = Jukebox("");
    // There is one pending action at a time, and the later call wins. If both were kept, the stop
    // would come at 0.2 s and the play at 0.5 s, and the looping tune would be heard at 0.7 s.
    s.Play(0.5f);
    s.Stop(0.2f);
    RunFor(0.7f);
    EXPECT_FALSE(s.IsPlaying());
    s.Play(0.3f);
    RunFor(0.2f);
    EXPECT_FALSE(s.IsPlaying());
    RunFor(0.2f);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(MallProps, ASilentSoundDoesNothingAndSaysYes) {
    // No sound is set, so there is nothing to play, mute or resume. These calls must still get
    // through, and Play answers true although nothing is heard.
    auto& s = Make("Quiet").Add<MWCMallSoundManager>();
    Frames(1);
    EXPECT_TRUE(s.Play(0));
    s.Mute();
    s.UnPause(true);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(MallProps, TheDoorOpensOnlyWhenShutAndShutsOnlyWhenOpen) {
    Room(Door(0));
    MWCMallPlayObjectAnimation& door = *Find("Door").Get<MWCMallPlayObjectAnimation>();
    EXPECT_FALSE(door.PlayInverseAnimation(0.1f)) << "a shut door has nothing to shut";
    // The second call comes at 0.3 s and starts the wait of 0.5 s again, so the door is due at 0.8
    // s and not at 0.5 s. It is still at 0.7 s and moving at 0.9 s.
    EXPECT_TRUE(door.PlayAnimation(0.5f));
    RunFor(0.3f);
    EXPECT_TRUE(door.PlayAnimation(0.5f)) << "a second call waits anew";
    RunFor(0.4f);
    EXPECT_FALSE(DoorFrames().isPlaying);
    RunFor(0.2f);
    EXPECT_TRUE(DoorFrames().isPlaying);
    // Asked to shut while it still opens, it opens to the end and then runs back.
    EXPECT_TRUE(door.PlayInverseAnimation(0));
    RunFor(1);
    EXPECT_EQ(DoorFrames().index, 0);
    EXPECT_FALSE(DoorFrames().isPlaying);

    EXPECT_TRUE(door.PlayAnimation(0));
    RunFor(1);
    EXPECT_EQ(DoorFrames().index, 2) << "open";
    EXPECT_TRUE(door.PlayInverseAnimation(0.5f));
    EXPECT_FALSE(door.PlayAnimation(0.1f)) << "an open door does not open again, and its pending shut is cancelled";
    // Six seconds outlast both the 0.5 s of the cancelled shut and the door's own delay of 5 s, so
    // a door that is still open here has nothing left waiting to shut it.
    RunFor(6);
    EXPECT_EQ(DoorFrames().index, 2);
    EXPECT_FALSE(DoorFrames().isPlaying);
}

TEST_F(MallProps, ALoadShutsAnOpenDoorAfterItsOwnDelayAndLeavesAShutOneShut) {
    Room(Door(0));
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(6);
    EXPECT_EQ(DoorFrames().index, 0);
    EXPECT_FALSE(DoorFrames().isPlaying) << "a shut door stays shut";

    // The same load now finds the door open. The door waits the 5 s from its settings: nothing
    // moves by 4.9 s, and by 5.1 s it is on its way back.
    Find("Door").Get<MWCMallPlayObjectAnimation>()->PlayAnimation(0);
    RunFor(1);
    ASSERT_EQ(DoorFrames().index, 2);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(4.9f);
    EXPECT_FALSE(DoorFrames().isPlaying);
    RunFor(0.2f);
    EXPECT_TRUE(DoorFrames().isPlaying);
    RunFor(1);
    EXPECT_EQ(DoorFrames().index, 0);
}

TEST_F(MallProps, TheDoorwayOpensForTheFirstDollAndClosesAfterTheLast) {
    WakePoses();
    Room(Door(4) + R"(
- {name: Doorway, use: toys/socket, at: [4, 0], with: {id: 23201, tag: Default\CharSitArea, size: [3, 7]}}
- name: Sensor
  MWCMallDetectCharacter: {socket: {_target: /Doorway, _objectId: 23201}, anim: /Door}
- {name: Anna, use: characters/girl, at: [-6, -3.4]}
- {name: Ben, use: characters/boy, at: [-3, -3.4]}
)");
    auto& sensor = *Find("Sensor").Get<MWCMallDetectCharacter>();
    int detected = 0;
    sensor.OnCharacterDetected.Add(nullptr, [&](Ref<MWBehaviour>) { ++detected; });
    // The finger takes the doll one unit above its position. Ben is in the room too but is not
    // moved, so the sensor must list Anna alone.
    const Vec2 anna = Find("Anna").Get<MWECharacterController>()->WorldPosition() + Vec2{0, 1};
    Hold(anna, {4, -1.5f});
    MoveTo({4, -1.5f}, {4.5f, -1.5f}, 3); // moves over the doorway
    EXPECT_GT(detected, 0);
    // Detection may be raised more than once while a doll moves over the doorway, but the doll is
    // listed once. The door goes by this list: it opens when the first doll enters and shuts when
    // the list is empty again.
    ASSERT_EQ(sensor.characters.size(), 1u);
    RunFor(0.6f);
    EXPECT_TRUE(DoorFrames().isPlaying) << "the door opens half a second after the first doll";
    // The doll is carried out with the finger still down; the list has to be empty before she is
    // let go.
    MoveTo({4.5f, -1.5f}, {-6, 2});
    EXPECT_TRUE(sensor.characters.empty());
    Release({-6, 2});
    RunFor(1);
    EXPECT_EQ(DoorFrames().index, 0) << "shut half a second after the last doll has gone";
    EXPECT_FALSE(DoorFrames().isPlaying);
    // A tap on the shut door opens it at once, and the door shuts by itself once its delay has passed.
    Tap({4, 0.2f});
    RunFor(0.5f);
    EXPECT_EQ(DoorFrames().index, 2);
    RunFor(5);
    EXPECT_EQ(DoorFrames().index, 0);
}

TEST_F(MallProps, AButtonShowsEachFrameForItsDelayAndRocksThereAndBack) {
    Room(R"(
- name: Button
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {}
  MWCMallButton: {sprites: ["emoji:🔴", "emoji:🟠", "emoji:🟡"], spriteRenderer: ., delay: 0.2, angle: 10}
)");
    auto& picture = *Find("Button").Get<Engine::SpriteRenderer>();
    auto& box = *Find("Button").Get<Engine::BoxCollider2D>();
    auto frame = [&] { return picture.GetSprite()->Name(); };
    // The renderer is given no sprite in the room's text, so the picture at rest is one the button
    // has set. The names are compared with each other and not with fixed ones.
    const std::string rest = frame();
    TouchScript::Down(1, Pixel({0, 0}));
    Frames(1);
    EXPECT_NE(frame(), rest);
    // The touch box is off while the frames run, so a second press cannot start them again
    // halfway. At 0.2 s each, the second picture shows after 0.25 s, and by 0.45 s the button is
    // back at rest with its box on.
    EXPECT_FALSE(box.Enabled());
    const std::string first = frame();
    RunFor(0.25f);
    EXPECT_NE(frame(), first);
    EXPECT_NE(frame(), rest);
    RunFor(0.2f);
    EXPECT_EQ(frame(), rest);
    EXPECT_TRUE(box.Enabled()) << "the frames ended first";
    TouchScript::Up(1, Pixel({0, 0}));
    Frames(1);
    // Euler angles may come back as 0 to 360. The remainder brings them to the range from -180 to
    // 180, so a turn of 355 reads as -5 and can be compared with values near zero.
    auto turn = [&] { return std::remainder(Find("Button").GetTransform().EulerAngles().z, 360.f); };
    // Letting go starts the rocking. One frame later the button is already turned about half of
    // its angle of 10, after roughly half a second it reaches the full angle, and a second later
    // it is level again.
    EXPECT_NEAR(turn(), 10 * 0.5f, 1.5f);
    RunFor(0.55f);
    EXPECT_NEAR(turn(), 10, 1);
    RunFor(1.05f);
    EXPECT_NEAR(turn(), 0, 0.01f);
}

TEST_F(MallProps, ACyclicSpawnerTakesBackItsOldestThingWhenItRunsDry) {
    WakePool();
    Room(R"(
- name: Box
  use: toys/spawner
  at: [-3, 0]
  MWCMallCyclicSpawner: {}
  children:
    - name: Pool
      children:
        - {name: Ball, use: toys/draggable, with: {id: 23211, tags: [{socketTag: {name: Toys\Box}}], picture: "emoji:⚽"}}
        - {name: Duck, use: toys/draggable, with: {id: 23212, tags: [{socketTag: {name: Toys\Box}}], picture: "emoji:🦆"}}
)");
    auto& cyclic = *Find("Box").Get<MWCMallCyclicSpawner>();
    auto takeOne = [&](Vec2 to) {
        Hold({-3, 0}, to);
        Release(to);
    };
    // With two things in the pool, the second one out leaves it empty. The spawner then sends the
    // oldest home, so there is something to give next time, and the list shrinks from two to one.
    takeOne({0, 0});
    takeOne({3, 0});
    ASSERT_EQ(cyclic.items.size(), 1u) << "the last one out sent the first one home";
    // A copy of the reference, because the list changes with the next thing taken. The third one
    // out empties the pool again, and this time it is this second thing that goes home.
    const Ref<Core::MWDraggableObject> second = cyclic.items[0];
    takeOne({5, 0});
    ASSERT_EQ(cyclic.items.size(), 1u);
    EXPECT_NE(cyclic.items[0], second);
    EXPECT_FALSE(second->Owner().ActiveInHierarchy());
    cyclic.items[0]->DestroyMe();
    Frames(2);
    EXPECT_TRUE(cyclic.items.empty()) << "a thing sent home another way leaves the list";
}

TEST_F(MallProps, ACyclicSpawnerOfOneThingGivesItWithNothingToTakeBack) {
    WakePool();
    Room(R"(
- name: Box
  use: toys/spawner
  at: [-3, 0]
  MWCMallCyclicSpawner: {}
  children:
    - name: Pool
      children:
        - {name: Ball, use: toys/draggable, with: {id: 23213, tags: [{socketTag: {name: Toys\Box}}], picture: "emoji:⚽"}}
)");
    auto& cyclic = *Find("Box").Get<MWCMallCyclicSpawner>();
    // The pool is empty after the first thing, yet the oldest thing out is the one just taken. It
    // must not be called back out of the player's hand: it stays in the list and in the room.
    Hold({-3, 0}, {0, 0});
    Release({0, 0});
    ASSERT_EQ(cyclic.items.size(), 1u);
    EXPECT_TRUE(cyclic.items[0]->Owner().ActiveInHierarchy());
}

TEST_F(MallProps, ThreeTapsBreakAThingAndItMendsAfterFifteenSeconds) {
    Room(R"(
- name: Vase
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCMallBreak: {breakThis: ./Picture, clickSound: sounds/tap, psSound: sounds/pop}
  children:
    - name: Picture
      BoxCollider2D: {size: [0.8, 0.8]}
      SpriteRenderer: {sprite: "emoji:🏺"}
      children: [{name: Flower, SpriteRenderer: {sprite: "emoji:🌷"}}]
)");
    auto& picture = *Find("Vase/Picture").Get<Engine::SpriteRenderer>();
    auto& flower = *Find("Vase/Picture/Flower").Get<Engine::SpriteRenderer>();
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_TRUE(picture.Enabled());
    // The third tap breaks the vase. What goes is the picture named in breakThis, with the
    // pictures below it and its own collider; the vase's touch box is a separate one on the
    // parent.
    Tap({0, 0});
    EXPECT_FALSE(picture.Enabled());
    EXPECT_FALSE(flower.Enabled());
    EXPECT_FALSE(Find("Vase/Picture").Get<Engine::BoxCollider2D>()->Enabled());
    // A tap on the broken vase. It must neither put off the mending, due 15 s after the break, nor
    // count towards the next one: with the two taps at the end it would make three and break the
    // vase again.
    Tap({0, 0});
    RunFor(14.5f);
    EXPECT_FALSE(picture.Enabled());
    RunFor(0.6f);
    EXPECT_TRUE(picture.Enabled());
    EXPECT_TRUE(flower.Enabled());
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_TRUE(picture.Enabled()) << "it counts from zero again";
}

TEST_F(MallProps, AThingCarriedLowerIsDrawnInFront) {
    Room(R"(
- {name: Kite, use: toys/draggable, at: [0, 2], with: {id: 23221, picture: "emoji:🪁"}, MWCMallUpdateOrder: {}}
- {name: Sign, at: [4, 2], SpriteRenderer: {sprite: "emoji:🪧"}, MWCMallUpdateOrder: {}}
)");
    // The kite is sorted through its sorting group, the sign through its sprite renderer, as it
    // has no group. In both a lower place has to give a higher order, which is drawn later and so
    // in front.
    auto& kite = *Find("Kite").Get<Engine::SortingGroup>();
    const int high = kite.SortingOrder();
    Hold({0, 2}, {0, -2});
    EXPECT_GT(kite.SortingOrder(), high);
    Release({0, -2});
    const int before = Find("Sign").Get<Engine::SpriteRenderer>()->SortingOrder();
    // The sign is moved by code and not by a finger, so its order has to follow the height itself,
    // within a frame, and not depend on a drag.
    Find("Sign").GetTransform().SetPosition({4, -2, 0});
    Frames(1);
    EXPECT_GT(Find("Sign").Get<Engine::SpriteRenderer>()->SortingOrder(), before);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
