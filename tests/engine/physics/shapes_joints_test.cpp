// Degenerate shapes stay out of the solver, settings land in any order, and joints and effectors do their work.
#include <gtest/gtest.h>

#include <limits>

#include "engine/object/transform.hpp"
#include "engine/physics/effector_2d.hpp"
#include "engine/physics/joint_2d.hpp"
#include "physics_fixture.hpp"

namespace Mirrowen::Engine::PhysicsTesting {
namespace {

using Shapes = PhysicsTest;
using Joints = PhysicsTest;
using Effectors = PhysicsTest;

// NaN fails every ordered comparison, so a check written as size <= 0 would let it through; that
// is why it gets cases of its own beside the zero ones.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

TEST_F(Shapes, DegenerateShapesAreAbsentWithOneWarning) {
    struct Case {
        const char* name;
        // Adds one collider to an object that already carries a Rigidbody2D and returns it, so the
        // loop can check its bounds whatever its type.
        std::function<Collider2D&(SceneObject&)> make;
    };
    const Case cases[] = {
        {"zero box",
         [](SceneObject& o) -> Collider2D& {
             auto& c = o.Add<BoxCollider2D>();
             c.SetSize({0, 1});
             return c;
         }},
        {"nan box",
         [](SceneObject& o) -> Collider2D& {
             auto& c = o.Add<BoxCollider2D>();
             c.SetSize({NaN, 1});
             return c;
         }},
        {"inf offset",
         [](SceneObject& o) -> Collider2D& {
             auto& c = o.Add<BoxCollider2D>();
             c.SetOffset({Inf, 0});
             return c;
         }},
        {"zero circle",
         [](SceneObject& o) -> Collider2D& {
             auto& c = o.Add<CircleCollider2D>();
             c.SetRadius(0);
             return c;
         }},
        {"nan circle",
         [](SceneObject& o) -> Collider2D& {
             auto& c = o.Add<CircleCollider2D>();
             c.SetRadius(NaN);
             return c;
         }},
        {"flat capsule",
         [](SceneObject& o) -> Collider2D& {
             auto& c = o.Add<CapsuleCollider2D>();
             c.SetSize({0, 0});
             return c;
         }},
        {"collinear polygon",
         [](SceneObject& o) -> Collider2D& {
             auto& c = o.Add<PolygonCollider2D>();
             // Three points pass a count check, but the area is nothing: the cross product of (1,
             // 0) and (2, 0) is 1 * 0 - 0 * 2 = 0.
             c.SetPoints({{0, 0}, {1, 0}, {2, 0}});
             return c;
         }},
        {"two-point polygon",
         [](SceneObject& o) -> Collider2D& {
             auto& c = o.Add<PolygonCollider2D>();
             c.SetPoints({{0, 0}, {1, 1}});
             return c;
         }},
        {"repeated points",
         [](SceneObject& o) -> Collider2D& {
             auto& c = o.Add<PolygonCollider2D>();
             // Four points by count, yet only one distinct point is left once the repeats are
             // dropped.
             c.SetPoints({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
             return c;
         }},
        {"one-point edge",
         [](SceneObject& o) -> Collider2D& {
             auto& c = o.Add<EdgeCollider2D>();
             c.SetPoints({{0, 0}});
             return c;
         }},
        {"nan edge",
         [](SceneObject& o) -> Collider2D& {
             auto& c = o.Add<EdgeCollider2D>();
             // The first point is sound and only one coordinate of the second is bad, so looking
             // at the first point alone would not catch this.
             c.SetPoints({{0, 0}, {NaN, 1}});
             return c;
         }},
        {"zero box at zero scale",
         [](SceneObject& o) -> Collider2D& {
             // Zero scale alone is silent, as the next test shows. Here the size is zero as well,
             // so the warning is still due.
             o.GetTransform().SetLocalScale({0, 0, 1});
             auto& c = o.Add<BoxCollider2D>();
             c.SetSize({0, 1});
             return c;
         }},
    };
    for (const Case& c : cases) {
        // The list is shared by all cases and has to be emptied for the count below to belong to
        // this case.
        warnings.clear();
        auto& o = Make(c.name);
        o.Add<Rigidbody2D>();
        Collider2D& col = c.make(o);
        RunFor(0.1f);
        Frames(2);
        // Exactly one, after several steps and two more frames: a warning repeated on each rebuild
        // or step would fail here.
        EXPECT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_FALSE(Physics2D::OverlapPoint({0, 0})) << c.name;
        EXPECT_FALSE(Physics2D::Raycast({-5, 0.1f}, {1, 0})) << c.name;
        // Written as a negated "both positive" so that a flat axis passes and so do NaN extents,
        // for which the comparison is false.
        EXPECT_FALSE(col.GetBounds().extents.x > 0 && col.GetBounds().extents.y > 0) << c.name;
        world.DestroyImmediate(o);
    }
    EXPECT_TRUE(Errors().empty());
}

// A thing that pops up from nothing has no shape until it has grown, and that is no mistake to report.
TEST_F(Shapes, AShapeShrunkToNothingByItsScaleIsAbsentWithoutAWarningAndComesBackAsItGrows) {
    auto& o = Make("Popping");
    // Kinematic keeps gravity from moving the box, so the same points can be probed at each scale.
    o.Add<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& box = o.Add<BoxCollider2D>();
    box.SetSize({1.8f, 0.2f});
    // Both axes zero, one axis zero, then merely tiny: at 0.02 the box is 0.036 by 0.004. The
    // probe is at its centre, so a miss means the shape is absent and not just small.
    for (const Vec3 scale : {Vec3{0, 0, 1}, Vec3{0, 1, 1}, Vec3{0.02f, 0.02f, 1}}) {
        o.GetTransform().SetLocalScale(scale);
        Frames(2);
        EXPECT_FALSE(Physics2D::OverlapPoint({0, 0})) << scale.x << "," << scale.y;
    }
    o.GetTransform().SetLocalScale({1, 1, 1});
    Frames(2);
    // At full scale the half width is 0.9, so x = 0.8 is inside only if the shape came back at its
    // whole size.
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}).Get(), &box);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Shapes, SettingsInAnyOrderOnInactiveObjectsAndChangesInPlay) {
    auto& o = Make("Late");
    // Switched off before any component is added, so none of the settings below meets a live
    // shape.
    o.SetActive(false);
    auto& box = o.Add<BoxCollider2D>();
    box.SetSize({0, 0}); // degenerate while inactive is fine...
    auto& rb = o.Add<Rigidbody2D>();
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    box.SetSize({2, 2}); // ...the shape is built from what stands at activation
    o.GetTransform().SetPosition({3, 3, 0});
    EXPECT_FALSE(Physics2D::OverlapPoint({3, 3}));
    o.SetActive(true);
    // A 2 by 2 box at (3, 3) reaches to 4, so 3.9 is inside. No frame runs after activation, so
    // the shape must be there by the first query.
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 3.9f}).Get(), &box);
    EXPECT_TRUE(warnings.empty());
    // Degenerate in play, then mended.
    box.SetSize({NaN, 1});
    // Again no step runs between the setter and the query: a change in play must show at once.
    EXPECT_FALSE(Physics2D::OverlapPoint({3, 3}));
    box.SetSize({1, 1});
    EXPECT_TRUE(Physics2D::OverlapPoint({3, 3}));
    auto& circle = o.Add<CircleCollider2D>();
    circle.SetOffset({2, 0});
    // The circle's centre is at (5, 3), 0.3 from the probe, while the box ends at x = 3.5 and
    // cannot be the one found.
    EXPECT_EQ(Physics2D::OverlapPoint({5.3f, 3}).Get(), &circle);
}

