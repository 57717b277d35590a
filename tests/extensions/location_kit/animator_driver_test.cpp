// Animated props driven by real taps and drops: one-shot and looping props on a button, a slot that runs a ride
// while something sits in it, the room rule, shared marks, the jump, and the index operations that clips call.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/location_kit/animated_prop.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// A prop whose action state lasts 1 s and whose rest state lasts 0.5 s, a button that starts it, a slot that can,
// and a hum.
std::string Prop(const std::string& driver) {
    // The driver text is pasted into the open MWCMallAnim mapping right after its sounds entry,
    // and the closing brace is added here. So a caller passes bare settings such as "activator:
    // /Button, loop: false" with no brace of its own, and may append whole objects after the
    // returned text, since it ends on a new line.
    return R"(
- name: Button
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
- {name: Slot, use: toys/socket, at: [3, 0], with: {id: 23101, tag: Ride\Seat, size: [2, 2]}}
- {name: Rider, use: toys/draggable, at: [0, -3], with: {id: 23102, tags: [{socketTag: {name: Ride\Seat}}], picture: "emoji:🧸"}}
- name: Hum
  MWCMallSoundManager: {sound: sounds/tap, loop: true}
- name: Ride
  at: [0, 2]
  Animator:
    controller:
      defaultState: Default
      states:
        - {name: Default, clip: {name: Default, length: 0.5}}
        - {name: Interactive, clip: {name: Interactive, length: 1}}
        - {name: Spin, clip: {name: Spin, length: 2}}
  MWCMallAnim: {anim: ., sounds: [/Hum], )" +
           driver + "}\n";
}

// Helpers that look their object up by name at every call. Tests that build the room several times
// in one body can go on using them, while a reference kept from an earlier pass would point at a
// destroyed Ride.
class AnimatorDriver : public LocationKitTest {
protected:
    MWCMallAnim& Driver() { return *Find("Ride").Get<MWCMallAnim>(); }
    std::string State() { return Find("Ride").Get<Engine::Animator>()->StateName(); }
    bool Humming() { return Find("Hum").Get<MWCMallSoundManager>()->IsPlaying(); }
};

TEST_F(AnimatorDriver, ANewDriverRestsInLoopModeWithItsSpeedNotYetTaken) {
    // The driver is added in code with no settings, so the values below are its defaults. NoSpeed
    // marks a speed that has not been read from an animator yet; in a built room it has been
    // replaced by the animator's own speed, as the next test checks.
    auto& d = Make("Prop").Add<MWCMallAnim>();
    EXPECT_EQ(d.interactiveState, "Interactive");
    EXPECT_EQ(d.defaultState, "Default");
    EXPECT_TRUE(d.loop);
    EXPECT_TRUE(d.isActive());
    EXPECT_EQ(d.defaultAnimatorSpeed(), MWCMallAnim::NoSpeed);
    EXPECT_EQ(d.GetAnimatorSpeed(), MWCMallAnim::NoSpeed);
    EXPECT_EQ(d.GetCurrentStateLength(), 0);
}

TEST_F(AnimatorDriver, OneShotTapsWaitForTheStateThatPlays) {
    Room(Prop("activator: /Button, loop: false, disableOnInteractive: true"));
    MWCMallAnim& d = Driver();
    EXPECT_EQ(d.defaultAnimatorSpeed(), 1);
    // The rest state is started on purpose so that its 0.5 s count from a known moment. Waiting
    // 0.6 s outlasts it, and the tap that follows is accepted.
    d.PlayDefaultState();
    RunFor(0.6f);
    Tap({-3, 0});
    EXPECT_EQ(State(), "Interactive");
    EXPECT_TRUE(d.isActive());
    Tap({-3, 0}); // the action still plays
    EXPECT_EQ(State(), "Interactive");
    // The action lasts 1 s, so after 1.1 s the next tap is heard again. It leads back to rest and
    // clears the active mark, and that rest state in turn refuses taps for its own 0.5 s.
    RunFor(1.1f);
    Tap({-3, 0});
    EXPECT_EQ(State(), "Default");
    EXPECT_FALSE(d.isActive());
    Tap({-3, 0}); // the rest state still plays
    EXPECT_EQ(State(), "Default");
    RunFor(0.6f);
    Tap({-3, 0});
    EXPECT_EQ(State(), "Interactive");
}

