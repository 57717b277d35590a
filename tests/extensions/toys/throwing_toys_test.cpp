// Toys that throw or shoot, under real frames and touches: the catapult swings its arm and flings its stone; a dart
// flicked fast flies over a socket and one let go over the board sticks; a laser gun flashes while it is held.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/things_fixture.hpp"
#include "extensions/toys/catapult.hpp"
#include "extensions/toys/laser_gun.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

using Core::MWDraggableObject;
using Core::MWSocket;

// Has no set-up of its own: each test loads the room it needs, works the toys by touches and then
// reads their state back after a number of frames or seconds. The pointers and references a test
// takes are into its own room.
class ThrowingToys : public ThingsTest {};

TEST_F(ThrowingToys, TheCatapultFlingsItsStoneUpAndAwayAndStandsReadyAgain) {
    Room(R"(
- {name: Catapult, use: toys/catapult, at: [-4, -3.4], with: {id: 31970, cup_id: 31971}}
- {name: Stone, use: toys/rock, at: [2, -3], with: {id: 31972}}
)");
    MWECatapult& catapult = *Find("Catapult").Get<MWECatapult>();
    MWSocket& cup = *Find("Catapult/Cup").Get<MWSocket>();
    MWDraggableObject& stone = *Thing("Stone").Get<MWDraggableObject>();
    // Let go 0.3 above the cup, so that the stone drops in. The throw below means nothing without
    // a stone in the cup, hence the ASSERT that follows.
    Bring(stone, At("Catapult/Cup") + Vec2{0, 0.3f});
    ASSERT_TRUE(cup.Contains(stone));
    const Vec2 press = At("Catapult") + Vec2{0.8f, 0.6f};

    Tap(press);
    EXPECT_TRUE(catapult.isPlaying);
    EXPECT_FALSE(catapult.Get<Engine::BoxCollider2D>()->Enabled()) << "no second throw while it swings";
    float highest = stone.WorldPositionY();
    // The height is read before each step, so the one reached by the seventh frame is picked up by
    // the first pass of the next loop. The check between the loops therefore sees the state after
    // exactly seven frames.
    for (int i = 0; i < 7; ++i, Frames(1))
        highest = std::max(highest, stone.WorldPositionY());
    EXPECT_FALSE(cup.Contains(stone)) << "flung at the throwing frame";
    EXPECT_GT(stone.Physics()->Velocity().x, 2.f) << "away from the catapult";
    for (int i = 0; i < 30; ++i, Frames(1))
        highest = std::max(highest, stone.WorldPositionY());
    EXPECT_GT(highest, At("Catapult/Cup 2").y + 0.3f) << "and up";
    EXPECT_FALSE(catapult.isPlaying);
    EXPECT_TRUE(catapult.Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Find("Catapult/Frame 0").ActiveSelf());
    EXPECT_FALSE(Find("Catapult/Frame 2").ActiveSelf());
    // At rest the cup must be back at the place of `Cup 0`, not merely near it, or a second stone
    // would be aimed at the wrong spot.
    EXPECT_NEAR((At("Catapult/Cup") - At("Catapult/Cup 0")).Magnitude(), 0, 1e-4f);
    RunFor(4);
    EXPECT_GT(stone.WorldPositionX(), -3.f) << "it lands away across the room";
    EXPECT_LT(stone.WorldPositionY(), -2.f);

    Tap(press);
    RunFor(0.5f);
    EXPECT_FALSE(catapult.isPlaying) << "an empty cup swings and throws nothing";
}

