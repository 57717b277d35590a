// Doors and curtains under real taps: counted taps open, one tap closes, leaves move together or alone, a tap can
// be passed on, and curtains gather and spread by scale.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/doors/curtain.hpp"
#include "extensions/doors/door.hpp"
#include "extensions/doors/door_handle.hpp"
#include "extensions/doors/edge_behind_door.hpp"
#include "extensions/doors/inside_behind_door.hpp"
#include "extensions/doors/sliding_curtain.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Builds small rooms from text, taps or drags at world points and reads the doors, curtains and
// handles afterwards. Leaf writes the text of a door that most of the door tests share, Tap waits
// for the door's state to play out, and QuickTap does not, which lets a test reach a door in
// mid-movement. Watch counts a door's events, so that a silent move can be told from one made by a
// tap. Tests that tap doors first let the room run 0.6 s, longer than the 0.5 s clip a leaf begins
// with.
class Doors : public ExtensionsTest {
protected:
    // A door leaf at x whose open and close states last 0.5 s; `settings` go to its door component.
    static std::string Leaf(const std::string& name, float x, const std::string& settings = "") {
        // The ID follows from x, so leaves at different places get different ones: x -4 gives 100
        // + 10 = 110, x 0 gives 150 and x 4 gives 190. The test of the door's inside refers to its
        // door by the number 150, so a change to this sum must be made there too.
        return "- name: " + name + "\n  at: [" + std::to_string(x) + R"(, 0]
  layer: 8
  BoxCollider2D: {size: [1.2, 2], isTrigger: true}
  MWIdentifier: {ID: )" +
               std::to_string(100 + static_cast<int>(x * 10 + 50)) + R"(}
  MWClickableObject: {actAsBackground: false}
  Animator:
    controller:
      states:
        - {name: close1, clip: {name: close1, length: 0.5}}
        - {name: open1, clip: {name: open1, length: 0.5}}
  MWEDoor: {)" +
               settings + "}\n";
    }
    MWEDoor& Door(const std::string& name) { return *Find(name).Get<MWEDoor>(); }
    // A tap, and time for the state it started to count as played.
    void Tap(Vec2 at) {
        TouchScript::Down(1, Pixel(at));
        Frames(1);
        TouchScript::Up(1, Pixel(at));
        Frames(1);
        // 0.6 s outlasts the 0.5 s clip. With a shorter wait the next tap could fall into the
        // opening and be ignored.
        RunFor(0.6f);
    }
    // Two frames in all and no wait for the clip. The point is fixed at the origin, so this only
    // reaches a door placed at x 0.
    void QuickTap() {
        TouchScript::Down(1, Pixel({0, 0}));
        Frames(1);
        TouchScript::Up(1, Pixel({0, 0}));
        Frames(1);
    }
    struct Events {
        int opening = 0, closing = 0;
    };
    // The handlers hold a reference to the counters, so those must be alive whenever the door
    // raises an event.
    static void Watch(MWEDoor& d, Events& e) {
        d.onOpening.Add(nullptr, [&e](Ref<MWBehaviour>) { ++e.opening; });
        d.onClosing.Add(nullptr, [&e](Ref<MWBehaviour>) { ++e.closing; });
    }
};

TEST_F(Doors, CountedTapsOpenAndOneTapCloses) {
    Room(Leaf("Oven", 0, "clickNum: 3"));
    RunFor(0.6f);
    MWEDoor& oven = Door("Oven");
    Events e;
    Watch(oven, e);
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_FALSE(oven.isOpen());
    // Two of the three taps are counted and the door has not moved yet.
    EXPECT_EQ(oven.curClick, 2);
    Tap({0, 0});
    EXPECT_TRUE(oven.isOpen());
    EXPECT_EQ(oven.Anim()->StateName(), "open1");
    EXPECT_EQ(e.opening, 1);
    // Opening by taps starts the count again from zero, which is why three new taps are needed
    // after the door closes.
    EXPECT_EQ(oven.curClick, 0);
    Tap({0, 0});
    EXPECT_FALSE(oven.isOpen());
    EXPECT_EQ(e.closing, 1);

    // A tap does not restart the closed state, so quick taps count; a tap while the opening plays (its length in
    // seconds above its normalised time) is ignored.
    QuickTap();
    QuickTap();
    QuickTap();
    EXPECT_TRUE(oven.isOpen());
    // Comes a frame or so after the third tap opened the door, well inside the 0.5 s clip. Had it
    // counted, the door would be closed and the closing count would be 2.
    QuickTap();
    EXPECT_TRUE(oven.isOpen());
    EXPECT_EQ(e.closing, 1);

    // Code moves the door without events and keeps the count.
    RunFor(0.6f);
    // The argument true makes the move silent: the closing count stays at the 1 that came from a
    // tap.
    oven.Close(true);
    RunFor(0.6f);
    QuickTap();
    oven.Open(true);
    EXPECT_TRUE(oven.isOpen());
    // One opening from the slow taps and one from the quick ones; the opening by code adds none.
    EXPECT_EQ(e.opening, 2);
    EXPECT_EQ(e.closing, 1);
    // The single quick tap is still counted, as opening from code does not clear it the way
    // opening by taps does.
    EXPECT_EQ(oven.curClick, 1);
}

