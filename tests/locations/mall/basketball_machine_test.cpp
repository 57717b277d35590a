// The basketball machine: a timed game started and ended by its button and its clock, baskets that score only during
// a game, misses that end under the cover or in the ball area, the rim's nudge, a load that ends a game, and a save
// while balls are on their way.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/animation/sprite_flipbook.hpp"
#include "locations/mall/arcade_fixture.hpp"
#include "locations/mall/third_floor/ball_swipe.hpp"
#include "locations/mall/third_floor/basketball_machine.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The hoop at the top (its net at y 2.5), three stations below it (the cover sits at the middle one, y 0), the ball
// area at the bottom, two balls kept under the cover, and a tappable ball with its swipe thrower.
constexpr const char* Machine = R"(
- {name: Score, at: [-5, 3], MWIdentifier: {ID: 73490}, WorldText: {text: ""}}
- {name: Time, at: [-3, 3], MWIdentifier: {ID: 73491}, WorldText: {text: ""}}
- name: Thrower
  MWCMallBallThrow:
    throwDuration: 0.5
    limitX: [-6, 3]
    limitY: [-3, 2]
    basketHoop: {_target: /Machine, _objectId: 73496, _typeId: "Game:Mirrowen.Locations.MWCMallBasketHoop"}
    items: [{_target: /Tap ball, _objectId: 73497, _typeId: "Game:Mirrowen.Core.MWClickableObject"}]
- {name: Tap ball, use: toys/tappable, at: [-2, -2], MWIdentifier: {ID: 73497}, with: {picture: "emoji:🏀", size: [0.8, 0.8]}}
- name: Machine
  MWIdentifier: {ID: 73496}
  MWCMallBasketHoop:
    throwArea: "./Throw area#MWSocket"
    ballArea: "./Ball area#MWSocket"
    button: "./Button#MWClickableObject"
    upForce: 1
    throwDuration: 0.4
    gameDuration: 3
    rscore: {_target: /Score, _objectId: 73490, _typeId: "Engine:Mirrowen.Engine.WorldText"}
    rtime: {_target: /Time, _objectId: 73491, _typeId: "Engine:Mirrowen.Engine.WorldText"}
    edge: {collider: "./Rim#BoxCollider2D", push: [1, 0], duration: 0.2}
    net: {transform: ./Net, collider: "./Net#BoxCollider2D"}
    cover:
      stateAnimation: "./Flap#MWESpriteAnimation"
      keepBallAnimation: "./Lamp#MWESpriteAnimation"
      sortingGroup: "./Kept#SortingGroup"
      closedOrder: 5
      openOrder: 1
      index: 1
      dropBallsDelay: 0.5
    targets:
      - {transform: ./Top, horizontalForce: 0, duration: 0.1}
      - {transform: ./Middle, horizontalForce: 0, duration: 0.1}
      - {transform: ./Bottom, horizontalForce: 0, duration: 0.1}
  children:
    - {name: Button, use: toys/tappable, at: [-5, -2], with: {picture: "emoji:🔴", size: [1, 1]}}
    - {name: Net, at: [0, 2.5], BoxCollider2D: {size: [1, 0.6], isTrigger: true}}
    - {name: Rim, at: [1.5, 2.5], BoxCollider2D: {size: [1, 0.6], isTrigger: true}}
    - {name: Top, at: [0, 1.5]}
    - {name: Middle, at: [0, 0]}
    - {name: Bottom, at: [0, -2.5]}
    - {name: Throw area, use: toys/socket, at: [4, -2], with: {id: 73492, tag: Mall\Hoop, size: [1.5, 1.5]}}
    - {name: Ball area, use: toys/socket, at: [0, -3], with: {id: 73493, tag: Mall\BallArea, size: [3, 1]}}
    - {name: Flap, SpriteRenderer: {}, MWESpriteAnimation: {spriteRenderer: ., sprites: ["emoji:⬛", "emoji:⬜"], frameSpeed: 0.05}}
    - {name: Lamp, SpriteRenderer: {}, MWESpriteAnimation: {spriteRenderer: ., sprites: ["emoji:⚫", "emoji:🟠", "emoji:🟡"], frameSpeed: 0.05}}
    - name: Kept
      SortingGroup: {sortingOrder: 5}
      children:
        - {name: Ball 1, use: toys/draggable, at: [-0.5, 0.3], with: {id: 73494, picture: "emoji:🏀", size: [0.6, 0.6]}}
        - {name: Ball 2, use: toys/draggable, at: [0.5, 0.3], with: {id: 73495, picture: "emoji:🏀", size: [0.6, 0.6]}}
)";

