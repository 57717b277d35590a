// Bodies under gravity, resting, bouncing, forces, frozen axes, nesting and drawing between steps.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "engine/reflect/json.hpp"
#include "physics_fixture.hpp"

namespace Mirrowen::Engine::PhysicsTesting {
namespace {

MW_COMPONENT(ContactLog, Behaviour);

using Simulation = PhysicsTest;

TEST_F(Simulation, FallsUnderGravityThenComesToRestOnTheFloor) {
    Floor();
    Rigidbody2D& box = Body("Box", {0, 3});
    RunFor(0.3f); // ten steps of 0.03 s
    const float fallen = 3 - box.GetTransform().Position().y;
    EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.3f * 0.3f, 0.08f);
    EXPECT_LT(box.Velocity().y, -2.5f);

    RunFor(4);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.03f); // resting on its bottom
    EXPECT_TRUE(box.IsSleeping());
    EXPECT_EQ(box.Velocity(), Vec2{});
    EXPECT_FLOAT_EQ(box.Mass(), 1);
}

TEST_F(Simulation, GravityScaleAndStepSwitch) {
    struct Case {
        float scale;
        bool stepping;
        float expectSign; // of the displacement after 0.3 s
    };
    for (const Case c : {Case{1, true, -1}, Case{-1, true, 1}, Case{0, true, 0}, Case{1, false, 0}}) {
        Rigidbody2D& b = Body("B", {100, 10});
        b.SetGravityScale(c.scale);
        Physics2D::SetAutoSimulation(c.stepping);
        RunFor(0.3f);
        const float dy = b.GetTransform().Position().y - 10;
        if (c.expectSign == 0)
            EXPECT_NEAR(dy, 0, 1e-5f) << c.scale << " " << c.stepping;
        else
            EXPECT_GT(dy * c.expectSign, 0.3f) << c.scale;
        Physics2D::SetAutoSimulation(true);
        world.DestroyImmediate(b.Owner());
    }
}

TEST_F(Simulation, BounceIsAppliedBeforeTheContactHookRuns) {
    Floor().Owner().SetName("Floor");
    auto& bouncy = *new PhysicsMaterial2D();
    bouncy.bounciness = 1;
    Rigidbody2D& ball = Body("Ball", {0, 2});
    ball.Get<BoxCollider2D>()->SetSharedMaterial(Ref<PhysicsMaterial2D>(&bouncy));
    auto& log = ball.Owner().Add<ContactLog>();
    float vyAtEnter = 0;
    log.onEnter = [&](ContactLog&, const Collision2D&) { vyAtEnter = ball.Velocity().y; };
    RunFor(1.2f);
    ASSERT_GE(log.Count("enter:Floor"), 1);
    EXPECT_GT(vyAtEnter, 3);                         // already on its way up
    EXPECT_GT(log.entered[0].relativeVelocity.y, 3); // the floor's velocity minus the falling ball's
    ASSERT_GT(log.entered[0].contactCount, 0);
    EXPECT_NEAR(log.entered[0].Contact(0).point.y, 0, 0.05f);
    EXPECT_EQ(log.entered[0].Contact(0).normal, (Vec2{0, 1})); // from the floor towards the ball
    world.DestroyImmediate(bouncy);
}

TEST_F(Simulation, ForcesLastOneStepImpulsesChangeVelocityAtOnce) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& b = Body("B", {0, 0});
    b.SetMass(2);
    b.AddForce({20, 0}); // 10 m/s² for one step
    RunFor(0.3f);
    EXPECT_NEAR(b.Velocity().x, 10 * 0.03f, 1e-4f);
    b.AddForce({0, 4}, ForceMode2D::Impulse);
    EXPECT_NEAR(b.Velocity().y, 2, 1e-5f);
    b.SetVelocity({0, 0});
    b.SetAngularVelocity(90);
    EXPECT_NEAR(b.AngularVelocity(), 90, 1e-3f);
}

