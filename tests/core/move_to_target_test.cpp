/*
 * Checks over simulated time that MoveToTarget moves at its set speed, stops exactly on the target
 * and reports there.
 */
#include "core/objects/move_to_target.hpp"

#include "core_fixture.hpp"

namespace Mirrowen::Core {
namespace {

using MoveToTargetTest = Testing::CoreTest;

TEST_F(MoveToTargetTest, GlidesThereAndReportsEveryFrameItStays) {
    LoadScene(R"(
- {name: Boat, at: [0, 0, 1], MoveToTarget: {TargetPosition: [2, 0, 1], MoveSpeed: 1}}
)");
    auto& move = *Find("Boat").Get<MoveToTarget>();
    int reached = 0;
    move.ReachedTarget.Add(nullptr, [&] { ++reached; });
    // At speed 1 the 2 units take 2 seconds: 1.9 falls just short, and 0.2 more passes the
    // arrival.
    RunFor(1.9f);
    EXPECT_EQ(reached, 0);
    EXPECT_NEAR(move.WorldPositionX(), 1.9f, 0.03f);
    RunFor(0.2f);
    EXPECT_EQ(move.WorldPosition3(), (Vec3{2, 0, 1})) << "lands exactly on it";
    const int before = reached;
    Frames(3);
    EXPECT_EQ(reached, before + 3);
}

} // namespace
} // namespace Mirrowen::Core