TEST_F(Shapes, CapsuleAndEdgeShapes) {
    auto& cap = Static<CapsuleCollider2D>("Capsule", {0, 0});
    cap.SetSize({1, 3});
    EXPECT_TRUE(cap.OverlapPoint({0, 1.45f}));
    // The top end is an arc of radius 0.5 around (0, 1). This point is about 0.64 from there,
    // while the one above is 0.45 away.
    EXPECT_FALSE(cap.OverlapPoint({0.45f, 1.45f})); // outside the round end
    cap.SetDirection(CapsuleDirection2D::Horizontal);
    // The upright capsule has a half width of 0.5, so this hit shows the shape was rebuilt for the
    // new direction.
    EXPECT_TRUE(cap.OverlapPoint({1.45f, 0}));
    auto& edge = Static<EdgeCollider2D>("Ramp", {10, 0});
    // Points are local: in the world the ramp runs (8, 0), (10, 1), (12, 0), and the ray below
    // meets its peak at y = 1.
    edge.SetPoints({{-2, 0}, {0, 1}, {2, 0}});
    const RaycastHit2D hit = Physics2D::Raycast({10, 5}, {0, -1});
    ASSERT_EQ(hit.collider.Get(), &edge);
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);
    Floor();
    Rigidbody2D& ball = Body("Ball", {11, 3});
    ball.Owner().Add<CircleCollider2D>().SetRadius(0.2f);
    // Body supplies a box; it is removed so that only the circle touches the ramp and can roll.
    world.DestroyImmediate(*ball.Get<BoxCollider2D>());
    RunFor(1.5f);
    EXPECT_GT(ball.GetTransform().Position().x, 11.3f); // rolled down the ramp's right side
}

