// Woodwork by touch: a log laid on the workbench, sawn and hammered into a boat; a tool taken away mid-work leaves
// the log as it was.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/things_fixture.hpp"
#include "extensions/workshop/carpentry_log.hpp"
#include "extensions/workshop/carpentry_tool.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Carpentry : public ThingsTest {
protected:
    Carpentry() {
        Room(R"(
- {name: Bench, use: workshop/bench, at: [-1, -3.4], with: {id: 25601}}
- {name: Log, use: workshop/log, at: [4, -3], with: {id: 25602}}
- {name: Saw, use: workshop/saw, at: [-5, -3], with: {id: 25603}}
- {name: Hammer, use: workshop/hammer, at: [6, -2.6], with: {id: 25604}}
)");
        log = Thing("Log").Get<MWECarpentryLog>().Get();
        Bring(*log, At("Bench/Place") + Vec2{0, 0.3f});
    }
    std::string Look() const { return log->Shown()->Name(); }
    // The tool held with its bottom over the bench's place for a while, then taken away and let go.
    void Work(const char* tool, float seconds) {
        Engine::Component& t = *Thing(tool).Get<MWECarpentry>();
        Hold(Vec2{t.GetTransform().Position().x, t.GetTransform().Position().y}, At("Bench/Place") + Vec2{0, 1});
        HoldThingAt(t, At("Bench/Place") + Vec2{0, 0.6f});
        RunFor(seconds);
        HoldThingAt(t, At("Bench/Place") + Vec2{0, 4});
        Release();
    }
    MWECarpentryLog* log = nullptr;
};

TEST_F(Carpentry, ALogIsSawnAndHammeredIntoABoat) {
    ASSERT_TRUE(Find("Bench/Place").Get<Core::MWSocket>()->Contains(*log->Get<Core::MWDraggableObject>()));
    EXPECT_EQ(Look(), "log_bench");
    Work("Saw", 3.2f);
    EXPECT_EQ(Look(), "log_treated");
    EXPECT_TRUE(log->canBeWorked) << "sawn, it still waits for the hammer";
    Work("Hammer", 3.2f);
    EXPECT_EQ(Look(), "toy_boat");
    EXPECT_FALSE(log->canBeWorked);
    EXPECT_FALSE(log->CanBeWorked(MWECarpentry::Tools::saw)) << "no tool settles on a finished piece";
}

TEST_F(Carpentry, ATakenAwayToolLeavesTheLogAsItWas) {
    auto& saw = *Thing("Saw").Get<MWECarpentry>();
    Work("Saw", 1.2f); // settled and started, then taken away in the middle of the strokes
    EXPECT_FALSE(saw.Stroking());
    EXPECT_FALSE(saw.alreadyCalled) << "a new visit starts afresh";
    RunFor(2);
    EXPECT_EQ(Look(), "log_bench");
    EXPECT_TRUE(log->canBeWorked);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