TEST_F(AnimatorDriver, LoopTapsWithPauseAlternatePauseAndPlay) {
    Room(Prop("activator: /Button, activatorEffect: Pause"));
    MWCMallAnim& d = Driver();
    Engine::Animator& a = *Find("Ride").Get<Engine::Animator>();
    // The ride is started first so that the first tap has something to pause. Pausing sets the
    // animator's speed to 0 and leaves its state alone, so after the second tap it is still in
    // Interactive, at the speed of 1 it had before.
    d.PlayInteractiveState();
    Tap({-3, 0});
    EXPECT_TRUE(d.isPaused());
    EXPECT_EQ(a.Speed(), 0);
    EXPECT_FALSE(d.isActive());
    Tap({-3, 0});
    EXPECT_FALSE(d.isPaused());
    EXPECT_EQ(a.Speed(), 1);
    EXPECT_TRUE(d.isActive());
    EXPECT_EQ(State(), "Interactive");
}

TEST_F(AnimatorDriver, LeavingTheRoomRestsTheLoopButKeepsItRunning) {
    // Both actions take the same trip from Hall to Kitchen and back. Stop puts the animator to
    // rest while away and DoNothing lets it run on, but the active mark stays set either way. That
    // mark tells a ride that rests because of the room from one that was switched off, and on
    // return the ride is in Interactive again.
    for (const char* action : {"Stop", "DoNothing"}) {
        SCOPED_TRACE(action);
        Room(Prop(std::string("activator: /Button, room: {RoomName: Hall}, inOtherRoomAction: ") + action));
        MWCMallAnim& d = Driver();
        d.PlayInteractiveState();
        camera->GoToRoom("Kitchen", 0.5f, 0);
        Frames(2);
        const bool stops = std::string(action) == "Stop";
        EXPECT_EQ(State(), stops ? "Default" : "Interactive");
        EXPECT_TRUE(d.isActive());
        camera->GoToRoom("Hall", 0.5f, 0);
        Frames(2);
        EXPECT_EQ(State(), "Interactive");
        // The next pass builds another Ride, and the helpers find it by name, so this one has to
        // be gone before then.
        Engine::DestroyImmediate(Find("Ride"));
    }
}

TEST_F(AnimatorDriver, ASlotRunsTheRideWhileSomethingSitsInIt) {
    // What taking the rider out of the slot does to the ride: the setting under test, the animator
    // state expected afterwards, and whether the driver counts as paused.
    struct Case {
        const char* effect;
        const char* stateAfter;
        bool pausedAfter;
    };
    // Stop sends the ride to Default. Pause and DoNothing both leave it in Interactive, so the
    // state alone cannot tell them apart; the paused flag does.
    for (const Case& c : {Case{"Stop", "Default", false}, Case{"Pause", "Interactive", true},
                          Case{"DoNothing", "Interactive", false}}) {
        SCOPED_TRACE(c.effect);
        Room(Prop(std::string("activator: /Slot, loop: false, onPlay: {playSounds: true}, activatorEffect: ") +
                  c.effect));
        MWCMallAnim& d = Driver();
        // Taken before the rider is carried about. The reference still means the same object at
        // the end of the pass, whatever parent the drops have given it.
        Engine::SceneObject& rider = Find("Rider");
        EXPECT_FALSE(d.isActive()) << "an empty slot starts at rest";
        Carry({0, -3}, {3, 0});
        ASSERT_TRUE(Find("Slot").Get<Core::MWSocket>()->Count() == 1);
        if (std::string(c.effect) != "Pause") {
            EXPECT_EQ(State(), "Interactive");
            EXPECT_TRUE(Humming());
        }
        Carry({3, 0}, {0, -3});
        EXPECT_EQ(State(), c.stateAfter);
        EXPECT_EQ(d.isPaused(), c.pausedAfter);
        // The hum gets one frame to fall silent. It has to stop in all three cases, even under
        // DoNothing, where the animator stays in the action state.
        Frames(1);
        EXPECT_FALSE(Humming());
        Engine::DestroyImmediate(rider);
        for (const char* o : {"Button", "Slot", "Hum", "Ride"})
            Engine::DestroyImmediate(Find(o));
        Frames(1);
    }
}