class BasketballTest : public ArcadeTest {
protected:
    void SetUp() override {
        Room(Machine);
        Frames(3);
        ASSERT_TRUE(Hoop().Ready());
    }
    MWCMallBasketHoop& Hoop() { return Component<MWCMallBasketHoop>("Machine"); }
    std::string Text(const char* name) { return Component<Engine::WorldText>(name).text; }
    Engine::Transform& Ball(const char* name) { return Named(name).GetTransform(); }
    std::string ParentOf(const char* name) { return Ball(name).Parent()->Owner().Name(); }
    void StartGame() {
        Tap({-5, -2});
        RunFor(0.6f);
        ASSERT_TRUE(Hoop().isActive);
    }
    // Thrown from where it comes down with its bottom at (x, bottom): each half of a throw covers a third of the
    // way to the net's x (0), so that a ball lands at four ninths of its start.
    void Throw(const char* name, float x, float bottom) {
        Engine::Transform& ball = Ball(name);
        ball.SetPosition({x * 9 / 4, bottom + 0.3f, 0});
        Hoop().ReceiveBall(Ref<Engine::Transform>(&ball));
    }
    bool Touchable(const char* name) { return Named(name).Get<Engine::Collider2D>()->Enabled(); }
};

TEST_F(BasketballTest, AGameRollsTheKeptBallsOutCountsDownAndEndsOneSecondAfterZero) {
    Tap({-5, -2});
    RunFor(0.3f);
    EXPECT_FALSE(Hoop().isActive) << "the game starts after the cover's delay";
    RunFor(0.3f);
    EXPECT_TRUE(Hoop().isActive);
    EXPECT_EQ(Text("Score"), "0");
    EXPECT_EQ(Text("Time"), "3");
    RunFor(1.5f);
    EXPECT_EQ(Hoop().BallsMoving(), 0);
    EXPECT_EQ(ParentOf("Ball 1"), "Ball area");
    EXPECT_EQ(ParentOf("Ball 2"), "Ball area");
    EXPECT_NEAR(Ball("Ball 1").Position().y, -2.2f, 0.01f) << "at rest on the bottom station";
    EXPECT_TRUE(Touchable("Ball 1"));
    EXPECT_EQ(Text("Time"), "2");
    Throw("Ball 1", 0, 2.5f);
    RunFor(1.f);
    EXPECT_EQ(Text("Score"), "1");
    RunFor(1.2f); // 0 shows, then a second passes and the cover's delay
    EXPECT_EQ(Text("Time"), "0");
    EXPECT_TRUE(Hoop().isActive);
    RunFor(1.5f);
    EXPECT_FALSE(Hoop().isActive);
    EXPECT_EQ(Text("Time"), "");
    EXPECT_EQ(Text("Score"), "1") << "the last score stays shown";
}

// Where a ball that comes down from the hoop ends: scoring only counts during a game.
TEST_F(BasketballTest, ABallThatComesDownEndsWhereItsBottomFalls) {
    struct Case {
        const char* what;
        bool game;
        float x, bottom;
        int score;
        const char* parent;
    };
    const Case cases[] = {
        {"a basket during a game drops to the ball area", true, 0, 2.5f, 1, "Ball area"},
        {"a basket outside a game ends under the cover", false, 0, 2.5f, 0, "Kept"},
        {"a miss above the cover outside a game stays under it", false, -3, 1.2f, 0, "Kept"},
        {"a miss below the cover outside a game reaches the ball area", false, -3, -1.f, 0, "Ball area"},
        {"a miss during a game reaches the ball area", true, -3, 1.2f, 0, "Ball area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.game != Hoop().isActive) {
            Tap({-5, -2});
            RunFor(2.f);
        }
        ASSERT_EQ(Hoop().isActive, c.game);
        const int before = Hoop().currentScore;
        Throw("Ball 2", c.x, c.bottom);
        RunFor(1.5f);
        EXPECT_EQ(Hoop().currentScore - before, c.score);
        EXPECT_EQ(ParentOf("Ball 2"), c.parent);
        EXPECT_TRUE(Touchable("Ball 2"));
    }
}

