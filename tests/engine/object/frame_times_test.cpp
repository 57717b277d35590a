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

// Spends its first frame running on a processor and its second asleep, 20 ms of each, as a long save and a wait
// for another thread's lock would.
class RunsThenSleeps : public Behaviour {
public:
    int frames = 0;

private:
    void EachFrame() override {
        if (++frames == 1) {
            const ThreadUsage from = ThreadUsage::Now();
            while (ThreadUsage::Now().Since(from).ran < 0.020) {}
        } else if (frames == 2) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};
MW_COMPONENT(RunsThenSleeps, Behaviour);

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

// A frame's time is told apart by what the thread did: the one that ran is counted as running, however busy the
// machine (what it did not run is the machine's), and the one that slept as blocked, with the switch that slept.
TEST_F(FrameTimesTest, AFrameThatRanIsToldFromOneThatSlept) {
    Make("Busy").Add<RunsThenSleeps>();
    std::vector<FrameTimes> seen;
    world.WatchFrames([&](const FrameTimes& t) { seen.push_back(t); });
    Frames(2);
    world.WatchFrames(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    const TimeSplit ran = SplitTime(seen[0].Total(), seen[0].used);
    EXPECT_GE(ran.ran, 0.020);
    EXPECT_LT(ran.blocked, 0.005);
    const TimeSplit slept = SplitTime(seen[1].Total(), seen[1].used);
    EXPECT_GE(slept.blocked, 0.018);
    EXPECT_LT(slept.ran, 0.010);
    EXPECT_GE(seen[1].used.voluntarySwitches, 1);
    EXPECT_NEAR(slept.ran + slept.descheduled + slept.blocked, seen[1].Total(), 1e-9);
}

// Without the kernel's waiting time, a stretch that never slept was the machine's, and one that slept is blocked.
TEST(TimeSplitTest, WithoutTheKernelsWaitingTimeTheSwitchesSayWhose) {
    ThreadUsage spent;
    spent.ran = 0.004;
    EXPECT_NEAR(SplitTime(0.030, spent).descheduled, 0.026, 1e-12);
    spent.voluntarySwitches = 1;
    EXPECT_NEAR(SplitTime(0.030, spent).blocked, 0.026, 1e-12);
    spent.waitedToRun = 0.020;
    const TimeSplit known = SplitTime(0.030, spent);
    EXPECT_NEAR(known.descheduled, 0.020, 1e-12);
    EXPECT_NEAR(known.blocked, 0.006, 1e-12);
}

} // namespace
} // namespace Mirrowen::Engine
