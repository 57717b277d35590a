#include <gtest/gtest.h>

#include "engine/object/event.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "testing/allocation_counter.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

// A behaviour doing what most of the game's do every frame: a hook, a routine that waits, an event.
class Busy : public Behaviour {
public:
    Event<int> OnTick;
    int heard = 0, steps = 0;
    void Hear(int n) { heard += n; }

private:
    void WhenStarted() override {
        OnTick.Add<&Busy::Hear>(this);
        StartRoutine(*this, Loop());
    }
    void EachFrame() override { OnTick.Raise(1); }
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            co_await Seconds(0.05f);
            ++steps;
        }
    }
};
MW_COMPONENT(Busy, Behaviour);

using Allocations = Testing::WorldTest;
const char* volatile sink = nullptr;

TEST_F(Allocations, ASteadyFrameAnEventRaiseAndARoutineResumeAllocateNothing) {
    std::vector<Busy*> busy;
    for (int i = 0; i < 50; ++i)
        busy.push_back(&Make("Busy").Add<Busy>());
    for (int i = 0; i < 100; ++i)
        Make("Idle");
    {
        Testing::AllocationWatch watch; // the counter sees what it should
        std::string text(100, 'x');
        sink = text.data();
        EXPECT_EQ(watch.Count(), 1u);
    }
    Frames(10); // starts, first lists, first waits
    {
        Testing::AllocationWatch watch;
        Frames(60);
        EXPECT_EQ(watch.Count(), 0u) << "in steady frames";
    }
    {
        Testing::AllocationWatch watch;
        busy[0]->OnTick.Raise(2);
        EXPECT_EQ(watch.Count(), 0u) << "in a raise";
    }
    EXPECT_GT(busy[0]->steps, 5);
    EXPECT_EQ(busy[0]->heard, 72);
}

} // namespace
} // namespace Mirrowen::Engine