TEST_F(AnimatorDriver, SynchronisedDriversShareOneMark) {
    Room(Prop("activator: /Button, synchronize: true"));
    // A second driver on the same object, and so beside the same animator. Its synchronize flag is
    // set before the first frame runs; the first driver has it from the room's text.
    auto& second = Find("Ride").Add<MWCMallAnim>();
    second.synchronize = true;
    Frames(1);
    Tap({-3, 0});
    // Both drivers heard the tap, and each inverted the shared mark.
    EXPECT_EQ(Driver().isActive(), second.isActive());
    // No tap comes between these checks, and the mark is read through the first driver although
    // the second is the one switched off and on. A change seen here therefore shows that enabling
    // one driver reaches the mark the other one reads.
    second.Disable();
    EXPECT_TRUE(Driver().isActive());
    second.Enable();
    EXPECT_FALSE(Driver().isActive());
}

TEST_F(AnimatorDriver, AJumpHappensOnceAfterItWasAskedFor) {
    Room(Prop("loop: false"));
    MWCMallAnim& d = Driver();
    Engine::Animator& a = *Find("Ride").Get<Engine::Animator>();
    d.PlayDefaultState();
    // A check without a request does nothing. TriggerJump arms the next check, which enters
    // Interactive halfway through and uses the request up, so the later JumpCheck(0) does not
    // throw the time back from 0.5 to 0. No frame passes in between, which lets the times be
    // compared exactly.
    d.JumpCheck(0.5f);
    EXPECT_EQ(State(), "Default");
    d.TriggerJump();
    d.JumpCheck(0.5f);
    EXPECT_EQ(State(), "Interactive");
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);
    d.JumpCheck(0);
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);
    // A request still waiting is dropped when another state is played by name; otherwise a later
    // check would tear the animator out of Spin.
    d.TriggerJump();
    d.Play("Spin");
    EXPECT_FALSE(d.isJumpTriggered);
    d.UnPauseAnimator("");
    EXPECT_EQ(State(), "Interactive");
}

TEST_F(AnimatorDriver, TheRestWatcherStopsWithItsObjectAndTapsWorkAgain) {
    Room(Prop("activator: /Button, loop: false"));
    MWCMallAnim& d = Driver();
    d.PlayDefaultState();
    EXPECT_TRUE(d.IsDefaultStatePlaying());
    // Playing the rest state started the watcher that makes a one-shot driver refuse taps.
    // Switching the object off ends it, and it must not leave its flag set: no time passes before
    // the tap, so a stale flag would have the tap refused as if the rest state still played.
    Find("Ride").SetActive(false);
    Find("Ride").SetActive(true);
    EXPECT_FALSE(d.IsDefaultStatePlaying());
    Tap({-3, 0});
    EXPECT_EQ(State(), "Interactive");
}

