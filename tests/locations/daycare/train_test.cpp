// The toy train: what it takes at the station, its laps by the switch, the crossings, a save mid-lap and the depot
// that hands it its locomotive.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "daycare_fixture.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/daycare/train_room/toy_train.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The switch in view at the middle; the track where the train's constants put it.
constexpr const char* room = R"(
- name: Train
  at: [276.75, 1.35]
  layer: 8
  BoxCollider2D: {size: [3.6, 1.4], isTrigger: true}
  MWIdentifier: {ID: 990}
  MWSocket: {socketTag: {name: Daycare\Train}, maxAcceptedItems: 5, MoveToAnimation: false}
- name: Switch
  layer: 8
  BoxCollider2D: {size: [1.5, 1.3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCTrain:
    rSocket: {_target: "/Train#MWSocket"}
    swich: ./Lever
    sound: sounds/wheels_roll
    listOfPos: [[276.45, 1.35], [275.7, 1.35], [274.95, 1.35]]
  children:
    - {name: Lever, rotation: 60}
    - {name: BarierControlerRight, MWEObjectAnimation: {objects: [./Up, ./Down], frameSpeed: 0.2}, children: [{name: Up}, {name: Down, active: false}]}
    - {name: BarierControlerLeft, MWEObjectAnimation: {objects: [./Up, ./Down], frameSpeed: 0.2}, children: [{name: Up}, {name: Down, active: false}]}
    - {name: LampControlerRight, MWEObjectAnimation: {objects: [./Off, ./On], frameSpeed: 0.3, loop: true}, children: [{name: Off}, {name: On, active: false}]}
    - {name: LampControlerLeft, MWEObjectAnimation: {objects: [./Off, ./On], frameSpeed: 0.3, loop: true}, children: [{name: Off}, {name: On, active: false}]}
- name: Depot
  at: [3, 2]
  layer: 8
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Daycare\Train}, maxAcceptedItems: 3}
  MWCDaycareTrainPos: {trainsocket: /Train}
- {name: train_1, use: toys/draggable, at: [-5, -3.4], with: {id: 991, picture: "emoji:🚂", tags: [{socketTag: {name: Daycare\Train}}]}}
- {name: Wagon 1, use: toys/draggable, at: [-3, -3.4], with: {id: 992, picture: "emoji:🚃", tags: [{socketTag: {name: Daycare\Train}}]}}
- {name: Wagon 2, use: toys/draggable, at: [-1, -3.4], with: {id: 993, picture: "emoji:🚃", tags: [{socketTag: {name: Daycare\Train}}]}}
- {name: Wagon 3, use: toys/draggable, at: [1, -3.4], with: {id: 994, picture: "emoji:🚃", tags: [{socketTag: {name: Daycare\Train}}]}}
- {name: Wagon 4, use: toys/draggable, at: [3, -3.4], with: {id: 995, picture: "emoji:🚃", tags: [{socketTag: {name: Daycare\Train}}]}}
)";

class TrainTest : public DaycareTest {
protected:
    void SetUp() override {
        Room(room);
        Frames(2);
        train = &Component<MWCTrain>("Switch");
    }
    // Puts the locomotive on first and then the wagons by number, so Wagon 1 gets the first entry
    // of listOfPos, Wagon 2 the second and Wagon 3 the third. A failed ASSERT here returns from
    // Load only, and the calling test runs on.
    void Load(int wagons) {
        ASSERT_TRUE(Put("train_1", "Train"));
        for (int i = 1; i <= wagons; ++i)
            ASSERT_TRUE(Put("Wagon " + std::to_string(i), "Train"));
    }
    // Takes a path as well as a bare name, which the barriers and lamps need because both sides
    // have children of the same names.
    bool Shown(const std::string& frame) { return Named(frame).ActiveSelf(); }
    bool Pickable(const std::string& thing) { return Thing(thing).Physics()->DraggableCollider()->Enabled(); }
    void ExpectTrainAt(float x, float y, const char* when) {
        EXPECT_NEAR(At("Train").x, x, 0.05f) << when;
        EXPECT_NEAR(At("Train").y, y, 0.05f) << when;
    }

    MWCTrain* train = nullptr;
};

// A wagon in the socket is not enough: the lever keeps its resting 60 degrees, so the switch needs
// the locomotive before it even turns.
TEST_F(TrainTest, WithoutItsLocomotiveTheSwitchDoesNothing) {
    ASSERT_TRUE(Put("Wagon 1", "Train"));
    Tap({0, 0});
    RunFor(1);
    EXPECT_FALSE(train->IsOn());
    EXPECT_NEAR(Angle("Lever"), 60, 1e-3f);
    ExpectTrainAt(276.75f, 1.35f, "at rest");
}

