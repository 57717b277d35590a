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
    Invoke(a, "other", 0.1f, [&] { a.rings += 100; });
    InvokeRepeating(b, "Ring", 0.f, 0.1f);
    Frames(1);
    CancelInvoke(a);
    Destroy(b.Owner());
    RunFor(0.5f);
    EXPECT_EQ(a.rings, 1);
    EXPECT_FALSE(IsInvoking(a));
}

TEST_F(TimedCallsTest, UnknownOperationIsRefusedAndAFailingCallIsLogged) {
    auto& bell = Make("Bell").Add<Bell>();
    Invoke(bell, "Chime", 0.f);
    EXPECT_FALSE(IsInvoking(bell));
    AllowError("bell broke");
    Invoke(bell, "Fail", 0.f);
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