TEST_F(AnimatorDriver, SortingMovesARendererWithItsChildren) {
    Room(Prop("spriteRenderers: [/Sign, /Sign/Light]") + R"(
- name: Sign
  SpriteRenderer: {sprite: "emoji:🎠", sortingOrder: 5}
  children:
    - name: Light
      SpriteRenderer: {sprite: "emoji:💡", sortingOrder: 10}
      children:
        - name: Glow
          SpriteRenderer: {sprite: "emoji:💡", sortingOrder: 12}
          children:
            - {name: Spark, SpriteRenderer: {sprite: "emoji:✨", sortingOrder: 3}}
)");
    MWCMallAnim& d = Driver();
    auto order = [&](const char* path) { return Find(path).Get<Engine::SpriteRenderer>()->SortingOrder(); };
    // The text holds an index into spriteRenderers and the new order. Index 1 is Light, which goes
    // from 10 to 20; its child Glow moves by the same 10, from 12 to 22, so it keeps its distance.
    // Spark, one level further down, stays at 3.
    d.SetSortingGroupRecursiveRelative("1 20");
    EXPECT_EQ(order("Sign/Light"), 20);
    EXPECT_EQ(order("Sign/Light/Glow"), 22);
    EXPECT_EQ(order("Sign/Light/Glow/Spark"), 3);
    d.SetSortingGroup("0 7");
    EXPECT_EQ(order("Sign"), 7);
    d.SetSortingGroup("9 7"); // out of range: silently nothing
    d.SetSortingGroups(2);
    EXPECT_EQ(order("Sign/Light"), 2);
}

TEST_F(AnimatorDriver, IndexMistakesAreLoggedAndChangeNothing) {
    // Three slots that hold nothing: an index of 5 is past the end, while an index of 1 is within
    // range but finds null. The two mistakes have messages of their own.
    Room(Prop("rGameObjects: [{}, {}, {}]"));
    MWCMallAnim& d = Driver();
    struct Case {
        void (MWCMallAnim::*op)(int);
        int index;
        const char* message;
    };
    // Each row names an operation, a bad index and the message it must log. The sound row uses 1
    // because the prop lists a single sound, /Hum, which makes 1 equal to the length: the first
    // index that is out of range.
    for (const Case& c : {
             Case{&MWCMallAnim::SetGameobjectActiveTrue, 5,
                  "Ride (MWCMallAnim) : SetGameobjectActiveTrue (int index) index parameter is equal or larger than "
                  "RGameobjects array length!"},
             Case{&MWCMallAnim::SetGameobjectActiveFalse, 1, "SetGameobjectActiveFalse rGameobjects[1] is null!"},
             Case{&MWCMallAnim::PlayParticleSystem, -1,
                  "PlayParticleSystem (int index) index parameter is less than 0!"},
             Case{&MWCMallAnim::StopSoundManager, 1,
                  "StopSoundManager (int index) index parameter is equal or larger than MWCMallSoundManager array "
                  "length!"},
         }) {
        AllowError(c.message);
        (d.*c.op)(c.index);
    }
    d.PlaySoundManager(7); // ignored without a message
    const Engine::Vec3 before = camera->CameraTransform()->Position();
    AllowError("SetCameraPosition cannot read");
    // The first two numbers can be read and the third cannot. X is compared because a driver that
    // applied numbers as it read them would already have moved it to 1; the text has to be good as
    // a whole before the camera moves.
    d.SetCameraPosition("1 2 x");
    EXPECT_EQ(camera->CameraTransform()->Position().x, before.x);
    d.SetCameraPosition("1.5 2 -10");
    EXPECT_FLOAT_EQ(camera->CameraTransform()->Position().x, 1.5f);
}

TEST_F(AnimatorDriver, EnteringTheStartRoomPlacesTheCameraOnlyWhileRunning) {
    Room(Prop("isPlayingStartRoom: {animation: ., startRoom: {RoomName: Kitchen}, cameraPosition: [33, 3, -10]}"));
    MWCMallAnim& d = Driver();
    // The rule asks for a running animation, so the ride is started before any room is entered.
    d.PlayInteractiveState();
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(2);
    EXPECT_NE(CameraX(), 33) << "the rule is off by default";
    // The rule acts on entering the room, so the camera goes back to Hall before the rule is
    // switched on and Kitchen is entered afresh. Passing 0 stops the rule from being ignored, and
    // the camera then lands on the x of 33 from cameraPosition.
    camera->GoToRoom("Hall", 0.5f, 0);
    Frames(2);
    d.SetIgnoreStartRoom(0);
    camera->GoToRoom("Kitchen", 0.5f, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(CameraX(), 33);
    d.GoToRoom("Kitchen"); // already there
    Frames(2);
    EXPECT_FLOAT_EQ(CameraX(), 33);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