TEST_F(TrainTest, ALapRunsRightDownLeftUpAndHomeAndTheNextFollows) {
    Load(2);
    // The locomotive stands 0.6 ahead of the Train object's 276.75, while the wagons take the
    // first two positions of listOfPos.
    EXPECT_NEAR(At("train_1").x, 277.35f, 1e-3f);
    EXPECT_NEAR(At("Wagon 1").x, 276.45f, 1e-3f);
    EXPECT_NEAR(At("Wagon 2").x, 275.7f, 1e-3f);
    Tap({0, 0});
    RunFor(0.15f);
    EXPECT_NEAR(Angle("Lever"), 60 - 120, 0.5f) << "turned clockwise";
    EXPECT_TRUE(train->IsGoing());
    EXPECT_FALSE(Pickable("Wagon 1")) << "nothing is picked off a moving train";
    EXPECT_FALSE(Named("Train").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Component<Extensions::MWEObjectAnimation>("LampControlerRight").isPlaying);
    RunFor(1.133f); // a tap takes four frames: the lever's turn ended 1.25 s ago
    // With the tap's 0.067 s this makes 1.35 s: 0.1 for the lever and 1.25 of the 2.5 s leg, so
    // the train has gone 2.85 of its 5.7 units and stands at 279.6.
    ExpectTrainAt(276.75f + (282.45f - 276.75f) / 2, 1.35f, "half way to the right end");
    EXPECT_TRUE(Shown("Switch/BarierControlerRight/Down")) << "the right barrier is down";
    EXPECT_TRUE(Shown("Switch/BarierControlerLeft/Up"));
    RunFor(1.3f);
    // At the right end it drops onto the lower track and sets off left.
    EXPECT_NEAR(At("Train").y, -1.4f, 0.05f);
    EXPECT_FALSE(Component<Extensions::MWEObjectAnimation>("LampControlerRight").isPlaying);
    EXPECT_TRUE(Shown("Switch/LampControlerRight/Off")) << "the right lamp stopped and reset";
    // Now about 2.65 s since the press; the lower track takes 5 s, from 2.6 to 7.6, so this lands
    // just after the climb at the left end.
    RunFor(5);
    EXPECT_NEAR(At("Train").y, 1.35f, 0.05f) << "up at the left end";
    EXPECT_LT(At("Train").x, 271.5f);
    EXPECT_TRUE(Component<Extensions::MWEObjectAnimation>("LampControlerLeft").isPlaying);
    // The last 2.5 s leg ends at 10.1 s, and the clock then reads about 10.15, so the next lap is
    // only some 0.05 s old.
    RunFor(2.5f);
    // Home, and since the switch is still on the next lap has begun.
    EXPECT_GT(At("Train").x, 276.75f);
    EXPECT_NEAR(At("Train").y, 1.35f, 0.05f);
    EXPECT_TRUE(train->IsGoing());
    EXPECT_NEAR(At("Wagon 2").x - At("Train").x, 275.7f - 276.75f, 1e-3f) << "the wagons ride along";
}

