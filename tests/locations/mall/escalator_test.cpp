// The escalator between two floors: rides up and down with the camera following, a ride cut short by a finger, a save
// during a ride, and the steps waiting at the boarding point of the floor in view.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/location_kit/prop_sound.hpp"
#include "locations/location_fixture.hpp"
#include "locations/mall/first_floor/escalator.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Two floors side by side, each the width of the view, and a shop beyond. The escalator climbs on the lower floor
// from its boarding point to its hand-over point, and comes out of the upper floor's floor.
constexpr const char* Floors = R"(
- name: Escalator
  MWCMallEscalator:
    sockets: [/Escalator/Step, /Escalator/Step 2]
    sortingOrderBot: 10
    sortingOrderTop: 20
    moveAwayX: -1.5
    bottom: {room: {RoomName: First floor}, start: /Bottom start, teleport: /Bottom hand-over, rNavigator: {_target: /Up, _objectId: 501}}
    top: {room: {RoomName: Second floor}, start: /Top start, teleport: /Top hand-over, rNavigator: {_target: /Down, _objectId: 502}}
    soundManagers: [/Hum]
  children:
    - name: Step
      at: [-3, -3.2]
      layer: 8
      BoxCollider2D: {size: [1.6, 1], isTrigger: true}
      SortingGroup: {sortingOrder: 10}
      MWIdentifier: {ID: 503}
      MWSocket: {socketTag: {name: Default\CharStandArea}, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true}
    - name: Step 2
      at: [-3, -3.2]
      layer: 8
      BoxCollider2D: {size: [1.6, 1], isTrigger: true}
      SortingGroup: {sortingOrder: 10}
      MWIdentifier: {ID: 505}
      MWSocket: {socketTag: {name: Default\CharStandArea}, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true}
- {name: Bottom start, at: [-3, -3.2]}
- {name: Bottom hand-over, at: [5, 2]}
- {name: Top hand-over, at: [19, -5]}
- {name: Top start, at: [16, -3.2]}
- {name: Up, at: [6, 3], MWIdentifier: {ID: 501}, MWRoomNavigator: {goToRoom: {RoomName: Second floor}, startLocation: 0.5}}
- {name: Down, at: [9, 3], MWIdentifier: {ID: 502}, MWRoomNavigator: {goToRoom: {RoomName: First floor}, startLocation: 0.5}}
- {name: Hum, MWCMallSoundManager: {sound: sounds/tap, loop: true}}
- {name: Girl, use: characters/girl, at: [-5, -3.4]}
- {name: Boy, use: characters/boy, at: [-1, -3.4]}
- {name: Ball, use: toys/draggable, at: [-6, -3.3], with: {id: 504, picture: "emoji:⚽", tags: [{socketTag: {name: Default\CharStandArea}}]}}
)";

// Open must come first in each test, because it builds the floors, finds the parts and sets the
// camera. From then on the tests drive rides through the step's socket and by letting frames pass.
class Escalator : public LocationTest {
protected:
    // The three rooms touch at x 6.8 and 20.4. The boarding points at -3 and 16 fall into the
    // first and the second, and the shop holds none.
    Escalator() {
        general->rooms.push_back(CameraTest::Room("First floor", -6.8f, 6.8f));
        general->rooms.push_back(CameraTest::Room("Second floor", 6.8f, 20.4f));
        general->rooms.push_back(CameraTest::Room("Shop", 20.4f, 34));
    }
    // The components exist only after Room has built the scene, and the camera moves last so that
    // the escalator is there to see the room change.
    void Open(const char* room = "First floor") {
        WakePoses();
        Room(Floors);
        escalator = &Component<MWCMallEscalator>("Escalator");
        step = &Component<MWSocket>("Step");
        Go(room);
    }
    // The two frames let the empty steps follow the camera before a test reads their place or
    // order.
    void Go(const char* room) {
        camera->GoToRoom(room, 0.5f, 0);
        Frames(2);
    }
    std::string CameraRoom() { return camera->CurrentRoom() ? camera->CurrentRoom()->RoomName : ""; }
    int Order() { return step->Get<Engine::SortingGroup>()->sortingOrder; }
    bool Humming() { return Component<Extensions::MWCMallSoundManager>("Hum").IsPlaying(); }
    MWDraggableObject& Girl() { return Thing("Girl"); }
    // The doll is put straight into the first step's socket without a drag, and the frame after it
    // lets the ride begin. A refusal leaves only this helper, not the test.
    void Board(const char* what = "Girl") {
        ASSERT_TRUE(step->Receive(Thing(what)));
        Frames(1);
    }
    void ExpectAt(Vec2 expected, Vec2 at, const char* what) {
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << what;
    }

    // Both are null until Open has run. `step` is the first of the two steps; the one test that
    // needs the other looks it up itself.
    MWCMallEscalator* escalator = nullptr;
    MWSocket* step = nullptr;
};

