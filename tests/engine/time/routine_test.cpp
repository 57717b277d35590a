#include <gtest/gtest.h>

#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/timed_calls.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// Where the stack stands in the caller.
[[gnu::noinline]] std::uintptr_t StackMark() {
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

// Restarts itself from inside its own body, as a tap handler that replays an animation does.
class Replayer : public Behaviour {
public:
    RoutineSlot slot;
    int runs = 0, limit = 0;
    std::vector<std::uintptr_t> depths;
    Routine Play() {
        depths.push_back(StackMark());
        if (++runs < limit)
            slot.Restart(this, Play());
        co_await NextFrame();
    }
    Routine Named() {
        for (;;)
            co_await NextFrame();
    }
};
MW_COMPONENT(Replayer, Behaviour);

using RoutineTest = Testing::WorldTest;

TEST_F(RoutineTest, RestartingItselfKeepsTheStackFlat) {
    auto& r = Make("R").Add<Replayer>();
    r.limit = 5000;
    r.slot.Restart(&r, r.Play());
    EXPECT_EQ(r.runs, 5000);
    ASSERT_GE(r.depths.size(), 3u);
    // Every restart runs at the same depth as the second: none nests inside the one before.
    for (std::size_t i = 2; i < r.depths.size(); ++i)
        ASSERT_EQ(r.depths[i], r.depths[1]) << i;
    EXPECT_TRUE(r.slot.IsRunning());
    Frames(2);
    EXPECT_FALSE(r.slot.IsRunning());
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppedByNameOnly) {
    auto& r = Make("R").Add<Replayer>();
    const RoutineHandle a = StartRoutine(r, r.Named(), "spin");
    const RoutineHandle b = StartRoutine(r, r.Named(), "spin");
    const RoutineHandle c = StartRoutine(r, r.Named(), "other");
    Frames(1);
    StopRoutine(r, "spin");
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning());
}

// A host's routines are linked through the host: ending the first, a middle one or the last, and clearing the
// scheduler, must each leave the others reachable from it and nothing of the ended ones.
TEST_F(RoutineTest, AHostsRoutinesStayLinkedAsTheyEndInAnyOrderAndAfterAClear) {
    auto& r = Make("R").Add<Replayer>();
    auto& other = Make("O").Add<Replayer>();
    const RoutineHandle elsewhere = StartRoutine(other, other.Named(), "spin");
    std::vector<RoutineHandle> h;
    for (const char* name : {"a", "b", "c", "d", "e"})
        h.push_back(StartRoutine(r, r.Named(), name));
    const auto running = [&] {
        std::string names;
        for (std::size_t i = 0; i < h.size(); ++i)
            if (h[i].IsRunning())
                names += static_cast<char>('a' + i);
        return names;
    };
    StopRoutine(r, "c"); // a middle one
    StopRoutine(r, "a"); // the first
    StopRoutine(r, "e"); // the last
    EXPECT_EQ(running(), "bd");
    h.push_back(StartRoutine(r, r.Named(), "f")); // joins after the last still linked
    StopRoutine(r, "d");
    EXPECT_EQ(running(), "bf");
    StopAllRoutines(r);
    EXPECT_EQ(running(), "");
    EXPECT_TRUE(elsewhere.IsRunning());
    h.push_back(StartRoutine(r, r.Named(), "g"));
    world.Routines().Clear();
    EXPECT_EQ(world.Routines().Count(), 0u);
    h.clear();
    h.push_back(StartRoutine(r, r.Named(), "a")); // the host starts again from nothing
    h.push_back(StartRoutine(r, r.Named(), "b"));
    StopRoutine(r, "a");
    EXPECT_EQ(running(), "b");
    world.DestroyImmediate(r.Owner());
    EXPECT_EQ(running(), "");
    EXPECT_EQ(world.Routines().Count(), 0u);
}

// Notes the frame on which each of its waits ended.
class Waiter : public Behaviour {
public:
    std::vector<std::uint64_t> ended;
    bool open = false;
    int spins = 0;
    Routine Nothing() {
        co_await Until([] { return true; });
        ended.push_back(FrameCount());
        co_await Seconds(0);
        ended.push_back(FrameCount());
        co_await Until([this] { return open; });
        ended.push_back(FrameCount());
    }
    Routine Spin() {
        for (;;) {
            ++spins;
            co_await Seconds(0);
        }
    }
    Routine Chained(float first, float second) {
        co_await Seconds(first);
        ended.push_back(FrameCount());
        co_await Over(second, [](float) {});
        ended.push_back(FrameCount());
    }
    void Called() { ended.push_back(FrameCount()); }
};
MW_COMPONENT(Waiter, Behaviour);

TEST_F(RoutineTest, AWaitWithNothingToWaitForGoesStraightOn) {
    auto& w = Make("W").Add<Waiter>();
    const std::uint64_t frame = FrameCount();
    StartRoutine(w, w.Nothing());
    EXPECT_EQ(w.ended, (std::vector<std::uint64_t>{frame, frame})) << "a test that holds and 0 s cost no frame";
    Frames(2);
    w.open = true;
    Frames(1);
    EXPECT_EQ(w.ended.back(), frame + 3) << "a test that comes to hold is seen in the frame it holds";
}

TEST_F(RoutineTest, ALoopOfEmptyWaitsGivesTheFrameBack) {
    auto& w = Make("W").Add<Waiter>();
    StartRoutine(w, w.Spin());
    EXPECT_EQ(w.spins, static_cast<int>(Scheduler::MostAtOnce) + 1);
    Frames(1);
    EXPECT_EQ(w.spins, 2 * (static_cast<int>(Scheduler::MostAtOnce) + 1)) << "and goes on in the next";
}

// Frames of a tenth of a second are not exact in floats, nor is 0.3 s: the clock counts whole ticks, so a wait the
// frame length divides ends on its frame wherever it starts, and chained waits do not drift.
TEST_F(RoutineTest, WaitsThatTheFrameDividesEndOnTheirFrame) {
    struct Case {
        float frame, first, second;
        int warmUp; // frames of 1/60 s first, so that the waits start on an inexact time
        int firstFrames, secondFrames;
    };
    for (const Case c : {Case{0.1f, 0.3f, 0.3f, 0, 3, 3}, Case{0.1f, 0.7f, 1.1f, 7, 7, 11},
                         Case{0.25f, 2.5f, 0.75f, 7, 10, 3}, Case{1.f / 60, 0.2f, 0.35f, 13, 12, 21},
                         // 2.4f holds a hair more than 2.4: the wait still ends on the frame at 2.4 s
                         Case{1.f / 60, 2.4f, 2.8f, 5, 144, 168}}) {
        auto& w = Make("W").Add<Waiter>();
        for (int i = 0; i < c.warmUp; ++i)
            world.Step(1.f / 60);
        const std::uint64_t start = FrameCount();
        StartRoutine(w, w.Chained(c.first, c.second));
        After(w, c.first, &Waiter::Called);
        for (int i = 0; i < c.firstFrames + c.secondFrames + 2; ++i)
            world.Step(c.frame);
        ASSERT_EQ(w.ended.size(), 3u) << c.first;
        EXPECT_EQ(w.ended[0], start + c.firstFrames) << c.frame << " " << c.first;
        EXPECT_EQ(w.ended[1], start + c.firstFrames) << "the timed call, " << c.first;
        EXPECT_EQ(w.ended[2], start + c.firstFrames + c.secondFrames) << c.frame << " " << c.second;
        world.DestroyImmediate(w.Owner());
    }
}

} // namespace
} // namespace Mirrowen::Engine
