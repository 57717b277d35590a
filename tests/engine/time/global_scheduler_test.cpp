/*
 * Checks routines and delayed calls that belong to no component: the phase of the frame they run
 * in, killing them by tag, and their outliving a scene. Count and LateHook write to one shared
 * log, whose order shows who ran first.
 */
#include <gtest/gtest.h>

#include "engine/reflect/register.hpp"
#include "engine/time/global_scheduler.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

using GlobalSchedulerTest = Testing::WorldTest;

// The name is taken by value, so the routine keeps its own copy across waits; a reference to the
// caller's temporary would dangle.
Routine Count(std::vector<std::string>* log, std::string name) {
    for (;;) {
        log->push_back(name);
        co_await NextFrame();
    }
}

class LateHook : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;

private:
    void LateInFrame() override { log->push_back("late hook"); }
};
MW_COMPONENT(LateHook, Behaviour);

TEST_F(GlobalSchedulerTest, OwnerlessRoutinesRunInTheirPhaseUntilKilledByTag) {
    std::vector<std::string> log;
    auto& hook = Make("Hook").Add<LateHook>();
    hook.log = &log;
    GlobalScheduler::Start(Count(&log, "frame"), "door");
    GlobalScheduler::Start(Count(&log, "late"), "door-late", SchedulePhase::Late);
    Frames(1);
    // Drops what the start and the first frame logged, leaving one full frame to compare.
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "late hook", "late"}));
    GlobalScheduler::Kill("door-"); // exact tags only
    EXPECT_EQ(GlobalScheduler::Count("door-late"), 1u);
    GlobalScheduler::Kill("door");
    EXPECT_EQ(GlobalScheduler::Count("door"), 0u);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late hook", "late"}));
}

TEST_F(GlobalSchedulerTest, DelayedCallsWaitAtLeastAFrameAndDieByTag) {
    int fired = 0;
    GlobalScheduler::After(
        0.f, [&] { ++fired; }, "a");
    GlobalScheduler::After(
        0.25f, [&] { fired += 10; }, "b", SchedulePhase::Late);
    GlobalScheduler::After(
        0.25f, [&] { fired += 100; }, "c");
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
    GlobalScheduler::Kill("c");
    RunFor(0.3f);
    // 1 from the first call and 10 from b, whose 0.25 s has passed; c was killed before adding its
    // 100.
    EXPECT_EQ(fired, 11);
}

TEST_F(GlobalSchedulerTest, OwnerlessRoutinesSurviveSceneUnloads) {
    std::vector<std::string> log;
    Scene& room = world.CreateScene("Room");
    world.SetActiveScene(room);
    Make("Lamp");
    GlobalScheduler::Start(Count(&log, "tick"), "t");
    world.UnloadScene(room);
    Frames(2);
    // One entry at the start and one for each frame after the unload.
    EXPECT_EQ(log.size(), 3u);
}

} // namespace
} // namespace Mirrowen::Engine
