// A flick upwards throws a thing as hard whatever the frame rate; a slow release or a flick downwards only drops it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/drag/drag_fixture.hpp"

namespace Mirrowen::Core::Testing {
namespace {

struct Throw : DragTest {
    // Presses the thing at `from`, moves the finger at `velocity` (world units per second) for `seconds` in frames
    // of `frame` seconds, and lifts it while it still moves. Returns the thing's velocity once it has left the
    // finger and had a physics step.
    Vec2 Flick(MWDraggableObject& thing, Vec2 from, Vec2 velocity, float seconds, float frame) {
        TouchScript::Down(1, Pixel(from));
        world.Step(frame);
        Vec2 at = from;
        for (float t = 0; t < seconds - 1e-4f; t += frame) {
            at = at + velocity * frame;
            TouchScript::Move(1, Pixel(at));
            world.Step(frame);
        }
        EXPECT_TRUE(thing.IsMoving());
        TouchScript::Up(1, Pixel(at));
        for (float t = 0; t < 0.1f; t += frame)
            world.Step(frame);
        return thing.Physics()->Velocity();
    }
};

TEST_F(Throw, AFlickFliesAsFarAtAnyFrameRateAndASlowReleaseOnlyDrops) {
    struct Case {
        const char* what;
        Vec2 finger; // world units per second
        float frame; // seconds
        bool thrown;
    };
    const Case cases[] = {
        {"a flick up and right at 60 frames a second", {30, 30}, 1.f / 60, true},
        {"the same flick at 30 frames a second", {30, 30}, 1.f / 30, true},
        {"the same flick at 120 frames a second", {30, 30}, 1.f / 120, true},
        {"a slow carry let go while moving", {1, 1}, 1.f / 60, false},
        {"a fast flick downwards", {20, -20}, 1.f / 60, false},
    };
    float flown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MWDraggableObject& ball = Toy("Ball", {-6, 0.4f});
        Frames(2);
        const Vec2 v = Flick(ball, {-6, 0.4f}, c.finger, 0.12f, c.frame);
        const float releasedAt = ball.WorldPositionX();
        RunFor(3);
        const float travel = ball.WorldPositionX() - releasedAt;
        if (c.thrown) {
            EXPECT_GT(v.x, 1.2f) << "it leaves along the flick";
            EXPECT_GT(travel, 1.2f);
            if (flown == 0)
                flown = travel;
            EXPECT_NEAR(travel, flown, 0.15f * flown) << "as far as at 60 frames a second";
        } else {
            EXPECT_LT(std::abs(travel), 0.3f) << "let go, it drops where it is";
        }
        EXPECT_FALSE(ball.IsMoving());
        Engine::DestroyImmediate(ball.Owner());
        Frames(1);
    }
}

// A thing let go where no floor lies under it falls past every floor; it goes back to where it began rather than
// falling for ever, out of every room.
TEST_F(Throw, AThingThatFallsPastEveryFloorGoesBackToWhereItBegan) {
    MWDraggableObject& ball = Toy("Ball", {5, 0.4f});
    Frames(2);
    Engine::SceneObject& floor = Find("Floor");
    Carry(1, ball.WorldPosition(), {8, 3});
    floor.GetTransform().SetPosition({0, -50, 0}); // nothing under it now
    Frames(5);
    TouchScript::Up(1, Pixel({8, 3}));
    RunFor(2);
    floor.GetTransform().SetPosition({0, 0, 0});
    RunFor(2);
    EXPECT_GT(ball.WorldPositionY(), -1.f) << "it is not still falling";
    EXPECT_NEAR(ball.WorldPositionX(), 5, 0.05f) << "back where it began";
    EXPECT_TRUE(ball.Physics()->Kinematic() || std::abs(ball.Physics()->Velocity().y) < 0.5f) << "and at rest there";
}

} // namespace
} // namespace Mirrowen::Core::Testing