TEST_F(BasketballTest, ABallOnTheRimIsNudgedAlongAndThenFalls) {
    Throw("Ball 1", 1.5f, 2.5f);
    RunFor(0.38f);
    EXPECT_NEAR(Ball("Ball 1").Position().x, 1.5f, 0.1f);
    RunFor(0.27f);
    EXPECT_NEAR(Ball("Ball 1").Position().x, 2.5f, 0.05f) << "moved by the rim's push";
    RunFor(1.5f);
    EXPECT_EQ(ParentOf("Ball 1"), "Kept");
    EXPECT_EQ(Hoop().BallsMoving(), 0);
}

// The lamp shows the balls kept under the flap: lit while any wait there, dark once the last is taken, lit again
// by the first one that comes back.
TEST_F(BasketballTest, TheLampGoesOutWithTheLastKeptBallAndLightsWithTheFirstBack) {
    auto& lamp = Component<Extensions::MWESpriteAnimation>("Machine/Lamp");
    RunFor(0.3f);
    EXPECT_EQ(lamp.index, 2) << "lit at the start: balls are kept";
    const auto takeOut = [&](const char* name) {
        const Vec3 at = Ball(name).Position();
        Press({at.x, at.y});
        DragTo({-4, -2.5f});
        Release();
        RunFor(0.5f);
    };
    takeOut("Ball 1");
    EXPECT_EQ(lamp.index, 2) << "one ball still kept";
    takeOut("Ball 2");
    EXPECT_EQ(lamp.index, 0) << "dark once the last kept ball is taken";
    Throw("Ball 2", -3, 1.2f);
    RunFor(1.5f);
    ASSERT_EQ(ParentOf("Ball 2"), "Kept");
    EXPECT_EQ(lamp.index, 2) << "lit by the first ball back";
}

TEST_F(BasketballTest, ALoadEndsAGameSilentlyAndTheNextGameCountsFromNothing) {
    StartGame();
    RunFor(1.5f);
    Throw("Ball 1", 0, 2.5f);
    RunFor(1.f);
    ASSERT_EQ(Text("Score"), "1");
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(Hoop().isActive);
    EXPECT_EQ(Text("Time"), "");
    RunFor(4.f);
    EXPECT_FALSE(Hoop().isActive) << "the clock of the ended game does not come back";
    StartGame();
    Throw("Ball 1", 0, 2.5f);
    RunFor(1.f);
    EXPECT_EQ(Text("Score"), "1");
    EXPECT_EQ(Hoop().currentScore, 1);
}

TEST_F(BasketballTest, ASaveLetsEveryBallOnItsWayArriveTouchable) {
    StartGame();
    RunFor(0.05f);
    ASSERT_EQ(Hoop().BallsMoving(), 2);
    ASSERT_FALSE(Touchable("Ball 1")) << "a falling ball cannot be caught";
    Throw("Ball 2", -3, 1.2f);
    RunFor(0.1f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(Hoop().BallsMoving(), 0);
    for (const char* ball : {"Ball 1", "Ball 2"}) {
        SCOPED_TRACE(ball);
        EXPECT_TRUE(Touchable(ball));
        EXPECT_EQ(ParentOf(ball), "Ball area");
        EXPECT_NEAR(Named(ball).Get<Engine::Collider2D>()->GetBounds().Min().y, -2.5f, 0.01f)
            << "on the bottom station";
    }
    const Vec3 at = Ball("Ball 1").Position();
    RunFor(1.f);
    EXPECT_NEAR(Ball("Ball 1").Position().y, at.y, 1e-4f) << "nothing of the cut fall comes later";
}

TEST_F(BasketballTest, ASwipeCarriesATappedBallWithinTheLimitsAndATapHandsItOverAtOnce) {
    Engine::Transform& ball = Named("Tap ball").GetTransform();
    Press({-2, -2});
    DragTo({6, 2});
    Release();
    RunFor(0.2f);
    EXPECT_LT(ball.Position().x, 2.61f) << "kept inside the right limit";
    RunFor(5.f);
    EXPECT_EQ(ball.Parent()->Owner().Name(), "Kept") << "the machine threw it and it missed";
    ball.SetPosition({-2, -2, 0});
    Tap({-2, -2});
    Frames(3);
    EXPECT_EQ(Hoop().BallsMoving(), 1) << "a tap is thrown at once";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
