// The treadmill: a doll on the belt runs with the mask at her mouth, both bobbing, the motor humming, the hose drawn
// to the mask and the screen told "True"; taken off, all stops and the mask is parked out of sight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/machine/state_machine.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/hospital/hospital_fixture.hpp"
#include "locations/hospital/treadmill_room/treadmill.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The belt's tag is also among the ball's, so the socket takes the ball though it is no doll. The
// screen changes state only on the events "True" and "False", so once one has come, the state's
// name tells which came last.
constexpr const char* Treadmill = R"(
- name: Treadmill
  at: [0, -2]
  MWCHospitalThreadmill: {mask: {_target: /Screen/Mask}, end: ./Hose, sound: sounds/belt_hum, width: 0.12}
  children:
    - {name: Hose, at: [1.5, 2], children: [{name: Link 1, at: [0, -0.3]}, {name: Link 2, at: [0, -0.6]}]}
    - {name: Line, LineRenderer: {}, SortingGroup: {}}
    - {name: Belt, use: toys/socket, at: [0, 0], with: {id: 68701, tag: Default\CharStandArea, size: [2, 1]}}
- name: Screen
  at: [3, 2]
  StateMachine:
    machineName: Screen
    startState: Idle
    states:
      - {name: Idle, transitions: [{event: "True", to: Running}]}
      - {name: Running, transitions: [{event: "False", to: Idle}]}
  children:
    - {name: Mask, at: [0, 0], MWIdentifier: {ID: 68702}, children: [{name: Hose end, at: [0, 0.2]}]}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
- {name: Ball, use: toys/draggable, at: [-4, -3.3], with: {id: 68703, picture: "emoji:⚽", tags: [{socketTag: {name: Default\CharStandArea}}]}}
)";

class TreadmillTest : public HospitalTest {
protected:
    // WakePoses comes before the room is built, and the half second gives the machine time to set
    // itself up. If the assertion fails, gtest skips the test body, so no test runs on a
    // half-ready machine.
    void SetUp() override {
        WakePoses();
        Room(Treadmill);
        RunFor(0.5f);
        ASSERT_TRUE(Machine().IsSetUp());
    }
    MWCHospitalThreadmill& Machine() { return Component<MWCHospitalThreadmill>("Treadmill"); }
    MWSocket& Belt() { return Component<MWSocket>("Belt"); }
    std::string Screen() { return Engine::StateMachine::Find(Named("Screen"))->ActiveStateName(); }
    Vec3 Mask() { return Named("Screen/Mask").GetTransform().Position(); }
    bool Motor() {
        for (auto& c : Named("Treadmill").GetAllInChildren<MWAudioController>(true))
            if (c->IsPlaying())
                return true;
        return false;
    }
    bool HoseShown() { return Named("Line").Get<Engine::SortingGroup>()->Enabled(); }
    // The highest and lowest y a thing takes over a while.
    std::pair<float, float> Swing(const char* name, float seconds) {
        // Both start beyond any height in the room, so the first frame sets them. Half a second
        // makes 0.5 x 60 = 30 frames, read one by one; a time under a sixtieth of a second runs
        // none and gives back 1e9 and -1e9.
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            const float y = Named(name).GetTransform().Position().y;
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        return {lo, hi};
    }
    // Read anew on each call, since the mouth moves with the doll. It needs the mouth to exist, so
    // the test that destroys it compares the mask with its parked height instead.
    Vec3 Mouth() { return Named("Girl").Get<Extensions::MWECharacterController>()->socketData.mouth->WorldPosition3(); }
};

TEST_F(TreadmillTest, AnEmptyTreadmillStandsStillWithTheMaskParked) {
    EXPECT_FALSE(Machine().isOn);
    EXPECT_EQ(Mask(), MWCHospitalThreadmill::parked);
    EXPECT_EQ(Screen(), "Idle");
    EXPECT_FALSE(Motor());
    EXPECT_FALSE(HoseShown());
}

TEST_F(TreadmillTest, ADollOnTheBeltRunsWithTheMaskAtHerMouth) {
    ASSERT_TRUE(Belt().Receive(Thing("Girl")));
    RunFor(0.6f);
    EXPECT_TRUE(Machine().isOn);
    EXPECT_EQ(Screen(), "Running");
    EXPECT_TRUE(Motor());
    EXPECT_TRUE(HoseShown());
    // The mask and the runner bob together, by 0.05, back and forth.
    const auto [lo, hi] = Swing("Screen/Mask", 0.5f);
    // Readings taken once a frame may miss the very top or bottom of a bob, hence the 0.01 of
    // slack.
    EXPECT_NEAR(hi - lo, 0.05f, 0.01f);
    const auto [blo, bhi] = Swing("Belt", 0.5f);
    EXPECT_NEAR(bhi - blo, 0.05f, 0.01f);
    EXPECT_NEAR(Mask().x, Mouth().x, 0.05f);
    // The hose runs from its fixed end through the links to the mask.
    const auto& line = *Named("Line").Get<Engine::LineRenderer>();
    // Hose, Link 1, Link 2 and Hose end make 4 points, with indices 0 to 3. The test ends here if
    // the count is wrong, because the lines below read point 3.
    ASSERT_EQ(line.PositionCount(), 4);
    const Vec3 end = Named("Hose end").GetTransform().Position();
    EXPECT_NEAR(line.GetPosition(3).x, end.x, 1e-4);
    // The height may be off by one whole bob, 0.05, and a little more; x gets no such allowance.
    EXPECT_NEAR(line.GetPosition(3).y, end.y, 0.06f);
}

