/*
 * Checks that the event pipe hands each event to its listeners in the order they subscribed, and
 * that TimeSpent rounds and restarts. The sinks write what they receive into one shared string,
 * and elapsed time is made by setting the clock, so no test waits.
 */
#include <gtest/gtest.h>

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/analytics/time_spent.hpp"
#include "engine/reflect/register.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core {
namespace {

class EventSink : public Engine::Behaviour {
public:
    std::string* log = nullptr;
    const AnalyticEventPipe::Parameters* lastList = nullptr;
    void Simple(const std::string& name) { *log += Name() + ":" + name + " "; }
    void Custom(const std::string& name, const AnalyticEventPipe::Parameters& parameters) {
        // The address is kept so that the test can see the list arrive by reference, uncopied.
        lastList = &parameters;
        *log += Name() + ":" + name + "(" + std::to_string(parameters.size()) + ") ";
    }
};
MW_COMPONENT(EventSink, Engine::Behaviour);

struct AnalyticsTest : Mirrowen::Testing::WorldTest {
    // The clock override outlives a test, so it is lifted here even when a check failed halfway.
    ~AnalyticsTest() override { Engine::DateTime::SetClockOverride(std::nullopt); }
};

TEST_F(AnalyticsTest, EventsReachEverySubscriberInOrderWithTheSenderList) {
    AnalyticEventPipe pipe;
    std::string log;
    pipe.InvokeSimpleEvent("lost"); // nobody listens
    EventSink* sinks[2];
    for (int i = 0; i < 2; ++i) {
        auto& o = Make(i == 0 ? "first" : "second");
        sinks[i] = &o.Add<EventSink>();
        sinks[i]->SetName(o.Name());
        sinks[i]->log = &log;
        pipe.OnInvokedSimpleEvent.Add<&EventSink::Simple>(sinks[i]);
        pipe.OnInvokedCustomEvent.Add<&EventSink::Custom>(sinks[i]);
    }
    pipe.InvokeSimpleEvent("start");
    const AnalyticEventPipe::Parameters parameters{{"room_name", "Kitchen"}, {"count", 0}, {"ratio", 0.5}};
    pipe.InvokeCustomEvent("room_session", parameters);
    EXPECT_EQ(log, "first:start second:start first:room_session(3) second:room_session(3) ");
    EXPECT_EQ(sinks[1]->lastList, &parameters);
    // The second entry was built from the integer 0, which must still count as a value.
    EXPECT_EQ(parameters[1].longValue, 0);
    EXPECT_FALSE(parameters[1].stringValue || parameters[1].doubleValue);
    EXPECT_EQ(parameters[0].stringValue, "Kitchen");
}

TEST_F(AnalyticsTest, TimeSpentRoundsToTenSecondsAndRestarts) {
    const Engine::DateTime start(2026, 5, 1, 10, 0, 0, 0, Engine::DateKind::Utc);
    struct Case {
        double seconds;
        const char* text;
    };
    // Ties go up: 45 becomes 50, and 125 becomes 130, written 2_10. 599 rounds to 600 and carries
    // into the minutes as 10_0.
    for (const Case& c : {Case{44, "0_40"}, Case{45, "0_50"}, Case{599, "10_0"}, Case{64, "1_0"}, Case{125, "2_10"},
                          Case{4.9, "0_0"}}) {
        Engine::DateTime::SetClockOverride(start.Ticks());
        TimeSpent watch(Engine::DateTime::UtcNow());
        Engine::DateTime::SetClockOverride(start.AddSeconds(c.seconds).Ticks());
        EXPECT_EQ(watch.RoundedTimeSpent(), c.text) << c.seconds;
        // The clock has not moved since the first reading, so 0_0 shows that reading restarts the
        // watch.
        EXPECT_EQ(watch.RoundedTimeSpent(), "0_0");
    }
    EXPECT_EQ(TimeSpent::FormatTimer(125), "2_10");
}

} // namespace
} // namespace Mirrowen::Core
