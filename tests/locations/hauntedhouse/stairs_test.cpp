// The haunted stairs under real touches: a toy put down on a step slides right a tenth of a unit a frame until it
// reaches the step's end; one put down beyond it stays; one lifted off stops sliding, and slides on once it is put
// back.
#include <gtest/gtest.h>

#include "locations/hauntedhouse/stairs/stairs.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A step above the floor, its end at world x 2; two toys on the floor.
constexpr const char* StairsRoom = R"(
- {name: Step, at: [0, -1], layer: 9, EdgeCollider2D: {points: [[-5, 0], [5, 0]]}, MWPlacementCollider: {}, MWCHauntedHousePushFromStairs: {xLimit: 2}}
- {name: Teddy, use: toys/draggable, at: [-4, -3.2], with: {id: 901, picture: "emoji:🧸", size: [0.8, 0.8]}}
- {name: Ball, use: toys/draggable, at: [4, -3.2], with: {id: 902, picture: "emoji:⚽", size: [0.8, 0.8]}}
)";

class StairsTest : public LocationTest {
protected:
    void SetUp() override { Room(StairsRoom); }
    MWCHauntedHousePushFromStairs& Stairs() { return Component<MWCHauntedHousePushFromStairs>("Step"); }
    // Lifts the thing and lets it go just above the step at x, then runs until it has landed there.
    void PutOnStep(const char* name, float x) {
        Carry(Thing(name).WorldPosition(), {x, -0.4f});
        for (int i = 0; i < 60 && Thing(name).CurrentPlacementParent() != Stairs().Get<Core::MWPlacementCollider>();
             ++i)
            Frames(1);
    }
};

TEST_F(StairsTest, AToyPutDownOnTheStepSlidesRightUntilItReachesTheEnd) {
    PutOnStep("Teddy", -3);
    ASSERT_EQ(Stairs().Sliding().Get(), &Thing("Teddy"));
    const float x = Thing("Teddy").WorldPositionX();
    Frames(10);
    EXPECT_NEAR(Thing("Teddy").WorldPositionX() - x, 1, 0.11f) << "a tenth of a unit a frame";
    RunFor(1.5f);
    EXPECT_GE(Thing("Teddy").WorldPositionX(), 2);
    EXPECT_LT(Thing("Teddy").WorldPositionX(), 2.1f) << "and no further";
    EXPECT_FALSE(Stairs().Pushing());
}

TEST_F(StairsTest, AToyPutDownBeyondTheEndStaysWhereItIs) {
    PutOnStep("Ball", 3);
    const float x = Thing("Ball").WorldPositionX();
    RunFor(0.5f);
    EXPECT_NEAR(Thing("Ball").WorldPositionX(), x, 1e-4f);
    EXPECT_FALSE(Stairs().Pushing());
}

TEST_F(StairsTest, AToyLiftedOffStopsSlidingAndSlidesOnWhenPutBack) {
    PutOnStep("Teddy", -4);
    Frames(5);
    Press(Thing("Teddy").WorldPosition());
    DragTo(Thing("Teddy").WorldPosition() + Vec2{0, 1.5f}, 4);
    Frames(6);
    const float held = Thing("Teddy").WorldPositionX();
    Frames(10);
    EXPECT_NEAR(Thing("Teddy").WorldPositionX(), held, 0.02f) << "no slide in the finger";
    DragTo(finger + Vec2{-1, -1.2f}, 4);
    Frames(15);
    Release();
    const float back = Thing("Teddy").WorldPositionX();
    RunFor(0.5f);
    EXPECT_GT(Thing("Teddy").WorldPositionX(), back + 1) << "put back, it slides on";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
