/*
 * Queues calls by operation name or as closures on components, steps a world through time and
 * checks which calls fired, what stays listed and what ends them. Bell is the host in each test:
 * it counts the calls that reach it, and one of its operations throws. Tests queue first, then
 * advance with RunFor or Frames, since a call fires only as world time passes its due moment.
 * Delays sit a few hundredths of a second away from the checks, so rounding to whole frames cannot
 * change a count.
 */
#include <gtest/gtest.h>

#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Engine {
namespace {

class Bell : public Behaviour {
public:
    int rings = 0;
    void Ring() { ++rings; }
    void Fail() { throw std::runtime_error("bell broke"); }
};
// Invoke finds an operation by these strings; a name with neither a registration nor a closure is
// refused.
MW_REGISTER(Bell, Behaviour) {
    type.Operation<&Bell::Ring>("Ring");
    type.Operation<&Bell::Fail>("Fail");
}

using TimedCallsTest = Testing::WorldTest;

TEST_F(TimedCallsTest, OnceRepeatingAndStacked) {
    auto& bell = Make("Bell").Add<Bell>();
    Invoke(bell, "Ring", 0.5f);
    Invoke(bell, "Ring", 0.5f); // stacks
    InvokeRepeating(bell, "Ring", 1.f, 0.25f);
    RunFor(0.45f);
    EXPECT_EQ(bell.rings, 0);
    RunFor(0.1f);
    EXPECT_EQ(bell.rings, 2);
    // This brings the total to 1.55 s, short of the next ring at 1.75, so the count is 2 + 3 = 5.
    RunFor(1.f); // the repeating one at 1.0, 1.25, 1.5
    EXPECT_EQ(bell.rings, 5);
    EXPECT_TRUE(IsInvoking(bell, "Ring"));
    CancelInvoke(bell, "Ring");
    RunFor(1.f);
    EXPECT_EQ(bell.rings, 5);
    EXPECT_FALSE(IsInvoking(bell));
}

TEST_F(TimedCallsTest, SurviveStoppedRoutinesAndFireOnInactiveObjects) {
    auto& o = Make("Bowl");
    auto& bell = o.Add<Bell>();
    int closures = 0;
    Invoke(bell, "Ring", 0.1f);
    // With a closure the name is only a label for the call, so "fill" needs no registered
    // operation.
    Invoke(bell, "fill", 0.1f, [&] { ++closures; });
    bell.StopAllRoutines();
    o.SetActive(false);
    RunFor(0.2f);
    EXPECT_EQ(bell.rings, 1);
    EXPECT_EQ(closures, 1);
}

TEST_F(TimedCallsTest, CancelAllAndDestroyedHostEndTheirCalls) {
    auto& a = Make("A").Add<Bell>();
    auto& b = Make("B").Add<Bell>();
    InvokeRepeating(a, "Ring", 0.f, 0.1f);
    // Adding 100 makes a call that outlived the cancel unmistakable: 101 instead of 1.
    Invoke(a, "other", 0.1f, [&] { a.rings += 100; });
    InvokeRepeating(b, "Ring", 0.f, 0.1f);
    Frames(1);
    CancelInvoke(a);
    Destroy(b.Owner());
    RunFor(0.5f);
    EXPECT_EQ(a.rings, 1);
    EXPECT_FALSE(IsInvoking(a));
}

// The list is passed over while no call is due and no component has gone; each way that can change is seen in time.
TEST_F(TimedCallsTest, NothingDueIsPassedOverWithoutMissingAChange) {
    TimedCalls& calls = world.Service<TimedCalls>();
    auto& keeper = Make("Keeper").Add<Bell>();
    // It also outlasts all the cases, so it is one of the calls in each listed count.
    Invoke(keeper, "Ring", 100.f); // nothing else is due before it
    struct Case {
        const char* what;
        std::function<void(Bell&)> change;
        float after;        // seconds
        int rings;          // by then
        std::size_t listed; // calls then listed
    };
    // For the repeating case, rings at 0.1 and 0.4 fall within 0.45 s, and the call stays listed
    // beside the keeper's: 2 and 2.
    const std::vector<Case> cases = {
        {"a call sooner than any", [](Bell& b) { Invoke(b, "Ring", 0.2f); }, 0.25f, 1, 1},
        {"not before its time", [](Bell& b) { Invoke(b, "Ring", 0.4f); }, 0.25f, 0, 2},
        {"a call added by a call", [](Bell& b) { Invoke(b, "first", 0.1f, [&b] { Invoke(b, "Ring", 0.2f); }); }, 0.35f,
         1, 1},
        {"a repeating call", [](Bell& b) { InvokeRepeating(b, "Ring", 0.1f, 0.3f); }, 0.45f, 2, 2},
        {"one cancelled, one kept",
         [](Bell& b) { Invoke(b, "Ring", 0.1f), CancelInvoke(b, "Ring"), Invoke(b, "Ring", 0.3f); }, 0.35f, 1, 1},
        {"its host's object gone", [](Bell& b) { Invoke(b, "Ring", 10.f), Destroy(b.Owner()); }, 0.1f, 0, 1},
        {"its host gone alone", [](Bell& b) { Invoke(b, "Ring", 10.f), Destroy(b); }, 0.1f, 0, 1},
        {"its host's object gone at once", [](Bell& b) { Invoke(b, "Ring", 10.f), DestroyImmediate(b.Owner()); }, 0.1f,
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frames(2);
        auto& bell = Make("Bell").Add<Bell>();
        // Some cases destroy the bell, so its count is read only while this reference still holds.
        const Ref<Bell> alive(&bell);
        Frames(2);
        c.change(bell);
        RunFor(c.after);
        EXPECT_EQ(alive ? bell.rings : 0, c.rings);
        EXPECT_EQ(calls.Count(), c.listed);
        if (alive)
            DestroyImmediate(bell.Owner());
        Frames(1);
    }
}

TEST_F(TimedCallsTest, UnknownOperationIsRefusedAndAFailingCallIsLogged) {
    auto& bell = Make("Bell").Add<Bell>();
    Invoke(bell, "Chime", 0.f);
    EXPECT_FALSE(IsInvoking(bell));
    AllowError("bell broke");
    Invoke(bell, "Fail", 0.f);
    // Queued behind the failing call and due at the same time, it shows that an exception does not
    // stop the calls after it.
    Invoke(bell, "Ring", 0.f);
    Frames(2);
    EXPECT_EQ(bell.rings, 1);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(TimedCallsTest, TimeScaleZeroHoldsThem) {
    auto& bell = Make("Bell").Add<Bell>();
    Invoke(bell, "Ring", 0.1f);
    world.GetClock().timeScale = 0;
    Frames(30);
    EXPECT_EQ(bell.rings, 0);
    world.GetClock().timeScale = 1;
    RunFor(0.12f);
    EXPECT_EQ(bell.rings, 1);
}

} // namespace
} // namespace Mirrowen::Engine