TEST_F(TreadmillTest, TakingTheRunnerOffStopsItAllEvenMidBob) {
    Belt().Receive(Thing("Girl"));
    RunFor(0.6f + 0.09f); // half way up a bob
    Belt().Remove(Thing("Girl"));
    Frames(1);
    EXPECT_FALSE(Machine().isOn);
    EXPECT_EQ(Screen(), "Idle");
    EXPECT_FALSE(Motor());
    EXPECT_FALSE(HoseShown());
    EXPECT_EQ(Mask(), MWCHospitalThreadmill::parked);
    // A bob left running would move the belt or the mask again during this half second. The scene
    // puts the belt at [0, 0], so a bob merely halted half way would show below as a height other
    // than zero.
    RunFor(0.5f);
    EXPECT_EQ(Named("Belt").GetTransform().LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(Engine::Tween::Count(Named("Belt")), 0);
    EXPECT_EQ(Engine::Tween::Count(Named("Screen/Mask")), 0);
    EXPECT_EQ(Mask(), MWCHospitalThreadmill::parked);
}

TEST_F(TreadmillTest, ADollWithoutAMouthStillRunsAndTheMaskBobsWhereItHangs) {
    // The mouth's object goes before she is put on the belt, so the machine meets a doll with no
    // place for the mask.
    Engine::DestroyImmediate(Named("Girl").Get<Extensions::MWECharacterController>()->socketData.mouth->Owner());
    ASSERT_TRUE(Belt().Receive(Thing("Girl")));
    RunFor(0.6f);
    EXPECT_TRUE(Machine().isOn);
    EXPECT_TRUE(Motor());
    EXPECT_EQ(Screen(), "Running");
    // Parked it was, parked it stays, and it bobs there.
    const auto [lo, hi] = Swing("Screen/Mask", 0.5f);
    // The bob goes upward from where the mask hangs: its lowest point is the parked height, its
    // highest about 0.05 above.
    EXPECT_NEAR(lo, MWCHospitalThreadmill::parked.y, 0.01f);
    EXPECT_NEAR(hi - lo, 0.05f, 0.01f);
}

TEST_F(TreadmillTest, AThingThatIsNoDollStartsTheMotorButTheMaskStaysParked) {
    ASSERT_TRUE(Belt().Receive(Thing("Ball")));
    RunFor(0.5f);
    EXPECT_TRUE(Machine().isOn);
    EXPECT_TRUE(Motor());
    EXPECT_EQ(Screen(), "Running");
    EXPECT_EQ(Mask(), MWCHospitalThreadmill::parked);
    EXPECT_EQ(Engine::Tween::Count(Named("Belt")), 0);
}

// A doll on the belt when the room starts, as a restart finds her, runs at once.
class TreadmillAtStart : public HospitalTest {};

TEST_F(TreadmillAtStart, ADollAlreadyOnTheBeltRunsAtOnce) {
    WakePoses();
    std::string scene = Treadmill;
    // The first text must match the belt's line in the scene exactly, its single backslash written
    // twice here. The new text closes the belt only after the children, so Runner hangs under Belt
    // from the start.
    Put(scene, "with: {id: 68701, tag: Default\\CharStandArea, size: [2, 1]}}",
        "with: {id: 68701, tag: Default\\CharStandArea, size: [2, 1]},\n       children: [{name: Runner, use: "
        "characters/girl}]}");
    Room(scene);
    auto& machine = Component<MWCHospitalThreadmill>("Treadmill");
    // No time is run between Room and this check, so the machine must have noticed her while
    // starting.
    EXPECT_TRUE(machine.isOn);
    const Vec3 mouth = Named("Runner").Get<Extensions::MWECharacterController>()->socketData.mouth->WorldPosition3();
    EXPECT_NEAR(Named("Screen/Mask").GetTransform().Position().x, mouth.x, 0.05f);
    EXPECT_NEAR(Named("Screen/Mask").GetTransform().Position().y, mouth.y, 0.06f);
    RunFor(0.5f);
    EXPECT_EQ(Engine::StateMachine::Find(Named("Screen"))->ActiveStateName(), "Running");
    EXPECT_TRUE(Named("Line").Get<Engine::SortingGroup>()->Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