TEST_F(Joints, HingeHoldsItsAnchorTurnsWithItsMotorAndBreaks) {
    Rigidbody2D& arm = Body("Arm", {1, 5});
    arm.Get<BoxCollider2D>()->SetSize({2, 0.2f});
    auto& hinge = arm.Owner().Add<HingeJoint2D>();
    hinge.SetAnchor({-1, 0}); // the arm's left end, held to the world at (0, 5)
    RunFor(1);
    ASSERT_TRUE(hinge.IsBuilt());
    // The connected anchor was never set. It was worked out from the starting pose, 1 + -1 = 0
    // across and 5 up.
    EXPECT_EQ(hinge.ConnectedAnchor(), (Vec2{0, 5}));
    const Vec3 end = arm.GetTransform().TransformPoint({-1, 0, 0});
    EXPECT_NEAR(end.x, 0, 0.02f);
    EXPECT_NEAR(end.y, 5, 0.02f);
    EXPECT_LT(arm.GetTransform().Position().y, 4.5f); // swung down

    // Gravity and the leftover swing are taken away so that the motor alone accounts for the speed
    // measured.
    Physics2D::SetGravity({0, 0});
    arm.SetAngularVelocity(0);
    hinge.SetMotor({90, 1000});
    hinge.SetUseMotor(true);
    RunFor(1);
    EXPECT_NEAR(arm.AngularVelocity(), 90, 1);

    // The motor stays on, so the limit has to hold against it; 12 leaves 2 of slack over the limit
    // of 10.
    hinge.SetUseLimits(true);
    hinge.SetLimits({-10, 10});
    RunFor(1);
    EXPECT_LE(hinge.JointAngle(), 12);

    Physics2D::SetGravity({0, -9.81f});
    int breaks = 0;
    hinge.OnJointBreak.Add(&arm.Owner(), [&](Joint2D&) { ++breaks; });
    hinge.SetBreakForce(1);
    // Taken before the break, because breaking destroys the joint and empties this reference. The
    // plain reference hinge must not be used after the run below.
    Ref<HingeJoint2D> ref(&hinge);
    RunFor(0.2f);
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(ref);
}

// Links without colliders, held only by their joints, hang down from their pin as a chain does: each turns.
TEST_F(Joints, ShapelessLinksOnHingesHangAsAChain) {
    // These links have no collider for auto mass to work from, so both settings are run and must
    // behave alike.
    for (const bool autoMass : {false, true}) {
        auto link = [&](const char* name, Vec2 at) -> Rigidbody2D& {
            auto& o = Make(name);
            o.GetTransform().SetPosition(Vec3(at));
            auto& rb = o.Add<Rigidbody2D>();
            rb.SetUseAutoMass(autoMass);
            // Drag damps the swing so that the chain has settled by the time it is measured.
            rb.SetDrag(2);
            return rb;
        };
        Rigidbody2D& first = link("First", {1, 5});
        Rigidbody2D& second = link("Second", {2, 5});
        auto& pin = first.Owner().Add<HingeJoint2D>();
        pin.SetAnchor({-1, 0}); // held to the world at (0, 5)
        second.Owner().Add<HingeJoint2D>().SetConnectedBody(Ref<Rigidbody2D>(&first));
        RunFor(6);
        const Vec2 a = first.GetTransform().Position().XY(), b = second.GetTransform().Position().XY();
        EXPECT_NEAR(Distance(a, Vec2{0, 5}), 1, 0.05f) << autoMass;
        EXPECT_NEAR(Distance(b, a), 1, 0.05f) << autoMass;
        // Hanging straight, the second link is at 5 - 1 - 1 = 3, so 3.4 leaves some room for a
        // remaining swing.
        EXPECT_LT(b.y, 3.4f) << "the chain hangs below its pin, " << autoMass;
        // The first link goes while the second's hinge still refers to it, so losing a connected
        // body is exercised too.
        world.DestroyImmediate(first.Owner());
        world.DestroyImmediate(second.Owner());
    }
}

