// Sensitive regions choose targets for the objects over them; the veto lists answer whether anyone objects.
#include <gtest/gtest.h>

#include "carried_doubles.hpp"
#include "core/sensitive/sensitive_targets.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core::Testing {
namespace {

// The helpers look the objects up by name on each call, so a scene must be loaded before they are
// used.
class Regions : public Mirrowen::Testing::WorldTest {
protected:
    Ref<MWDraggableObject> Cup() { return Find("Cup").Get<TestCarried>()->AsDraggable(); }
    TestSocket& Socket() { return *Find("Hand").Get<TestSocket>(); }
    MWPhysics& Physics() { return *Find("Cup").Get<MWPhysics>(); }
};

// Hand has two socket targets, Left and then Right, and a hover target. Glove is a region inside
// it with a target of its own. A radius of 0 switches the distance check off: a pointer at the
// very centre would be exactly the radius away, which counts as out, yet these targets take the
// cup.
constexpr const char* scene = R"(
- name: Cup
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWPhysics: {sweepType: RaycastFromMouse, boxSize: [1, 1]}
  TestCarried: {}
- name: Hand
  TestSocket: {tag: {name: "Default\\CharLeftHand"}}
  children:
    - {name: Left, MWTaggedSensitiveTarget: {targets: [Socket], tagName: {name: "Default\\CharLeftHand"}, radius: 0}}
    - {name: Right, MWTaggedSensitiveTarget: {targets: [Socket], tagName: {name: "Default\\CharLeftHand"}, radius: 0}}
    - {name: Hover, MWTaggedSensitiveTarget: {targets: [Hover], tagName: {name: "Default\\CharLeftHand"}, radius: 0}}
    - name: Glove
      TestSocket: {}
      children:
        - {name: Inner, MWTaggedSensitiveTarget: {targets: [Socket], radius: 0}}
- name: Empty
  TestHover: {}
)";

TEST_F(Regions, TheVetoTakesTheFirstTargetAndEnterTheLast) {
    LoadScene(scene);
    Frames(1);
    Find("Cup").Get<TestCarried>()->socketTags = {"Default\\CharLeftHand"};
    TestHover& empty = *Find("Empty").Get<TestHover>();
    EXPECT_FALSE(empty.draggableIgnoreInterogations.Invoke(Cup(), {0, 0})); // no targets, no veto

    // Left and Right both accept the cup. Entering stores the last one that accepts, which is
    // Right.
    Socket().EnterRegion(nullptr, Cup(), {0, 0});
    EXPECT_EQ(Socket().GetHoverData(Cup())->activeTarget.Get(), Find("Hand/Right").Get<MWSensitiveTargetBase>().Get());
    // The veto does more than answer: it also stores the first target that accepts, so the active
    // target moves from Right to Left. Code that reads the active target depends on which of the
    // two calls came last.
    EXPECT_FALSE(Socket().Vetoes(Cup(), {0, 0}));
    EXPECT_EQ(Socket().GetHoverData(Cup())->activeTarget.Get(), Find("Hand/Left").Get<MWSensitiveTargetBase>().Get());
    EXPECT_EQ(Socket().Target(Cup()).Get(), Find("Hand/Left").Get<MWSensitiveTargetBase>().Get());

    Socket().HoldOverRegion(nullptr, Cup(), {1, 2});
    // The hover time grows between two holds, so a frame has to pass from one to the other.
    Frames(1);
    Socket().HoldOverRegion(nullptr, Cup(), {1, 3});
    EXPECT_GT(Socket().GetHoverTime(Cup()), 0);
    Socket().LeaveRegion(nullptr, Cup(), {0, 0});
    EXPECT_EQ(Socket().GetHoverData(Cup()), nullptr);
    // Leaving removes the record of the cup; the time of an object without a record reads as 0.
    EXPECT_EQ(Socket().GetHoverTime(Cup()), 0);

    // Disabled targets take nobody, radius 0 or not: a region with targets then vetoes.
    for (const char* t : {"Hand/Left", "Hand/Right"})
        Find(t).Get<MWSensitiveTargetBase>()->SetEnabled(false);
    // The Hover target is still enabled, but it does not help: the cup carries no hover tag here.
    EXPECT_TRUE(Socket().Vetoes(Cup(), {0, 0}));
    EXPECT_FALSE(Socket().Target(Cup()));
}

