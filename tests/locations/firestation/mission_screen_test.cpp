// The control room's mission screen: the arrows step round the four missions with their pressed look, and the test
// navigator leaves the mission room once.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/firestation/control_room/mission_screen.hpp"
#include "locations/firestation/firestation_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The picture renderer sits on the same object as the mission component, and the arrows stand 3
// units left and right of the origin, so the tests press them by position. Each arrow holds its
// two looks as children, of which only Up starts active.
class MissionScreen : public FireStationTest {
protected:
    MissionScreen() {
        Room(R"(
- name: Screen
  SpriteRenderer: {}
  MWCFireStationMissionChange: {LeftButton: /Left, RightButton: /Right, PicturesRenderer: .,
    missions: ["emoji:🚑", "emoji:🔥", "emoji:🐶", "emoji:📞"], numerator: 0}
- name: Left
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  children: [{name: Up}, {name: Down, active: false}]
- name: Right
  at: [3, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  children: [{name: Up}, {name: Down, active: false}]
)");
        screen = Find("Screen").Get<MWCFireStationMissionChange>();
    }
    Ref<MWCFireStationMissionChange> screen;
};

TEST_F(MissionScreen, TheArrowsStepRoundTheFourMissionsAndShowEachPicture) {
    struct Step {
        Vec2 arrow;
        int expected;
    };
    // The scene starts numerator at 0. Four steps right give 1, 2, 3 and then 0 again, and the
    // first step left goes from 0 back to 3, so the list is crossed at both ends.
    const Step steps[] = {{{3, 0}, 1}, {{3, 0}, 2}, {{3, 0}, 3}, {{3, 0}, 0}, {{-3, 0}, 3}, {{-3, 0}, 2}};
    for (const Step& s : steps) {
        Tap(s.arrow);
        // Outlasts the pressed look, which is over by 0.25 s, so the next tap meets an arrow at
        // rest.
        RunFor(0.3f);
        EXPECT_EQ(screen->numerator, s.expected);
        EXPECT_EQ(Find("Screen").Get<Engine::SpriteRenderer>()->GetSprite(), screen->missions[s.expected]);
    }
}

TEST_F(MissionScreen, APressedArrowLooksPressedForAFifthOfASecond) {
    Tap({-3, 0});
    EXPECT_FALSE(Find("Left/Up").ActiveSelf());
    EXPECT_TRUE(Find("Left/Down").ActiveSelf());
    RunFor(0.25f);
    EXPECT_TRUE(Find("Left/Up").ActiveSelf());
    EXPECT_FALSE(Find("Left/Down").ActiveSelf());
}

// A navigator that stays in its room, carrying the test navigator; the camera's room is "Hall".
class TestNavigator : public FireStationTest {
protected:
    // missionRoom is pasted into the scene text as it stands, so it has to be a plain room name.
    // The navigator itself leads to Hall, where the camera already is, so a move to Kitchen can
    // only come from the test mission.
    void Build(const char* missionRoom) {
        Room(std::string(R"(
- name: Way out
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWRoomNavigator: {goToRoom: {RoomName: Hall}, startLocation: 0.5, actAsBackground: false}
  MWCFireStationTestMission: {missionRoom: {RoomName: )") +
             missionRoom + R"(}, otherRoom: {RoomName: Kitchen}, startButton: .}
)");
        test = Find("Way out").Get<MWCFireStationTestMission>();
        RunFor(0.2f);
    }
    // Hides the fixture's own Release: in these tests the name means a whole tap at the origin,
    // where the navigator stands because its entry sets no position.
    void Release() { Tap({0, 0}); }
    std::string Here() const { return camera->CurrentRoom()->RoomName; }
    Ref<MWCFireStationTestMission> test;
};

TEST_F(TestNavigator, TheFirstReleaseInTheMissionRoomLeavesItAndTheNextDoesNot) {
    Build("Hall");
    Release();
    EXPECT_EQ(Here(), "Kitchen");
    EXPECT_TRUE(test->Started());
    // Back in Hall the condition that led to Kitchen holds again, so only the spent turn can keep
    // the second release from leaving.
    camera->GoToRoom("Hall", 0.5f, 0);
    RunFor(1.5f);
    Release();
    RunFor(0.1f);
    EXPECT_NE(Here(), "Kitchen") << "once a load";
}

TEST_F(TestNavigator, AReleaseOutsideTheMissionRoomMovesNothingButUsesItsOneTurn) {
    Build("Attic");
    Release();
    EXPECT_EQ(Here(), "Hall");
    EXPECT_TRUE(test->Started());
    // From here the room matches, so the next release would lead to Kitchen if the first one had
    // not used up the turn.
    test->missionRoom.RoomName = "Hall";
    RunFor(1.5f);
    Release();
    RunFor(0.1f);
    EXPECT_EQ(Here(), "Hall");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