// `boarding` and `handOver` lie on the floor the ride leaves, and `arrival` is the boarding point
// of the floor it goes to.
struct RideCase {
    const char* from;
    const char* to;
    Vec2 boarding, handOver, arrival;
    int orderAfterJump;
};

class Rides : public Escalator, public ::testing::WithParamInterface<RideCase> {};

TEST_P(Rides, CarryTheDollToTheOtherFloorWithTheCameraAndLetHerStepOff) {
    const RideCase& c = GetParam();
    Open(c.from);
    // The YAML puts the step at the lower boarding point, so in the ride down it has already
    // followed the camera to 16.
    ExpectAt(c.boarding, step->WorldPosition(), "the empty step waits at the floor's boarding point");
    Board();
    EXPECT_TRUE(Humming());
    EXPECT_TRUE(escalator->IsRiding(Ref<MWSocket>(step)));
    // With the frame in Board this is frame 31 of a leg of 67, so the step must be nearer the
    // hand-over point but not past it. The same counts serve both rides, though the first leg is
    // about 9.54 long going up and 3.50 going down.
    Frames(30);
    EXPECT_LT(Engine::Distance(step->WorldPosition(), c.handOver), Engine::Distance(c.boarding, c.handOver))
        << "on its way";
    EXPECT_EQ(CameraRoom(), c.from);
    Frames(40); // 67 frames a leg, and one at its end
    EXPECT_EQ(CameraRoom(), c.to) << "the camera followed through the floor's arrow";
    EXPECT_EQ(Order(), c.orderAfterJump);
    // The count is now 1 + 30 + 40 + 70 = 141 frames, past the end of the second leg at about 136.
    // The 22 frames after it leave time for stepping off.
    Frames(70);
    ExpectAt(c.arrival, step->WorldPosition(), "the step came out on the other floor");
    Frames(22);
    EXPECT_EQ(step->Count(), 0) << "she stepped off";
    // The 1.5 is the escalator's moveAwayX: going up she ends at 16 - 1.5 = 14.5, and going down
    // at -3 - 1.5 = -4.5.
    EXPECT_NEAR(Girl().WorldPositionX(), c.arrival.x - 1.5f, 0.05f);
    EXPECT_FALSE(Humming());
    EXPECT_FALSE(escalator->hasSaveListener);
    // lastNavigator is static and shared by all escalators, so one left behind would carry over
    // into later rides and tests.
    EXPECT_FALSE(MWCMallEscalator::Room::lastNavigator);
    ExpectAt(c.arrival, step->WorldPosition(), "the empty step waits at the boarding point of the floor in view");
}

// The orders are the escalator's own: sortingOrderTop, 20, after the jump up and sortingOrderBot,
// 10, after the jump down.
INSTANTIATE_TEST_SUITE_P(
    UpAndDown, Rides,
    ::testing::Values(RideCase{"First floor", "Second floor", {-3, -3.2f}, {5, 2}, {16, -3.2f}, 20},
                      RideCase{"Second floor", "First floor", {16, -3.2f}, {19, -5}, {-3, -3.2f}, 10}));

TEST_F(Escalator, ADollTakenOffMidRideEndsItAndALaterSaveLeavesTheStepsAlone) {
    Open();
    Board();
    // Frame 21 of 67 is still on the first leg, so the camera has not changed floors yet.
    Frames(20);
    Press(Girl().WorldPosition() + Vec2{0, 2});
    DragTo({-5, 0});
    Release();
    EXPECT_FALSE(step->Contains(Girl()));
    EXPECT_FALSE(escalator->IsRiding(Ref<MWSocket>(step)));
    EXPECT_FALSE(Humming());
    ExpectAt({-3, -3.2f}, step->WorldPosition(), "the step went back to the boarding point");
    // Another 80 frames go well past the end of the first leg. A ride that was still running would
    // have taken the camera upstairs by now.
    Frames(80);
    EXPECT_EQ(CameraRoom(), "First floor") << "the camera stays";

    // On the upper floor the step waits at its boarding point, with that floor's order, and a save keeps it there.
    Go("Second floor");
    ExpectAt({16, -3.2f}, step->WorldPosition(), "at the upper boarding point");
    EXPECT_EQ(Order(), 20);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    ExpectAt({16, -3.2f}, step->WorldPosition(), "a save with no ride under way moves no step");
    EXPECT_EQ(Order(), 20);
}