TEST_F(ThrowingToys, ADartFlickedFastFliesOverASocketAndOneLetGoOverTheBoardSticks) {
    Room(R"(
- {name: Box, use: toys/socket, at: [0, -2.8], with: {id: 31973, tag: Toys\Darts, size: [2, 1.2]}}
- {name: Dart, use: toys/dart, at: [-5, -3], with: {id: 31974, tags: [{socketTag: {name: Toys\Darts}}]}}
- {name: Darts board, use: toys/dart_board, at: [4, 1.5]}
)");
    MWDraggableObject& dart = *Thing("Dart").Get<MWDraggableObject>();
    MWSocket& box = *Find("Box").Get<MWSocket>();
    // Along the floor in big steps, let go in the last of them.
    TouchScript::Down(1, Pixel(dart.WorldPosition()));
    Frames(1);
    // From about x -5, nine steps of 0.6, one a frame, take the finger to about 0.4, inside the
    // box, which spans -1 to 1. The finger lifts straight after the last step, so the dart is
    // still fast when it is let go.
    for (Vec2 at = dart.WorldPosition(); at.x < 0;) {
        at.x += 0.6f;
        TouchScript::Move(1, Pixel(at));
        Frames(1);
    }
    TouchScript::Up(1, Pixel(box.WorldPosition()));
    Frames(40);
    EXPECT_FALSE(box.Contains(dart)) << "too fast for the socket";

    // The same dart and the same socket, now brought by the ordinary carry. This rules out that
    // the first check passed only because the socket would never take this dart.
    Bring(dart, box.WorldPosition() + Vec2{0, 0.3f});
    EXPECT_TRUE(box.Contains(dart)) << "slowly it goes in";

    Bring(dart, At("Darts board"));
    // The wait gives a dart that did not stick time to drop away from the board.
    RunFor(2);
    EXPECT_NEAR((dart.WorldPosition() - At("Darts board")).Magnitude(), 0, 0.1f) << "it sticks on the board";
    EXPECT_TRUE(dart.Physics()->Kinematic());
}

TEST_F(ThrowingToys, ALaserGunFlashesEveryTwoSecondsWhileHeldFromTwoSecondsOn) {
    Room(R"(- {name: Laser gun, use: toys/laser_gun, at: [0, -3], with: {id: 31975}})");
    MWELaserGun& gun = *Thing("Laser gun").Get<MWELaserGun>();
    struct Case {
        float held;
        std::vector<float> flashes;
    };
    // Held for 5 s the gun must flash at 2 s and 4 s; held for 1.5 s it must not flash at all.
    // Both cases use the same gun, so the second also needs the first to have left nothing
    // running.
    for (const Case& c : {Case{5, {2, 4}}, Case{1.5f, {}}}) {
        SCOPED_TRACE(testing::Message() << "held " << c.held << " s");
        const Vec2 at = gun.WorldPosition();
        TouchScript::Down(1, Pixel(at));
        const double from = Engine::Now().time;
        std::vector<float> seen;
        bool was = false;
        // Notes only the moment the beam goes from off to on, so a flash that lasts several frames
        // counts once. Times are counted from the press.
        auto watch = [&] {
            const bool on = gun.lineRenderer->Enabled();
            if (on && !was)
                seen.push_back(static_cast<float>(Engine::Now().time - from));
            was = on;
        };
        while (Engine::Now().time - from < c.held) {
            Frames(1);
            watch();
        }
        TouchScript::Up(1, Pixel(at));
        // Watching goes on after the finger lifts: a flash that came late would lengthen `seen`
        // and fail the size check.
        for (int i = 0; i < 300; ++i) {
            Frames(1);
            watch();
        }
        // An ASSERT, as the loop below indexes `c.flashes` by the size of `seen`.
        ASSERT_EQ(seen.size(), c.flashes.size());
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.flashes[i], 0.05f);
        EXPECT_FALSE(gun.isShowingLaser);
    }
}

TEST_F(ThrowingToys, ALaserGunInADollsRightHandPointsTheOtherWay) {
    Room(R"(
- {name: Laser gun, use: toys/laser_gun, at: [-4, -3], with: {id: 31976}}
- {name: Girl, use: characters/girl, at: [1, -3.4], MWIdentifier: {ID: 31977}}
)");
    MWELaserGun& gun = *Thing("Laser gun").Get<MWELaserGun>();
    struct Case {
        const char* hand;
        float away; // held out away from the other hand, which it would overlap too
        float xScale;
    };
    // The right hand comes first, so the left-hand case starts with a gun already mirrored to -1
    // and shows that the mirroring is undone when it changes hands.
    for (const Case& c : {Case{"Right hand", 0.6f, -1}, Case{"Left hand", -0.6f, 1}}) {
        SCOPED_TRACE(c.hand);
        Bring(gun, At(std::string("Girl/Sprites/") + c.hand) + Vec2{c.away, 0});
        ASSERT_NE(gun.CurrentSocketParent(), nullptr);
        EXPECT_FLOAT_EQ(gun.GetTransform().LocalScale().x, c.xScale);
    }
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
