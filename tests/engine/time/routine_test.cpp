#include <gtest/gtest.h>

#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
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

} // namespace
} // namespace Mirrowen::Engine