TEST_F(Simulation, FrozenAxesHold) {
    Physics2D::SetGravity({3, -9.81f});
    Rigidbody2D& b = Body("B", {0, 5});
    b.SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    b.SetAngularVelocity(100);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().x, 0);
    EXPECT_LT(b.GetTransform().Position().y, 4.5f);
    EXPECT_FLOAT_EQ(b.Rotation(), 0);
}

// A frozen axis holds from the step after it is set, whether it is set between frames or by a contact hook inside a
// step, and an axis set free moves again: each step takes the constraints as it begins.
TEST_F(Simulation, FrozenAxesFollowEveryChangeFromTheNextStepOn) {
    using namespace RigidbodyConstraints2D;
    Physics2D::SetGravity({3, -9.81f});
    Floor(400);
    struct Case {
        const char* name;
        std::uint8_t constraints;
        bool byHook, xHolds, yHolds;
    };
    for (const Case& c :
         {Case{"x", FreezePositionX, false, true, false}, Case{"y", FreezePositionY, false, false, true},
          Case{"both", FreezePosition, false, true, true}, Case{"none", 0, false, false, false},
          Case{"both by a hook", FreezePosition, true, true, true}}) {
        SCOPED_TRACE(c.name);
        Rigidbody2D& b = Body(std::string("B ") + c.name, {0, c.byHook ? 0.6f : 50});
        Vec3 at;
        if (c.byHook) {
            b.Owner().Add<ContactLog>().onEnter = [&](ContactLog&, const Collision2D&) {
                b.SetConstraints(c.constraints);
                at = b.GetTransform().Position();
            };
            RunFor(0.2f);
            ASSERT_EQ(b.Constraints(), c.constraints);
        } else {
            RunFor(0.2f);
            b.SetConstraints(c.constraints);
            at = b.GetTransform().Position();
        }
        RunFor(0.3f);
        const Vec3 now = b.GetTransform().Position();
        if (c.xHolds)
            EXPECT_FLOAT_EQ(now.x, at.x);
        else
            EXPECT_GT(now.x, at.x + 0.01f);
        if (c.yHolds)
            EXPECT_FLOAT_EQ(now.y, at.y);
        else
            EXPECT_LT(now.y, at.y - 0.01f);
        b.SetConstraints(0); // free again, and thrown up and on
        b.SetVelocity({2, 5});
        RunFor(0.1f);
        EXPECT_GT(b.GetTransform().Position().x, now.x + 0.01f);
        EXPECT_GT(b.GetTransform().Position().y, now.y + 0.01f);
        b.Owner().SetActive(false);
    }
}

