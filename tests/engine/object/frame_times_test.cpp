// The times of a frame's parts, as a driver looking for the slowest frame reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/reflect/register.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// Holds up the frame hooks of every fourth frame, as a save within a frame does.
class Slow : public Behaviour {
public:
    int frames = 0;

private:
    void EachFrame() override {
        if (++frames % 4 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};
MW_COMPONENT(Slow, Behaviour);

class FrameTimesTest : public Testing::WorldTest {
protected:
    int lastCount = 0;
};

TEST_F(FrameTimesTest, EachFrameIsTimedByItsPartsAndTheSlowOneShowsWhere) {
    Slow& slow = Make("Slow").Add<Slow>();
    std::vector<FrameTimes> seen;
    std::vector<bool> held; // whether the behaviour held up the frame
    world.WatchFrames([&](const FrameTimes& t) {
        seen.push_back(t);
        held.push_back(slow.frames > 0 && slow.frames % 4 == 0 && (held.empty() || slow.frames != lastCount));
        lastCount = slow.frames;
    });
    Frames(8);
    world.WatchFrames(nullptr);
    Frames(2); // no longer watched
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_GE(std::count(held.begin(), held.end(), true), 1);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].frame, seen[0].frame + i);
        // The slow frames' time lies in the frame hooks.
        if (held[i]) {
            EXPECT_GE(seen[i].seconds[FrameTimes::Hooks], 0.019);
            EXPECT_GE(seen[i].Total(), seen[i].seconds[FrameTimes::Hooks]);
        } else {
            EXPECT_LT(seen[i].seconds[FrameTimes::Hooks], 0.019);
        }
    }
    EXPECT_STREQ(FrameTimes::Name(FrameTimes::Hooks), "hooks");
    EXPECT_STREQ(FrameTimes::Name(FrameTimes::Destruction), "destruction");
}

// A world standing still runs its input and tasks alone, and is timed all the same.
TEST_F(FrameTimesTest, AWorldStandingStillIsTimedToo) {
    std::vector<FrameTimes> seen;
    world.WatchFrames([&](const FrameTimes& t) { seen.push_back(t); });
    world.SetStandingStill(true);
    Frames(2);
    world.SetStandingStill(false);
    world.WatchFrames(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].seconds[FrameTimes::Hooks], 0);
}

} // namespace
} // namespace Mirrowen::Engine