// Switching off does not stop a train under way: the lever turns back at once, but the lap is run
// to its end, and the train then rests with its colliders enabled again.
TEST_F(TrainTest, TurnedOffMidLapTheTrainEndsAtTheStationAndTakesThingsAgain) {
    Load(1);
    Tap({0, 0});
    RunFor(1);
    Tap({0, 0});
    RunFor(0.2f);
    EXPECT_NEAR(Angle("Lever"), 60, 0.5f) << "the lever turns back";
    // Brings the time to about 10.8 s, past the lap's end at 10.1; the further 3 s below would
    // show a new lap if one began.
    RunFor(9.5f);
    ExpectTrainAt(276.75f, 1.35f, "after the lap");
    EXPECT_FALSE(train->IsGoing());
    RunFor(3);
    ExpectTrainAt(276.75f, 1.35f, "resting");
    EXPECT_TRUE(Pickable("Wagon 1"));
    EXPECT_TRUE(Named("Train").Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(TrainTest, OffAndOnAgainInOneLapStartsNoSecondLapBesideIt) {
    Load(1);
    Tap({0, 0});
    RunFor(1);
    Tap({0, 0});
    RunFor(0.3f);
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_TRUE(train->IsOn());
    // One lap from the first tap, whose lever turned for 0.1 s: at the right end 2.6 s after it, not later.
    RunFor(0.7f);
    // About 2.5 s after the first tap the train is still on the upper track, near 282.2 at an even
    // speed; 0.2 s later it has passed the end at 2.6 s and dropped. A second lap running beside
    // it would upset these times.
    EXPECT_NEAR(At("Train").y, 1.35f, 0.05f);
    EXPECT_LT(At("Train").x, 282.4f);
    RunFor(0.2f);
    EXPECT_NEAR(At("Train").y, -1.4f, 0.05f);
}

TEST_F(TrainTest, AWagonTakenOffTheFrontLetsTheOthersCloseUp) {
    Load(3);
    // The freed first position goes to Wagon 2 and the second to Wagon 3. Neither the count nor
    // listOfVagons includes the locomotive, so two are left.
    Component<MWSocket>("Train").Remove(Thing("Wagon 1"));
    Frames(1);
    EXPECT_NEAR(At("Wagon 2").x, 276.45f, 1e-3f);
    EXPECT_NEAR(At("Wagon 3").x, 275.7f, 1e-3f);
    EXPECT_EQ(train->NumberOfWagons(), 2);
    EXPECT_EQ(train->listOfVagons.size(), 2u);
}

TEST_F(TrainTest, AWagonBeyondTheStationsSlotsIsRefused) {
    // Locomotive and three wagons make four things, one below the socket's maxAcceptedItems of 5,
    // so it is the three entries of listOfPos that set the limit here.
    Load(3);
    EXPECT_FALSE(Put("Wagon 4", "Train"));
    EXPECT_EQ(train->NumberOfWagons(), 3);
    EXPECT_FALSE(Component<MWSocket>("Train").Contains(Thing("Wagon 4")));
}

TEST_F(TrainTest, ASaveMidLapSetsTheTrainAtRestAndEmptiesIt) {
    Load(2);
    Tap({0, 0});
    RunFor(4); // on the lower track
    // The checks follow with no frame between, so the hook must have the train home and empty by
    // the time Raise returns; a save would otherwise hold it mid-track.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    ExpectTrainAt(276.75f, 1.35f, "at the station at once");
    EXPECT_EQ(Component<MWSocket>("Train").Count(), 0) << "the locomotive and the wagons fell out";
    EXPECT_FALSE(train->LocomotiveIn());
    EXPECT_FALSE(train->IsOn());
    EXPECT_EQ(train->NumberOfWagons(), 0);
    EXPECT_TRUE(train->listOfVagons.empty());
    EXPECT_NEAR(Angle("Lever"), 60, 1e-3f);
    for (const char* a : {"LampControlerRight", "LampControlerLeft", "BarierControlerRight", "BarierControlerLeft"}) {
        EXPECT_FALSE(Component<Extensions::MWEObjectAnimation>(a).isPlaying) << a;
        EXPECT_EQ(Component<Extensions::MWEObjectAnimation>(a).index, 0) << a;
    }
    // At the save the lap was about 4 s old and had some 6 s to go, so 8 s would bring out a step
    // left pending.
    RunFor(8);
    ExpectTrainAt(276.75f, 1.35f, "no step of the old lap follows");
    // Loaded again after the save, it closes up behind a wagon taken off as before.
    Load(2);
    Component<MWSocket>("Train").Remove(Thing("Wagon 1"));
    Frames(1);
    EXPECT_NEAR(At("Wagon 2").x, 276.45f, 1e-3f);
}

TEST_F(TrainTest, ASaveWhileTheLeverTurnsLeavesItAtRest) {
    Load(1);
    Tap({0, 0}); // the tap's frames end before the lever's tenth of a second
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // 0.3 s outlasts the lever's turn, so a turn still running would show here, as would the lap
    // that follows it.
    RunFor(0.3f);
    EXPECT_NEAR(Angle("Lever"), 60, 1e-3f);
    ExpectTrainAt(276.75f, 1.35f, "no lap started");
}

TEST_F(TrainTest, TheDepotKeepsAWagonAndHandsTheLocomotiveToTheTrain) {
    ASSERT_TRUE(Put("Wagon 1", "Depot"));
    EXPECT_TRUE(Component<MWSocket>("Depot").Contains(Thing("Wagon 1")));
    // Not asserted, because the locomotive is not meant to stay in the depot; the lines after it
    // check where it ended: in the Train socket, 0.6 ahead of the train as if put there directly.
    Put("train_1", "Depot");
    EXPECT_FALSE(Component<MWSocket>("Depot").Contains(Thing("train_1")));
    EXPECT_TRUE(Under("train_1", "Train"));
    EXPECT_NEAR(At("train_1").x, 277.35f, 1e-3f);
    EXPECT_NEAR(At("train_1").y, 1.35f, 1e-3f);
    EXPECT_TRUE(train->LocomotiveIn()) << "the switch works with it";
    Tap({0, 0});
    RunFor(0.2f);
    EXPECT_TRUE(train->IsGoing());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