// However the constraints come to be what they are, the next step holds what they say: written as a field (a load, a
// copy, an animation), copied with the object, or set while the body was out of the world.
TEST_F(Simulation, FrozenAxesHoldHoweverTheConstraintsWereWritten) {
    using namespace RigidbodyConstraints2D;
    Physics2D::SetGravity({3, -9.81f});
    struct Case {
        const char* name;
        std::uint8_t constraints;
        Rigidbody2D& (*freeze)(Rigidbody2D& body, std::uint8_t constraints);
    };
    for (const Case& c : {
             Case{"written as a field", FreezePositionX,
                  [](Rigidbody2D&b, std::uint8_t k) -> Rigidbody2D& {
                      ObjectFromJson("{\"constraints\":" + std::to_string(k) + "}", b);
                      return b;
                  }},
             Case{"copied with the object", FreezePositionX,
                  [](Rigidbody2D&b, std::uint8_t k) -> Rigidbody2D& {
                      b.SetConstraints(k);
                      b.Owner().SetActive(false);
                      SceneObject* copy = SceneObject::Instantiate(b.Owner());
                      copy->SetActive(true);
                      return *copy->Get<Rigidbody2D>();
                  }},
             Case{"set while out of the world", FreezePositionX,
                  [](Rigidbody2D&b, std::uint8_t k) -> Rigidbody2D& {
                      b.Owner().SetActive(false);
                      b.SetConstraints(k);
                      b.Owner().SetActive(true);
                      return b;
                  }},
             Case{"written as a field while out of the world", FreezePositionX,
                  [](Rigidbody2D&b, std::uint8_t k) -> Rigidbody2D& {
                      b.Owner().SetActive(false);
                      ObjectFromJson("{\"constraints\":" + std::to_string(k) + "}", b);
                      b.Owner().SetActive(true);
                      return b;
                  }},
             Case{"written free again as a field", 0,
                  [](Rigidbody2D&b, std::uint8_t k) -> Rigidbody2D& {
                      b.SetConstraints(FreezePosition);
                      ObjectFromJson("{\"constraints\":" + std::to_string(k) + "}", b);
                      return b;
                  }},
         }) {
        SCOPED_TRACE(c.name);
        Rigidbody2D& first = Body(std::string("B ") + c.name, {0, 50});
        RunFor(0.1f);
        Rigidbody2D& b = c.freeze(first, c.constraints);
        ASSERT_EQ(b.Constraints(), c.constraints);
        RunFor(0.1f);
        const Vec3 at = b.GetTransform().Position();
        RunFor(0.3f);
        const Vec3 now = b.GetTransform().Position();
        if (c.constraints & FreezePositionX)
            EXPECT_FLOAT_EQ(now.x, at.x);
        else
            EXPECT_GT(now.x, at.x + 0.01f);
        EXPECT_LT(now.y, at.y - 0.01f);
        b.Owner().SetActive(false);
        first.Owner().SetActive(false);
    }
}

TEST_F(Simulation, TransformMovesTeleportTheBodyAndItRidesMovingParents) {
    auto& parent = Make("Platform");
    Rigidbody2D& b = Body("Rider", {0, 0}, RigidbodyType2D::Kinematic);
    b.GetTransform().SetParent(&parent.GetTransform());
    parent.GetTransform().SetPosition({3, 4, 0});
    EXPECT_EQ(b.Position(), (Vec2{0, 0}));                                          // not yet synced...
    EXPECT_EQ(Physics2D::OverlapPoint({3, 4}).Get(), b.Get<BoxCollider2D>().Get()); // ...but queries see it
    Frames(2);
    EXPECT_EQ(b.Position(), (Vec2{3, 4}));
    b.SetVelocity({1, 0});
    RunFor(0.3f);
    EXPECT_NEAR(b.GetTransform().Position().x, 3.3f, 1e-3f);
}

TEST_F(Simulation, NestedBodiesUnderScaledAndMirroredParentsLand) {
    for (Vec3 scale : {Vec3{2, 2, 1}, Vec3{-1, 1, 1}, Vec3{1, -1, 0}}) {
        auto& floor = Floor();
        auto& parent = Make("Parent");
        parent.GetTransform().SetLocalScale(scale);
        auto& child = Make("Child", &parent);
        child.GetTransform().SetPosition({0, 3, 0});
        child.Add<Rigidbody2D>().SetFreezeRotation(true);
        child.Add<BoxCollider2D>(); // world size |scale|
        RunFor(3);
        EXPECT_NEAR(child.GetTransform().Position().y, std::fabs(scale.y) / 2, 0.04f) << scale.x << "," << scale.y;
        EXPECT_NEAR(child.GetTransform().Position().x, 0, 1e-3f);
        EXPECT_EQ(child.GetTransform().LossyScale().XY(), scale.XY()); // the simulation never touches the scale
        world.DestroyImmediate(parent);
        world.DestroyImmediate(floor.Owner());
    }
}