TEST_F(Regions, TargetsSenseByTheObjectsSweepType) {
    LoadScene(scene);
    Frames(1);
    TestCarried& cup = *Find("Cup").Get<TestCarried>();
    cup.socketTags = {"Default\\CharLeftHand"};
    auto& left = *Find("Hand/Left").Get<MWTaggedSensitiveTarget>();
    // Any radius above 0 turns the distance check on, measured around Left at the origin.
    left.radius = 1;
    struct Case {
        SweepType sweep;
        Vec2 cupAt, pointer;
        bool inRange;
    };
    // The position that a sweep type must ignore is put at (9, 9), far outside, so reading the
    // wrong one shows up. The cup's box is 1 wide: at x = 1.5 its edge is at 1.0 and just touches
    // the circle, which counts as in. At (1.9, 1.9) the nearest corner is (1.4, 1.4), about 1.98
    // away, so it is out. At x = 1.2 the edge is at 0.7, and at x = 3 it is at 2.5.
    const Case cases[] = {
        {SweepType::RaycastFromMouse, {9, 9}, {1, 0}, false}, // exactly radius away: out
        {SweepType::RaycastFromMouse, {9, 9}, {0.99f, 0}, true}, {SweepType::RaycastFromPivot, {0, 0.5f}, {9, 9}, true},
        {SweepType::UseCustom, {1.5f, 0}, {9, 9}, true},     // the box's edge within the circle
        {SweepType::UseCustom, {1.9f, 1.9f}, {9, 9}, false}, // past the corner
        {SweepType::PhysicsCast, {1.2f, 0}, {9, 9}, true},   // the circle reaches the drag box
        {SweepType::PhysicsCast, {3, 0}, {9, 9}, false},
    };
    for (const Case& c : cases) {
        Physics().sweepType = c.sweep;
        cup.SetWorldPosition(c.cupAt);
        EXPECT_EQ(left.ValidateDraggable(Cup(), c.pointer), c.inRange)
            << static_cast<int>(c.sweep) << " at " << c.cupAt.x << "," << c.cupAt.y;
    }
    // A hover-only target takes objects by their hover tag.
    auto& hover = *Find("Hand/Hover").Get<MWTaggedSensitiveTarget>();
    // The cup still has its matching socket tag, which does not count for a target that is for
    // hovering only.
    EXPECT_FALSE(hover.ValidateDraggable(Cup(), {0, 0}));
    cup.hoverTags = {"Default\\CharLeftHand"};
    EXPECT_TRUE(hover.ValidateDraggable(Cup(), {0, 0}));
}

TEST_F(Regions, NestedRegionsKeepTheirOwnTargets) {
    LoadScene(scene);
    Frames(1);
    TestCarried& cup = *Find("Cup").Get<TestCarried>();
    cup.socketTags = {"Default\\CharLeftHand"};
    // The inner target belongs to the glove: the glove takes nothing that its target refuses.
    TestSocket& glove = *Find("Hand/Glove").Get<TestSocket>();
    // Left and Right would take this cup, but they belong to the hand and are not asked on the
    // glove's behalf.
    EXPECT_TRUE(glove.Vetoes(Cup(), {0, 0}));
    Find("Hand/Left").Get<MWSensitiveTargetBase>()->SetEnabled(false);
    Find("Hand/Right").Get<MWSensitiveTargetBase>()->SetEnabled(false);
    EXPECT_TRUE(Socket().Vetoes(Cup(), {0, 0}));
}

// A plain function rather than a lambda, so that Add and Remove get the same pointer and the list
// can recognise it.
bool Always(Ref<MWDraggableObject>, Vec2) {
    return true;
}

TEST(ObjectInterogations, AskInTurnAndHoldEachPredicateOnce) {
    using List = ObjectInterogation<Ref<MWDraggableObject>, Vec2>;
    List list;
    EXPECT_FALSE(list.Invoke({}, {0, 0}));
    list.Add(&Always);
    list.Add(&Always);
    // The second Add changes nothing, so the single Remove below is enough to empty the list.
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_TRUE(list.Invoke({}, {0, 0}));
    list.Remove(&Always);
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(list.Invoke({}, {0, 0}));
}

} // namespace
} // namespace Mirrowen::Core::Testing