TEST_F(Doors, DoubleDoorsMoveBothLeavesOrOne) {
    // The leaves are marked as controlled and do not answer a tap by themselves; the Wardrobe and
    // the Dresser, which have no collider of their own, move them.
    Room(Leaf("BothL", -4, "isControlled: true") + Leaf("BothR", -2, "isControlled: true") +
         Leaf("OneL", 2, "isControlled: true") + Leaf("OneR", 4, "isControlled: true") +
         "- name: Wardrobe\n  MWEDoor: {door1: /BothL, door2: /BothR, doubleOpen: true}\n"
         "- name: Dresser\n  MWEDoor: {door1: /OneL, door2: /OneR}\n");
    RunFor(0.6f);
    for (bool both : {true, false}) {
        SCOPED_TRACE(both ? "doubleOpen" : "single leaves");
        // x is the left leaf's place in either pair, and the right leaf stands 2 further on.
        const float x = both ? -4.f : 2.f;
        MWEDoor &left = Door(both ? "BothL" : "OneL"), &right = Door(both ? "BothR" : "OneR");
        Tap({x + 2, 0});
        EXPECT_TRUE(right.isOpen());
        EXPECT_EQ(left.isOpen(), both);
        // With doubleOpen the first tap opened both, so this one closes both. Without it the right
        // leaf is open already and this tap opens the left, which leaves both open.
        Tap({x, 0});
        EXPECT_EQ(left.isOpen(), !both);
        EXPECT_EQ(right.isOpen(), !both);
    }
}

TEST_F(Doors, ATapPassesToTheOtherDoorFirstUnlessControlled) {
    Room(Leaf("Lift", -2) + Leaf("Button", 2, "openWhenThis: /Lift"));
    RunFor(0.6f);
    MWEDoor &lift = Door("Lift"), &button = Door("Button");
    std::vector<std::string> order;
    lift.onOpening.Add(nullptr, [&](Ref<MWBehaviour>) { order.push_back("lift"); });
    button.onOpening.Add(nullptr, [&](Ref<MWBehaviour>) { order.push_back("button"); });
    Tap({2, 0});
    // The handlers write down their names as they fire, so the vector holds the order and also
    // shows that each door opened just once.
    EXPECT_EQ(order, (std::vector<std::string>{"lift", "button"}));
    button.isControlled = true;
    // Both doors are open by now and a tap on an open door closes it. Finding both still open
    // shows that the tap moved neither the button nor the lift behind it.
    Tap({2, 0});
    EXPECT_TRUE(lift.isOpen());
    EXPECT_TRUE(button.isOpen());
}

TEST_F(Doors, TheInsideIsReachableOnlyWhileTheDoorIsOpen) {
    Room(Leaf("Cupboard", 0) + R"(
- name: Inside
  at: [3, 0]
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWEOnDoorOpens: {door: {_typeId: "Game:Mirrowen.Extensions.MWEDoor", _objectId: 150}}
)");
    RunFor(0.6f);
    Ref<Engine::BoxCollider2D> inside = Find("Inside").Get<Engine::BoxCollider2D>();
    Tap({0, 0});
    EXPECT_TRUE(inside->Enabled());
    Tap({0, 0});
    EXPECT_FALSE(inside->Enabled());
    // A third tap shows that the collider follows the door each time, not just through the first
    // opening and closing.
    Tap({0, 0});
    EXPECT_TRUE(inside->Enabled());
}