TEST_F(Simulation, DrawnPoseLiesBetweenTheLastTwoSteps) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& b = Body("B", {0, 0});
    b.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    b.SetVelocity({1, 0});
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        const float x = b.GetTransform().Position().x;
        const float drawn = b.DrawnPosition().x;
        EXPECT_LE(drawn, x + 1e-6f);
        EXPECT_GE(drawn, x - 0.03f - 1e-6f);
    }
    b.SetInterpolation(RigidbodyInterpolation2D::None);
    EXPECT_EQ(b.DrawnPosition(), b.GetTransform().Position().XY());
}

// A body that stops moving, however it stops, is drawn where it stands from its next step on, and one that moves
// again is drawn between its steps again.
TEST_F(Simulation, ABodyThatStopsIsDrawnWhereItStands) {
    Physics2D::SetGravity({0, 0});
    struct Case {
        const char* name;
        void (*stop)(Rigidbody2D&);
        void (*start)(Rigidbody2D&);
    };
    for (const Case& c : {
             Case{"made static", [](Rigidbody2D& b) { b.SetBodyType(RigidbodyType2D::Static); },
                  [](Rigidbody2D& b) { b.SetBodyType(RigidbodyType2D::Dynamic); }},
             Case{"put to sleep", [](Rigidbody2D& b) { b.Sleep(); }, [](Rigidbody2D& b) { b.WakeUp(); }},
             Case{"taken out of the simulation", [](Rigidbody2D& b) { b.SetSimulated(false); },
                  [](Rigidbody2D& b) { b.SetSimulated(true); }},
         }) {
        SCOPED_TRACE(c.name);
        Rigidbody2D& b = Body(std::string("B ") + c.name, {0, 0});
        b.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
        b.SetVelocity({1, 0});
        RunFor(0.2f);
        ASSERT_LT(b.DrawnPosition().x, b.GetTransform().Position().x); // drawn between its last two steps
        c.stop(b);
        RunFor(0.1f);
        for (int i = 0; i < 3; ++i) {
            Frames(1);
            EXPECT_EQ(b.DrawnPosition(), b.GetTransform().Position().XY());
        }
        c.start(b);
        b.SetVelocity({1, 0});
        RunFor(0.2f);
        EXPECT_LT(b.DrawnPosition().x, b.GetTransform().Position().x);
        b.Owner().SetActive(false);
    }
}

TEST_F(Simulation, DeactivationRemovesAndReparentingMovesColliders) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& a = Body("A", {0, 0});
    Rigidbody2D& b = Body("B", {5, 0});
    auto& part = Make("Part", &a.Owner());
    part.GetTransform().SetLocalPosition({0, 2, 0});
    auto& circle = part.Add<CircleCollider2D>();
    EXPECT_EQ(circle.AttachedRigidbody().Get(), &a);
    a.SetVelocity({1, 0});
    RunFor(0.3f);
    EXPECT_NEAR(part.GetTransform().Position().x, 0.3f, 1e-3f); // carried by A

    part.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(circle.AttachedRigidbody().Get(), &b);
    EXPECT_EQ(Physics2D::OverlapPoint(part.GetTransform().Position().XY()).Get(), &circle);
    b.SetVelocity({0, 1});
    RunFor(0.3f);
    EXPECT_NEAR(part.GetTransform().Position().y, 2.3f, 1e-3f); // now carried by B

    b.Owner().SetActive(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({5, 0.3f}));
    RunFor(0.3f);
    EXPECT_NEAR(b.GetTransform().Position().y, 0.3f, 1e-4f); // an inactive body stands still
    b.Owner().SetActive(true);
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 0.3f}));
    RunFor(0.3f);
    EXPECT_NEAR(b.GetTransform().Position().y, 0.3f, 1e-4f); // it comes back at rest
}

TEST_F(Simulation, AutomaticMassFollowsTheArea) {
    Rigidbody2D& b = Body("B", {0, 0});
    b.Get<BoxCollider2D>()->SetSize({2, 3});
    b.SetUseAutoMass(true);
    Frames(2);
    EXPECT_NEAR(b.Mass(), 6, 0.1f);
    b.SetUseAutoMass(false);
    b.SetMass(5);
    EXPECT_FLOAT_EQ(b.Mass(), 5);
}

