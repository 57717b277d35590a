// The props trolley between the props room (beyond x 300) and the auditorium: a ride to the door, the change of room
// under the other room's parent, the ride on to its parking place, a stop tap, and the park before a save, which
// keeps the trolley in the room it hangs in.
#include <gtest/gtest.h>

#include "core/camera/mw_camera_manager.hpp"
#include "locations/danceschool/auditorium/trolley.hpp"
#include "locations/danceschool/dance_school_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The auditorium from x 290 to 300 and the props room from 300 to 310, each with the place the trolley hangs under
// at its left edge; the trolley parks at local x 5 in the props room and 2 in the auditorium, and drives to local
// x 1 (the props room's door) and 9 (the auditorium's).
constexpr const char* Rooms = R"(
- {name: Audit bay, at: [290, 0], MWIdentifier: {ID: 78990}}
- {name: Audit doorway, at: [299, 0], active: false, MWIdentifier: {ID: 78991}, SortingGroup: {sortingOrder: 0}}
- name: Props bay
  at: [300, 0]
  MWIdentifier: {ID: 78992}
  children:
    - name: Trolley
      at: [5, -2.5]
      layer: 8
      BoxCollider2D: {size: [2, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCDanceSchoolTrolley: {propsLimits: [5, 1], propsroom: {RoomName: Props room}, auditLimits: [9, 2], auditorium: {RoomName: Auditorium},
                              propsParent: {_objectId: 78992}, auditParent: {_objectId: 78990}, dummyAudit: {_objectId: 78991},
                              dummyProps: {_objectId: 78993}, lever: ./Handle}
      children:
        - {name: Handle, at: [0.8, 0.5]}
        - {name: Load, at: [0, 0.6], SpriteRenderer: {sprite: "emoji:👑"}}
- {name: Props doorway, at: [301, 0], active: false, MWIdentifier: {ID: 78993}, SortingGroup: {sortingOrder: 0}}
)";

class TrolleyTest : public DanceSchoolTest {
protected:
    void SetUp() override {
        general->rooms = {CameraTest::Room("Auditorium", 290, 300), CameraTest::Room("Props room", 300, 310)};
        Room(Rooms);
        // The scene's references find their targets by number when the game starts; here the scene came later.
        Core::RGameObject::AssignAllGameObjects(Core::MWIdentifier::GetIdentifierDictionary());
        Go("Props room");
    }
    void Go(const char* room) {
        Core::MWCameraManager::Instance->GoToRoom(room, 0.5f, 0);
        Frames(2);
    }
    MWCDanceSchoolTrolley& Trolley() { return Component<MWCDanceSchoolTrolley>("Trolley"); }
    std::string Parent() { return Named("Trolley").GetTransform().Parent()->Owner().Name(); }
    std::string CurrentRoom() const { return Core::MWCameraManager::Instance->CurrentRoom()->RoomName; }
    void TapTrolley() { Tap(Component<MWCDanceSchoolTrolley>("Trolley").WorldPosition()); }
};

TEST_F(TrolleyTest, ARideFromThePropsRoomEndsParkedInTheAuditoriumWithItsLoad) {
    EXPECT_FLOAT_EQ(Angle("Handle"), 0) << "the props room's resting angle";
    TapTrolley();
    EXPECT_TRUE(Trolley().isOn);
    EXPECT_TRUE(Shown("Audit doorway"));
    EXPECT_TRUE(Shown("Props doorway"));
    RunFor(2.2f); // 4 units to the door at 2 a second
    EXPECT_EQ(Parent(), "Audit bay");
    EXPECT_EQ(CurrentRoom(), "Auditorium") << "the camera follows";
    EXPECT_NEAR(LocalX("Trolley"), 9 - 0.4f, 0.5f) << "rolling on from the auditorium's door";
    RunFor(4);
    EXPECT_FALSE(Trolley().isOn);
    EXPECT_FLOAT_EQ(LocalX("Trolley"), 2);
    EXPECT_FLOAT_EQ(Angle("Handle"), -125) << "it keeps the angle it rode with";
    EXPECT_FALSE(Shown("Audit doorway"));
    EXPECT_TRUE(Named("Load").GetTransform().IsChildOf(&Named("Trolley").GetTransform()));
}

TEST_F(TrolleyTest, AStopTapLeavesItWhereItIsUnderTheParentItHas) {
    TapTrolley();
    RunFor(1);
    TapTrolley();
    const float stopped = LocalX("Trolley");
    RunFor(3);
    EXPECT_FALSE(Trolley().isOn);
    EXPECT_FLOAT_EQ(LocalX("Trolley"), stopped);
    EXPECT_GT(stopped, 1);
    EXPECT_LT(stopped, 5);
    EXPECT_EQ(Parent(), "Props bay");
    EXPECT_FALSE(Shown("Props doorway"));
}

// Each save parks the trolley in the room whose parent holds it: parked in the props room, at the props room's
// place; caught before the door, back at the start room's place; after the door, at the other room's.
TEST_F(TrolleyTest, ASaveParksTheTrolleyInTheRoomItHangsIn) {
    struct Case {
        const char* what;
        float rideSeconds; // 0: no ride
        const char* parent;
        float x;
    };
    const Case cases[] = {
        {"parked in the props room", 0, "Props bay", 5},
        {"on its way to the props room's door", 1, "Props bay", 5},
        {"past the door, in the auditorium", 3, "Audit bay", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.rideSeconds > 0) {
            TapTrolley();
            RunFor(c.rideSeconds);
        }
        Save();
        EXPECT_FALSE(Trolley().isOn);
        EXPECT_EQ(Parent(), c.parent);
        EXPECT_FLOAT_EQ(LocalX("Trolley"), c.x);
        EXPECT_FALSE(Shown("Audit doorway"));
        RunFor(5);
        EXPECT_EQ(Parent(), c.parent) << "nothing of the stopped ride runs on";
        EXPECT_FLOAT_EQ(LocalX("Trolley"), c.x);
        // Back to the props room for the next case.
        Named("Trolley").GetTransform().SetParent(&Named("Props bay").GetTransform(), true);
        Named("Trolley").GetTransform().SetLocalPosition({5, -2.5f, 0});
        Go("Props room");
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
