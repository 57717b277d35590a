/*
 * Checks the animator from controller text to moving objects: states and their timing, tracks,
 * events, transitions and the behaviours that follow a state. Most tests share a door with a leaf
 * below it, already playing the controller's idle state when the test body begins. They choose a
 * state by name or by parameter, let time pass, and read the leaf's angle, the latch's fields or
 * the calls the latch has written down. The file reader's error messages are checked on their own,
 * without a world.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_file.hpp"
#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// What a clip's events reach and its float tracks drive.
class DoorLatch : public Behaviour {
public:
    float glow = 0;
    Vec3 tint;
    // This list and the pointer below are not registered as fields, so the tests use them
    // directly; clips reach the latch through its operations and its two registered fields.
    std::vector<std::string> heard;
    Transform* moveUnder = nullptr;
    void Clicked() { heard.push_back("Clicked"); }
    void Count(int n) { heard.push_back("Count " + std::to_string(n)); }
    void Say(std::string s) { heard.push_back(s); }
    void Reparent() { GetTransform().SetParent(moveUnder); }
};
// The strings given here are the names that clip events call, so renaming one means changing the
// controller text as well.
MW_REGISTER(DoorLatch, Behaviour) {
    MW_FIELDS(DoorLatch, glow, tint)
    type.Operation<&DoorLatch::Clicked>("Clicked");
    type.Operation<&DoorLatch::Count>("Count");
    type.Operation<&DoorLatch::Say>("Say");
    type.Operation<&DoorLatch::Reparent>("Reparent");
}

// Idle leads to open in two separate ways: a knock while not locked, or exactly three visitors,
// whatever the lock says. The close state plays at speed 2, so its clip of length 1 takes half a
// second, after which its exit time of 1 sends it back to idle.
constexpr const char* DoorController = R"(
name: Door
defaultState: idle
parameters:
  - {name: knock, kind: Trigger}
  - {name: locked, kind: Bool}
  - {name: visitors, kind: Int}
  - {name: wind, kind: Float}
anyState:
  - {to: close, conditions: [{parameter: wind, test: Greater, threshold: 5}]}
states:
  - name: idle
    clip: {name: idle, length: 1, loop: true,
           events: [{time: 0.5, operation: Count, argument: Int, intValue: 7}]}
    transitions:
      - {to: open, conditions: [{parameter: knock}, {parameter: locked, test: IfNot}]}
      - {to: open, conditions: [[visitors, Equals, 3]]}
  - name: open
    clip:
      name: open
      length: 2
      tracks:
        - {path: Leaf, property: rotation.y, keys: [[0, 0], [2, 90]]}
        - {property: DoorLatch.glow, keys: [[0, 0], [1, 1], [2, 0.5]], smooth: true}
        - {property: DoorLatch.tint.y, keys: [[0, 0], [2, 4]]}
      events:
        - {time: 0, operation: Say, argument: String, stringValue: creak}
        - {time: 1, operation: Clicked}
  - name: close
    speed: 2
    clip:
      name: close
      length: 1
      tracks: [{path: Leaf, property: rotation.y, keys: [[0, 90], [1, 0]]}]
    transitions: [{to: idle, hasExitTime: true, exitTime: 1}]
)";

// Members are built in the order written, so the door must stay above everything that is added to
// it or placed under it.
struct Animation : Testing::WorldTest {
    SceneObject& door = Make("Door");
    SceneObject& leaf = Make("Leaf", &door);
    DoorLatch& latch = door.Add<DoorLatch>();
    Animator& animator = door.Add<Animator>();
    Animation() { animator.SetController(ReadAnimatorController(DoorController)); }
    float LeafY() const { return leaf.GetTransform().LocalEulerAngles().y; }
};

TEST_F(Animation, PlayByNameIsReadableAtOnceAndNamesAreCaseSensitive) {
    EXPECT_EQ(animator.StateName(), "idle");
    EXPECT_TRUE(animator.Play("Base Layer.close", 0.5f));
    EXPECT_TRUE(animator.IsInState("close"));
    EXPECT_TRUE(animator.IsInState("Base Layer.close"));
    // The length is the clip's own; the state's speed of 2 does not halve it.
    EXPECT_EQ(animator.StateLength(), 1.f);
    EXPECT_EQ(animator.NormalizedTime(), 0.5f);
    // A failed Play leaves the current state running.
    EXPECT_FALSE(animator.Play("Close"));
    EXPECT_EQ(animator.StateName(), "close");
    Frames(1); // the pose follows in the frame's animation phase
    // Halfway through close the leaf is at 45 degrees. One frame of 1/60 s at speed 2 moves it on
    // by 90 * 2 / 60 = 3, to 42.
    EXPECT_NEAR(LeafY(), 45 - 90.f * 2 / 60, 0.01f);
}

TEST_F(Animation, TracksDriveTransformsAndFloatFieldsAndAOneShotHoldsPastItsEnd) {
    animator.Play("open");
    RunFor(1);
    EXPECT_NEAR(LeafY(), 45, 0.01f);
    EXPECT_NEAR(latch.glow, 1, 0.01f); // a smooth track passes through its keys
    EXPECT_NEAR(latch.tint.y, 2, 0.01f);
    RunFor(2);
    // Three seconds into a clip of two: 3 / 2 = 1.5. The tracks stay at their last keys, 90 and
    // 0.5.
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 0.02f); // keeps growing past 1
    EXPECT_NEAR(LeafY(), 90, 0.01f);
    EXPECT_NEAR(latch.glow, 0.5f, 1e-4f);
}

TEST_F(Animation, SpeedZeroPausesAndDisablingFreezesThePose) {
    animator.Play("open");
    RunFor(0.5f);
    animator.SetSpeed(0);
    const float y = LeafY(), t = animator.StateTime();
    RunFor(1);
    // Compared exactly, because at speed zero not even a tiny step may be added.
    EXPECT_EQ(LeafY(), y);
    EXPECT_EQ(animator.StateTime(), t);
    animator.SetSpeed(1);
    animator.SetEnabled(false);
    leaf.GetTransform().SetLocalEulerAngles({0, 10, 0});
    RunFor(1);
    EXPECT_EQ(LeafY(), 10.f); // nothing writes while disabled
    animator.SetEnabled(true);
    RunFor(0.5f);
    // Half a second ran before the pause and half after the animator came back on; the time spent
    // paused or disabled does not count.
    EXPECT_NEAR(animator.StateTime(), 1, 0.02f);
}

TEST_F(Animation, EventsCallOperationsOncePerPassWithTheirArgument) {
    // The event at 0.5 comes round at 0.5 s and 1.5 s; the run stops before the third pass at 2.5
    // s.
    RunFor(2.05f); // idle loops: its event fires in each cycle
    EXPECT_EQ(latch.heard, (std::vector<std::string>{"Count 7", "Count 7"}));
    latch.heard.clear();
    animator.Play("open");
    EXPECT_EQ(latch.heard, (std::vector<std::string>{"creak"})); // an event at 0 fires as the state begins
    // Runs past the end of the clip at 2 s to show that a state that does not loop does not fire
    // its events again.
    RunFor(2.5f);
    EXPECT_EQ(latch.heard, (std::vector<std::string>{"creak", "Clicked"}));
}

// The event changes the hierarchy while the animator is still working on that very object, which
// must not upset the pass.
TEST_F(Animation, AnEventMayReparentItsObject) {
    SceneObject& shelf = Make("Shelf");
    latch.moveUnder = &shelf.GetTransform();
    AnimationClip clip = ReadAnimationClip("{name: hop, length: 0.5, events: [{time: 0.25, operation: Reparent}]}");
    AnimatorController c;
    c.states.push_back({"hop", clip, 1, {}});
    animator.SetController(c);
    RunFor(0.5f);
    EXPECT_EQ(door.GetTransform().Parent(), &shelf.GetTransform());
}

TEST_F(Animation, ParametersDriveTransitionsAndTriggersAreConsumed) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    const Case cases[] = {
        {"trigger", [](Animator& a) { a.SetTrigger("knock"); }, "open"},
        {"trigger blocked by a bool",
         [](Animator& a) {
             a.SetBool("locked", true);
             a.SetTrigger("knock");
         },
         "idle"},
        {"integer", [](Animator& a) { a.SetInteger("visitors", 3); }, "open"},
        {"float from any state", [](Animator& a) { a.SetFloat("wind", 6); }, "close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting the controller afresh clears the parameters, so the lock and the unused knock of
        // the second case do not reach the third.
        animator.SetController(ReadAnimatorController(DoorController));
        c.set(animator);
        Frames(1);
        EXPECT_EQ(animator.StateName(), c.expected);
    }
    animator.SetController(ReadAnimatorController(DoorController));
    animator.SetTrigger("knock");
    Frames(1);
    EXPECT_EQ(animator.StateName(), "open");
    animator.Play("idle");
    // Idle's transition on a knock is tested again in this frame, so a trigger still set would
    // open the door a second time.
    Frames(1);
    EXPECT_EQ(animator.StateName(), "idle"); // the trigger went with the first transition
}

TEST_F(Animation, ExitTimeEndsAStateOnItsOwn) {
    animator.Play("close");
    // At double speed 0.45 s covers 0.9 of the clip, just short of the exit time; the next 0.1 s
    // brings it to 1.1.
    RunFor(0.45f);
    EXPECT_EQ(animator.StateName(), "close");
    RunFor(0.1f); // plays at twice its speed: done after 0.5 s
    EXPECT_EQ(animator.StateName(), "idle");
}

// At run time names that lead nowhere are skipped: an unknown default plays the first state, a transition to a
// missing state or on a missing parameter is never taken, and an event nobody receives is fine.
TEST_F(Animation, NamesThatLeadNowhereAreSkipped) {
    animator.SetController(ReadAnimatorController(R"(
defaultState: shut
parameters: [{name: go, kind: Trigger}]
states:
  - name: rest
    clip: {length: 1, loop: true, events: [{time: 0.1, operation: NobodyHasThis}]}
    transitions:
      - {to: nowhere, conditions: [{parameter: go}]}
      - {to: spin, conditions: [{parameter: gone}]}
      - {to: spin, hasExitTime: true, exitTime: 3}
  - name: spin
)"));
    EXPECT_EQ(animator.StateName(), "rest");
    animator.SetTrigger("go");
    // The trigger is set, yet its transition names a missing state, so rest goes on playing.
    RunFor(1);
    EXPECT_EQ(animator.StateName(), "rest");
    // An exit time above 1 counts loops: 3 on a clip of length 1 is reached after 3 s, and 3.1 s
    // have now passed.
    RunFor(2.1f);
    EXPECT_EQ(animator.StateName(), "spin");
    EXPECT_FALSE(animator.Play("Spin"));
    EXPECT_EQ(animator.StateName(), "spin");
}

TEST(AnimationFiles, MistakesNameTheLineAndTheNearestField) {
    try {
        ReadAnimationClip("name: x\nlenght: 2\n");
        FAIL() << "a misspelt field was taken";
    } catch (const std::runtime_error& e) {
        // The misspelt field stands on the second line. The correct spelling is not in the input,
        // so finding it in the message below shows that the reader suggested it.
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("length"), std::string::npos) << e.what();
    }
    EXPECT_THROW(ReadAnimatorController("parameters: [{name: a, kind: Trigge}]"), std::runtime_error);
    EXPECT_THROW(ReadAnimationClip("length: long"), std::runtime_error);
}

// Follows the "open" state and writes down what it is told, with the leaf's angle after each frame's pose.
class OpenWatcher : public AnimatorStateBehaviour {
public:
    std::vector<std::string> heard;
    void StateEntered(Animator& a) override { heard.push_back("enter " + a.StateName()); }
    void StateUpdated(Animator&) override {
        // The cast drops the fraction, so an angle of 67.5 is written as 67.
        heard.push_back("frame " + std::to_string(static_cast<int>(GetTransform().Find("Leaf")->LocalEulerAngles().y)));
    }
    void StateExited(Animator&) override { heard.push_back("exit"); }
};
MW_REGISTER(OpenWatcher, AnimatorStateBehaviour) {}

TEST_F(Animation, AStateBehaviourHearsItsStateBeginEachPosedFrameAndTheEnd) {
    auto& watcher = door.Add<OpenWatcher>();
    // Each behaviour follows the one state it names, so two on the same object can listen for
    // different states.
    watcher.state = "open";
    auto& other = door.Add<OpenWatcher>();
    other.state = "close";
    Frames(1);
    EXPECT_TRUE(watcher.heard.empty()) << "idle is not its state";
    animator.Play("open");
    EXPECT_EQ(watcher.heard, std::vector<std::string>{"enter open"});
    // Advancing by hand gives exact times without running frames: 1 s of 2 puts the leaf at 45
    // degrees, and 1.5 s at 67.5.
    animator.Advance(1);
    animator.Advance(0.5f);
    animator.Play("idle");
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"enter open", "frame 45", "frame 67", "exit"}));
    EXPECT_TRUE(other.heard.empty());
    watcher.heard.clear();
    animator.Play("open");
    // Playing the state that is already running ends it and begins it again, so both calls are
    // heard.
    animator.Play("open");
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"enter open", "exit", "enter open"})) << "played anew";
    watcher.SetEnabled(false);
    animator.Play("idle");
    // The three entries are those from before; leaving open adds no "exit" while the watcher is
    // disabled.
    EXPECT_EQ(watcher.heard.size(), 3u) << "a disabled one is not told";
}

} // namespace
} // namespace Mirrowen::Engine