TEST_F(Simulation, UnsimulatedBodyStandsStillAndIsHiddenYetHasBounds) {
    Floor();
    Rigidbody2D& b = Body("Ghost", {0, 3});
    b.SetSimulated(false);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(b.GetTransform().Position().y, 3);
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 3}));
    auto& box = *b.Get<BoxCollider2D>();
    EXPECT_EQ(box.GetBounds().center, (Vec3{0, 3, 0}));
    Ref<Collider2D> hits[4];
    EXPECT_EQ(Physics2D::OverlapCollider(box, hits), 0); // it may still be the query shape
    b.GetTransform().SetPosition({0, 0.2f, 0});
    EXPECT_EQ(Physics2D::OverlapCollider(box, hits), 1);
}

// A floor's edge is a line with no inside: a thing let go low over it, inside a prop that stands there, used to be
// shot out of the prop the shortest way, down through the line, and fell for ever. A prop that cannot give way lets
// it land on the edge; a heavy one that falls too presses it against the edge but never through it. One that falls
// onto the prop from above still stands on the prop.
TEST_F(Simulation, AThingLetGoInsideAPropOverAFloorsEdgeStaysOnTheEdge) {
    struct Case {
        const char* name;
        RigidbodyType2D prop;
        CollisionDetectionMode2D detection;
        float letGoAt; // the thing's centre; its 0.3 high box is 0.15 over the edge at 0.3
        Vec2 restsAt;
        float within;
    };
    const Case cases[] = {
        {"inside a carried prop",
         RigidbodyType2D::Kinematic,
         CollisionDetectionMode2D::Continuous,
         0.3f,
         {0, 0.15f},
         0.03f},
        {"inside a still prop", RigidbodyType2D::Static, CollisionDetectionMode2D::Discrete, 0.3f, {0, 0.15f}, 0.03f},
        {"inside a heavy prop that falls",
         RigidbodyType2D::Dynamic,
         CollisionDetectionMode2D::Continuous,
         0.3f,
         {0, 0.075f},
         0.15f},
        {"above a carried prop",
         RigidbodyType2D::Kinematic,
         CollisionDetectionMode2D::Continuous,
         2,
         {0, 1.0f + 0.15f},
         0.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& edge = Static<EdgeCollider2D>("Front", {0, 0});
        edge.SetPoints({{-5, 0}, {5, 0}});
        // A prop resting a little over the edge: its box from 0.1 to 1.
        Rigidbody2D& prop = Body("Prop", {0.2f, 0.55f}, c.prop);
        prop.Get<BoxCollider2D>()->SetSize({0.8f, 0.9f});
        prop.SetMass(50);
        // Carried (kinematic) to where the finger lets it go, then left to fall there.
        Rigidbody2D& thing = Body("Thing", {-3, 3}, RigidbodyType2D::Kinematic);
        thing.Get<BoxCollider2D>()->SetSize({1, 0.3f});
        thing.SetCollisionDetection(c.detection);
        thing.SetGravityScale(3.5f);
        thing.SetFreezeRotation(true);
        Frames(2);
        thing.GetTransform().SetPosition({0, c.letGoAt, 0});
        thing.SetBodyType(RigidbodyType2D::Dynamic);
        RunFor(1.5f);
        EXPECT_NEAR(thing.GetTransform().Position().x, c.restsAt.x, c.within);
        EXPECT_NEAR(thing.GetTransform().Position().y, c.restsAt.y, c.within);
        for (SceneObject* o : {&edge.Owner(), &prop.Owner(), &thing.Owner()})
            world.DestroyImmediate(*o);
        Frames(1);
    }
}

} // namespace
} // namespace Mirrowen::Engine::PhysicsTesting