TEST_F(Escalator, ASaveMidRidePutsTheRiderOffWhereSheBoardedAndEndsTheRide) {
    Open();
    Board();
    Frames(90); // the camera is upstairs, the step on its second leg
    ASSERT_EQ(CameraRoom(), "Second floor");
    // She is already on the second leg here, so her x lies between 19 and 16. The push of 1.5 is
    // measured from this place, while the step goes back to -3.
    const float x = Girl().WorldPositionX();
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(step->Count(), 0);
    EXPECT_NEAR(Girl().WorldPositionX(), x - 1.5f, 1e-3f) << "pushed off by the step-off distance";
    ExpectAt({-3, -3.2f}, step->WorldPosition(), "the step stands where the ride began");
    EXPECT_EQ(Order(), 20) << "with the order of the floor it was going to";
    EXPECT_FALSE(escalator->IsRiding(Ref<MWSocket>(step)));
    EXPECT_FALSE(MWCMallEscalator::Room::lastNavigator);
    // The ride would have ended at about frame 136, so 60 more after frame 91 would bring the step
    // to the upper floor if anything still moved it.
    Frames(60);
    ExpectAt({-3, -3.2f}, step->WorldPosition(), "and stays there");
}

// Two dolls ride on two steps; the first taken off ends only her own ride, and a save still puts the other one off.
TEST_F(Escalator, ARideCutShortLeavesTheOtherRideAndItsSaveHookAlone) {
    Open();
    MWSocket& second = Component<MWSocket>("Escalator/Step 2");
    Board();
    ASSERT_TRUE(second.Receive(Thing("Boy")));
    Frames(10);
    ASSERT_TRUE(escalator->IsRiding(Ref<MWSocket>(&second)));
    // The girl is removed through the socket, with no finger involved, so emptying the step is
    // enough to end her ride.
    step->Remove(Girl());
    Frames(1);
    EXPECT_FALSE(escalator->IsRiding(Ref<MWSocket>(step)));
    EXPECT_TRUE(escalator->IsRiding(Ref<MWSocket>(&second))) << "the boy rides on";
    EXPECT_TRUE(Humming()) << "someone still rides";
    const Vec2 on = second.WorldPosition();
    Frames(5);
    EXPECT_NE(second.WorldPosition().y, on.y);
    // Both rides share one save hook. If the girl's ride had taken it away when it ended, this
    // save would leave the boy on his step.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(second.Count(), 0) << "the save put the boy off";
    ExpectAt({-3, -3.2f}, second.WorldPosition(), "his step waits where the ride began");
    EXPECT_FALSE(escalator->hasSaveListener);
}

TEST_F(Escalator, EmptyStepsFollowTheCameraToEitherFloorButNotBeyond) {
    Open("Second floor");
    EXPECT_EQ(Order(), 20);
    Go("First floor");
    ExpectAt({-3, -3.2f}, step->WorldPosition(), "at the lower boarding point");
    EXPECT_EQ(Order(), 10);
    // The shop is neither of the escalator's floors, so there is no boarding point to move to and
    // the last place stays.
    Go("Shop");
    ExpectAt({-3, -3.2f}, step->WorldPosition(), "a third room leaves the step where it was");
}

TEST_F(Escalator, AThingThatIsNoDollDoesNotRideAndMakesNoSound) {
    Open();
    // The ball carries the tag the socket asks for and is accepted, as the ASSERT in Board checks.
    // It is therefore the escalator, not the socket, that refuses the ride.
    Board("Ball");
    Frames(30);
    EXPECT_FALSE(Humming());
    EXPECT_FALSE(escalator->IsRiding(Ref<MWSocket>(step)));
    ExpectAt({-3, -3.2f}, step->WorldPosition(), "the step stays");
}

TEST_F(Escalator, ADollBoardingWhileTheCameraIsElsewhereDoesNotRide) {
    Open("Shop");
    // The socket takes the doll whatever the camera shows; a ride also needs one of the two floors
    // in view.
    Board();
    Frames(30);
    EXPECT_FALSE(escalator->IsRiding(Ref<MWSocket>(step)));
    EXPECT_EQ(CameraRoom(), "Shop");
}

TEST_F(Escalator, TheRideAndItsSaveHookEndWithTheEscalator) {
    Open();
    Board();
    Frames(10);
    ASSERT_TRUE(MWCMallEscalator::Room::lastNavigator);
    // Only the component goes, and the step lives on to be checked. The `escalator` pointer must
    // not be used after this.
    Engine::DestroyImmediate(*escalator);
    EXPECT_FALSE(MWCMallEscalator::Room::lastNavigator);
    const Vec2 at = step->WorldPosition();
    // 80 frames are longer than the rest of the first leg, so a ride left running would have moved
    // both the step and the camera.
    Frames(80);
    ExpectAt(at, step->WorldPosition(), "no ride moves the step any more");
    EXPECT_EQ(CameraRoom(), "First floor");
}

TEST_F(Escalator, ALoadStopsTheHum) {
    Open();
    // The hum is started by hand with nobody riding, so it is the load that has to stop it and not
    // the end of a ride.
    Component<Extensions::MWCMallSoundManager>("Hum").Play(0);
    Frames(1);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Frames(1);
    EXPECT_FALSE(Humming());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