TEST_F(Joints, DistanceJointsRigidZeroAndMaximumOnly) {
    struct Case {
        float distance;
        bool maxOnly;
        float expectLow, expectHigh; // of the body's distance to the anchor after a fall
    };
    // The rigid cases start 1 from the anchor, so the joint must push out to 2 or pull in to 0.
    // The rope starts at 0.5, inside its length, and must fall until it is taut.
    for (const Case c : {Case{2, false, 1.97f, 2.03f}, Case{0, false, 0, 0.03f}, Case{2, true, 1.97f, 2.03f}}) {
        Rigidbody2D& b = Body("Weight", {c.maxOnly ? 0.5f : 1.f, 5});
        auto& j = b.Owner().Add<DistanceJoint2D>();
        // Turned off so that the anchor and distance set below are the ones used, not values taken
        // from the pose.
        j.SetAutoConfigureDistance(false);
        j.SetConnectedAnchor({0, 5});
        j.SetDistance(c.distance);
        j.SetMaxDistanceOnly(c.maxOnly);
        RunFor(2);
        const float d = Distance(b.GetTransform().Position().XY(), Vec2{0, 5});
        EXPECT_GE(d, c.expectLow) << c.distance << " " << c.maxOnly;
        EXPECT_LE(d, c.expectHigh) << c.distance << " " << c.maxOnly;
        world.DestroyImmediate(b.Owner());
    }
    // Max only: slack rope, the weight starts inside it and falls freely first.
    Rigidbody2D& b = Body("Slack", {0, 5});
    auto& j = b.Owner().Add<DistanceJoint2D>();
    j.SetAutoConfigureDistance(false);
    j.SetConnectedAnchor({0, 5});
    j.SetDistance(3);
    j.SetMaxDistanceOnly(true);
    RunFor(0.3f);
    // Free fall for 0.3 s at 9.81 gives about 2.9 and a drop of under half a unit, so a rope of 3
    // is still slack. A rigid joint would have held the weight back.
    EXPECT_LT(b.Velocity().y, -2.5f);
}

TEST_F(Joints, TargetJointPullsTowardsItsTarget) {
    // Without gravity the body can settle on its target and not hang below it.
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& b = Body("Held", {0, 0});
    auto& t = b.Owner().Add<TargetJoint2D>();
    Frames(1);
    // No target has been set yet; it reads as the place where the body stands.
    EXPECT_EQ(t.Target(), (Vec2{0, 0}));
    t.SetTarget({3, 1});
    RunFor(3);
    EXPECT_NEAR(b.GetTransform().Position().x, 3, 0.05f);
    EXPECT_NEAR(b.GetTransform().Position().y, 1, 0.05f);
}

TEST_F(Effectors, PlatformIsOneWayAndSurfaceCarries) {
    auto& plank = Static("Plank", {0, 2});
    plank.SetSize({4, 0.2f});
    plank.SetUsedByEffector(true);
    plank.Owner().Add<PlatformEffector2D>();
    Rigidbody2D& jumper = Body("Jumper", {0, 0.5f});
    jumper.Get<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    // Kept upright so that the box lands flat and its centre rests exactly half its height above
    // the plank.
    jumper.SetFreezeRotation(true);
    jumper.SetVelocity({0, 9}); // from below, through the plank
    RunFor(2.5f);
    // The plank's top is at 2 + 0.1 and the box's half height is 0.25. A speed of 9 carries it
    // well above, so it must pass upwards and then be stopped coming down.
    EXPECT_NEAR(jumper.GetTransform().Position().y, 2.1f + 0.25f, 0.05f); // standing on top

    auto& belt = Static("Belt", {20, 0});
    belt.SetSize({10, 1});
    belt.SetUsedByEffector(true);
    belt.Owner().Add<SurfaceEffector2D>().speed = 2;
    Rigidbody2D& parcel = Body("Parcel", {18, 1});
    parcel.SetFreezeRotation(true);
    RunFor(2);
    // The belt spans x = 15 to 25. Starting at 18 and moving at 2 at most, the parcel is still on
    // it after 2 seconds.
    EXPECT_NEAR(parcel.Velocity().x, 2, 0.1f);
}

TEST_F(Effectors, AreaPushesWhatIsInside) {
    Physics2D::SetGravity({0, 0});
    auto& zone = Static("Wind", {0, 0});
    zone.SetSize({4, 4});
    // A trigger makes no solid contact, so the leaf starting inside is moved by the effector and
    // not pushed out by the shape.
    zone.SetIsTrigger(true);
    zone.SetUsedByEffector(true);
    auto& area = zone.Owner().Add<AreaEffector2D>();
    area.forceAngle = 90;
    area.forceMagnitude = 10;
    Rigidbody2D& leaf = Body("Leaf", {0, 0});
    RunFor(0.5f);
    // A force of 10 for 0.5 s gives a mass of 1 a speed of 5, less any drag. An angle of 90 is
    // straight up, so x stays at zero but for rounding.
    EXPECT_GT(leaf.Velocity().y, 3);
    EXPECT_NEAR(leaf.Velocity().x, 0, 1e-4f);
}

} // namespace
} // namespace Mirrowen::Engine::PhysicsTesting