TEST_F(Doors, ACurtainGathersAndSpreadsByScaleAndIgnoresTapsWhileMoving) {
    Room(R"(
- name: Curtain
  layer: 8
  scale: [1, 2, 1]
  BoxCollider2D: {size: [3, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWECurtainOpener: {}
)");
    auto& curtain = *Find("Curtain").Get<MWECurtainOpener>();
    auto scale = [&] { return curtain.GetTransform().LocalScale(); };
    TouchScript::Down(1, Pixel({0, 0}));
    Frames(1);
    // The movement begins on the press, before the finger is lifted.
    EXPECT_TRUE(curtain.IsAnimationInProgress());
    TouchScript::Up(1, Pixel({0, 0}));
    RunFor(0.25f);
    // Loose bounds around the middle of the way from 1 to 0.1: they only need to show that the
    // curtain is moving and has not jumped to its end.
    EXPECT_GT(scale().x, 0.3f);
    EXPECT_LT(scale().x, 0.8f);
    TouchScript::Down(1, Pixel({0, 0}));
    Frames(1);
    TouchScript::Up(1, Pixel({0, 0}));
    RunFor(0.4f);
    EXPECT_FALSE(curtain.IsAnimationInProgress());
    EXPECT_TRUE(curtain._isCurtainOpened) << "the tap in between was ignored";
    // Just the width changes; the height of 2 and the depth of 1 must come through untouched.
    EXPECT_EQ(scale(), (Engine::Vec3{0.1f, 2, 1}));
    // Gathered to a tenth, the box is 3 * 0.1 = 0.3 wide, so this tap has to stay close to x 0 to
    // hit it.
    TouchScript::Down(1, Pixel({0, 0.5f}));
    Frames(1);
    TouchScript::Up(1, Pixel({0, 0.5f}));
    RunFor(0.6f);
    EXPECT_FALSE(curtain._isCurtainOpened);
    EXPECT_EQ(scale(), (Engine::Vec3{1, 2, 1}));
}

TEST_F(Doors, ASlidingCurtainFollowsDragsByStepsWithinItsBounds) {
    AllowError("changed MWECurtainSliding");
    Room(R"(
- name: Curtain
  layer: 8
  scale: [0.5, 1, 1]
  BoxCollider2D: {size: [6, 4], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWECurtainSliding: {}
)");
    auto& curtain = *Find("Curtain").Get<MWECurtainSliding>();
    TouchScript::Down(1, Pixel({0, 0}));
    Frames(2);
    // Leftwards it grows by a step per drag event, up to 1; rightwards it shrinks, down to 0.2.
    for (int i = 1; i <= 14; ++i) {
        TouchScript::Move(1, Pixel({-0.1f * i, 0}));
        Frames(1);
    }
    // The bound is met exactly: fourteen drags are more than the way from 0.5 to 1 needs, and the
    // surplus must not stretch the curtain further.
    EXPECT_FLOAT_EQ(curtain.GetTransform().LocalScale().x, 1);
    for (int i = 1; i <= 20; ++i) {
        // Carries on from -1.4, where the first loop left the finger, so each event goes
        // rightwards: the first to -1.3, the last to 0.6.
        TouchScript::Move(1, Pixel({-1.4f + 0.1f * i, 0}));
        Frames(1);
    }
    TouchScript::Up(1, Pixel({0.6f, 0}));
    Frames(1);
    EXPECT_FLOAT_EQ(curtain.GetTransform().LocalScale().x, 0.2f);
}

TEST_F(Doors, AHandlePlaysItsDoorsFramesAndOnceOpenStopsActingIfAsked) {
    for (bool justOpen : {true, false}) {
        SCOPED_TRACE(justOpen ? "just open" : "open and shut");
        // Each case gets its own names, so that the handle's path and the lookups below cannot
        // meet the other case's objects.
        const std::string n = justOpen ? "A" : "B";
        Room("- name: Hatch" + n + R"(
  at: [0, 2]
  MWIdentifier: {ID: )" +
             (justOpen ? "61" : "62") +
             R"(}
  MWEClickObjectAnimation: {objects: [./F0, ./F1, ./F2]}
  children:
    - {name: F0, SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: F1, active: false, SpriteRenderer: {sprite: "emoji:🚪"}}
    - {name: F2, active: false, SpriteRenderer: {sprite: "emoji:🚪"}}
- name: Handle)" +
             n + R"(
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickableOpensDoor: {doorToOpen: /Hatch)" +
             n + ", justOpen: " + (justOpen ? "true" : "false") + ", animationMaxIndex: 2}\n");
        auto& hatch = *Find("Hatch" + n).Get<MWEClickObjectAnimation>();
        Tap({0, 0});
        EXPECT_EQ(hatch.index, 2);
        Tap({0, 0});
        // With justOpen the second tap leaves the last frame showing; otherwise the frames run
        // back to the first.
        EXPECT_EQ(hatch.index, justOpen ? 2 : 0);
        Engine::DestroyImmediate(Find("Hatch" + n));
        Engine::DestroyImmediate(Find("Handle" + n));
        // The floor comes with the room, so it goes as well and the second case starts with a
        // single one.
        Engine::DestroyImmediate(Find("Floor"));
    }
}

TEST_F(Doors, AnEdgeBehindADoorStopsWhatFallsAgainstItAMomentLater) {
    Room(R"(
- name: Edge
  at: [0, 0]
  layer: 9
  BoxCollider2D: {size: [8, 0.2]}
  MWEFixEdgeColliderBehindDoor: {}
)",
         R"(  children:
    - name: Cup
      at: [-2, 0.3]
      layer: 8
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [0.6, 0.6]}, {size: [0.6, 0.6], isTrigger: true}]
      MWPhysics: {placementLayers: [9]}
      MWDraggableObject: {}
      children:
        - {name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🥛"}}]}
)");
    auto& cup = *Find("Floor/Cup").Get<MWDraggableObject>();
    TouchScript::Down(1, Pixel(cup.WorldPosition()));
    Frames(1);
    TouchScript::Move(1, Pixel({-2, 1.5f}));
    // The lift ends well above the edge, whose top is at 0.1, so the cup has to come down on it
    // from above.
    Frames(6);
    TouchScript::Up(1, Pixel({-2, 1.5f}));
    RunFor(1.5f);
    // Kinematic again means that the fall is over and the cup has been put to rest.
    EXPECT_TRUE(cup.Physics()->Kinematic());
    // The edge lies at y 0. The bound is generous, since it only has to tell a cup on the edge
    // from one on the floor.
    EXPECT_GT(cup.WorldPositionY(), -0.5f) << "it rests on the edge, not on the floor";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
