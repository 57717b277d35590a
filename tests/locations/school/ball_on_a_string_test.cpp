// The ball on a string by the court: it swings while a doll stands on either side of it, and springs back straight
// only once both sides are empty.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/transform.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/location_fixture.hpp"
#include "locations/school/yard/ball_on_a_string.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

std::string Spot(const char* name, float x) {
    return std::string("    - name: ") + name + "\n      at: [" + std::to_string(x) +
           ", -3.4]\n      layer: 8\n      BoxCollider2D: {size: [1.4, 2.6], offset: [0, 1.3], isTrigger: true}\n"
           "      MWSocket: {socketTag: {name: Default\\CharStandArea}, GoToAnchorX: true, GoToAnchorY: true}\n";
}

class BallOnAStringTest : public LocationTest {
protected:
    BallOnAStringTest() {
        Room(std::string(R"(
- name: Pole
  MWCSchoolMovingBall: {left: "./Left#MWSocket", right: "./Right#MWSocket", stringWithBall: ./String}
  children:
    - {name: String, at: [0, 1], children: [{name: Ball, at: [0, -1.5], SpriteRenderer: {sprite: "emoji:🏐"}}]}
)") + Spot("Left", -1.5f) +
             Spot("Right", 1.5f) +
             "- {name: Girl, use: characters/girl, at: [-5, -3.4], MWIdentifier: {ID: 970}}\n"
             "- {name: Boy, use: characters/boy, at: [5, -3.4], MWIdentifier: {ID: 971}}\n");
    }
    MWCSchoolMovingBall& Pole() { return Component<MWCSchoolMovingBall>("Pole"); }
    Engine::SceneObject& String() { return Named("String"); }
    float Angle() {
        const float z = std::fmod(String().GetTransform().LocalEulerAngles().z + 540.f, 360.f) - 180.f;
        return z;
    }
    Vec2 Body(const char* doll) {
        return Component<Extensions::MWECharacterController>(doll).WorldPosition() + Vec2{0, 1.2f};
    }
    void StandOn(const char* doll, float x) { Carry(Body(doll), {x, FloorY + 1.2f}); }
    // Lifts the doll off its spot and keeps it in the air.
    void Lift(const char* doll) {
        Press(Body(doll));
        DragTo(Body(doll) + Vec2{0, 2});
    }
};

TEST_F(BallOnAStringTest, ItSwingsWhileEitherSideIsTakenAndHangsStraightOnceBothAreEmpty) {
    EXPECT_FALSE(Pole().IsPlaying());
    StandOn("Girl", -1.5f);
    ASSERT_TRUE(Named("Girl").GetTransform().Parent() == &Named("Left").GetTransform());
    EXPECT_TRUE(Pole().IsPlaying());
    float low = 180, high = -180;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        low = std::min(low, Angle());
        high = std::max(high, Angle());
    }
    EXPECT_NEAR(high, 39.6f, 1.5f) << "out to 0.11 of a turn";
    EXPECT_NEAR(low, -39.6f, 1.5f) << "and as far the other way";

    StandOn("Boy", 1.5f);
    EXPECT_TRUE(Pole().IsPlaying());
    // One leaves while the other still stands: the swing goes on as it was, with nothing pulling it straight.
    Lift("Girl");
    EXPECT_TRUE(Pole().IsPlaying());
    EXPECT_EQ(Engine::Tween::Count(String()), 1) << "only the swing";
    DragTo({-5, FloorY + 1.2f});
    Release();

    Lift("Boy");
    RunFor(0.3f);
    EXPECT_FALSE(Pole().IsPlaying());
    EXPECT_NEAR(Angle(), 0, 0.5f);
    EXPECT_EQ(Engine::Tween::Count(String()), 0);
    Release();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
