/*
 * Drives the ordered callback lists directly, then the application events object through the
 * world's pause state. Listeners made by the fixture append their mark to one shared string, so a
 * single comparison shows who ran and in what order. The untyped list passes each callback a stop
 * flag, logs what a callback throws and goes on, while the typed list passes a value and lets the
 * exception reach the caller.
 */
#include "core/runtime/application_events.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/register.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core {
namespace {

// A subscriber that writes its name when called, and can stop the rest or fail.
class Listener : public Engine::Behaviour {
public:
    std::string* calls = nullptr;
    std::string mark;
    bool stops = false, fails = false;
    void Called(bool& stop) {
        *calls += mark;
        stop = stops;
        if (fails)
            throw std::runtime_error("listener failed");
    }
};
MW_COMPONENT(Listener, Engine::Behaviour);

struct ApplicationEventsTest : Mirrowen::Testing::WorldTest {
    std::string calls;
    Listener& Add(const std::string& mark, int order, OrderedAction& list) {
        auto& l = Make(mark).Add<Listener>();
        l.calls = &calls;
        l.mark = mark;
        list.Add<&Listener::Called>(order, &l);
        return l;
    }
};

TEST_F(ApplicationEventsTest, RunsInOrderAndAnEarlierCallbackStopsOnlyThatInvocation) {
    OrderedAction list;
    // The entries run by number, 98, 100, 100, 101, whatever order they were added in. The two at
    // 100 keep their order of adding, so B comes before b.
    Add("C", 101, list);
    Listener& a = Add("A", 98, list);
    Add("B", 100, list);
    Add("b", 100, list);
    list.Invoke();
    EXPECT_EQ(calls, "ABbC");

    a.stops = true;
    // The shared string has to be emptied before each further Invoke, since listeners only append
    // to it.
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, "A");
    a.stops = false;
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, "ABbC");
}

TEST_F(ApplicationEventsTest, AFailingCallbackIsLoggedAndTheNextRuns) {
    OrderedAction list;
    Add("A", 1, list).fails = true;
    Add("B", 2, list);
    AllowError("listener failed");
    list.Invoke();
    EXPECT_EQ(calls, "AB");
    // An allowed error is still recorded, so the count proves that the failure was logged once and
    // not swallowed.
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(ApplicationEventsTest, RemovalTakesTheFirstMatchAndSkipsDestroyedTargets) {
    OrderedAction list;
    Listener& a = Add("A", 1, list);
    list.Add<&Listener::Called>(3, &a);
    Listener& b = Add("B", 2, list);
    // The same target and method are listed at 1 and 3. Removing drops the entry at 1, so what
    // remains is B at 2 and A at 3.
    list.Remove<&Listener::Called>(&a);
    list.Invoke();
    EXPECT_EQ(calls, "BA");

    Listener& never = Make("N").Add<Listener>();
    // Removing a target that was never added leaves both entries in place.
    list.Remove<&Listener::Called>(&never);
    EXPECT_EQ(list.Count(), 2u);
    world.DestroyImmediate(b.Owner());
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, "A");
}

TEST_F(ApplicationEventsTest, TypedListsPassTheValueAndLetFailuresOut) {
    OrderedActionOf<int> list;
    struct Sum {
        int total = 0;
        void Add(const int& v) {
            total += v;
            if (total > 10)
                throw std::runtime_error("too much");
        }
    } first, second;
    // Added first but ordered second, so first receives each value before second does.
    list.Add<&Sum::Add>(2, &second);
    list.Add<&Sum::Add>(1, &first);
    list.Invoke(4);
    EXPECT_EQ(first.total + second.total, 8);
    // Now 8 + 4 = 12 exceeds 10, so first throws and second keeps the 4 from the earlier
    // invocation.
    first.total = 8;
    EXPECT_THROW(list.Invoke(4), std::runtime_error);
    EXPECT_EQ(second.total, 4); // the failure ended the invocation before it
}

TEST_F(ApplicationEventsTest, PauseAndResumeReachTheListsOnceStartedAndTheObjectOutlivesScenes) {
    ApplicationEvents& events = ApplicationEvents::Instance();
    EXPECT_EQ(&ApplicationEvents::Instance(), &events);
    EXPECT_EQ(events.Owner().GetScene(), &world.PersistentScene());
    Add("P", 100, events.Pause);
    Add("U", 100, events.Unpause);

    world.SetPaused(true); // before its start: the launch notification
    world.SetPaused(false);
    EXPECT_EQ(calls, "");
    Frames(1);
    world.SetPaused(true);
    world.SetPaused(false);
    EXPECT_EQ(calls, "PU");
}

} // namespace
} // namespace Mirrowen::Core
