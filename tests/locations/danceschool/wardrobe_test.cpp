// The wardrobe wheels, the costume drawer and the entrance doors: each keeps its buttons deaf while it moves, and a
// save that comes meanwhile finds the move finished and the buttons free, so that no save stores a deaf button or a
// thing half way.
#include <gtest/gtest.h>

#include "locations/danceschool/cloth_room/mannequin_wheel.hpp"
#include "locations/danceschool/costume_room/costume_wheel.hpp"
#include "locations/danceschool/costume_room/drawer.hpp"
#include "locations/danceschool/dance_school_fixture.hpp"
#include "locations/danceschool/entrance/doors.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Cabinet A and its place begin at height 0, in reach, while B and C are parked at 99. The door's
// box spans y -2 to 0, and the wheel and the arrows sit at y 2 to 3, three units apart in x, so
// each tap point in the tests hits one button.
constexpr const char* Wardrobe = R"(
- name: Wardrobe
  MWCDanceSchoolClosetChanger: {leftArrow: "./Left#MWClickableObject", rightArrow: "./Right#MWClickableObject", wheelClick: "./Wheel#MWClickableObject",
                                cabinets: [./Cabinets/A, ./Cabinets/B, ./Cabinets/C], sockets: [./Places/A, ./Places/B, ./Places/C],
                                wheel: ./Wheel/Disc, lockerDoor: "./Door#MWEClickObjectAnimation"}
  children:
    - {name: Cabinets, children: [{name: A}, {name: B, at: [0, 99]}, {name: C, at: [0, 99]}]}
    - {name: Places, children: [{name: A}, {name: B, at: [0, 99]}, {name: C, at: [0, 99]}]}
    - {name: Door, at: [0, -1], layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false},
       MWEClickObjectAnimation: {objects: [./Shut, ./Open]}, children: [{name: Shut}, {name: Open, active: false}]}
    - {name: Wheel, at: [0, 2.5], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, children: [{name: Disc}]}
    - {name: Left, at: [-3, 2.5], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Right, at: [3, 2.5], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";

class CostumeWheelTest : public DanceSchoolTest {
protected:
    void SetUp() override {
        Room(Wardrobe);
        // Waiting past that second keeps the start's own bringing from falling into the middle of
        // a test's turn.
        RunFor(1.1f); // the kept cabinet is brought a second after the start
    }
    MWCDanceSchoolClosetChanger& Wheel() { return Component<MWCDanceSchoolClosetChanger>("Wardrobe"); }
    // A cabinet and its place of the same name have to stand at local height 0 together. The
    // comparison is exact, so one left a little short of 0 counts as out of reach.
    bool InReach(const char* cabinet) {
        return LocalY(std::string("Wardrobe/Cabinets/") + cabinet) == 0 &&
               LocalY(std::string("Wardrobe/Places/") + cabinet) == 0;
    }
    bool ButtonsFree() { return Tappable("Wardrobe/Left") && Tappable("Wardrobe/Right") && Tappable("Wardrobe/Wheel"); }
    bool DoorOpen() { return Shown("Open"); }
};

// The right arrow (and the wheel) turns on by a third, the left back; round from the last to the first and back.
TEST_F(CostumeWheelTest, TheArrowsTurnTheWheelRoundItsThreeCabinets) {
    struct Step {
        Vec2 tap;
        int index;
        float angle;
    };
    // Each step goes on from where the one before ended, so their order matters. The disc's angle
    // is -120 times the index, brought into -180 to 180: index 2 gives -240, which is 120. The
    // third step comes round from 2 to 0, the fourth goes left from 0 to 2, and the fifth on to 1.
    const Step steps[] = {
        {{3, 2.5f}, 1, -120}, {{0, 2.5f}, 2, 120}, {{3, 2.5f}, 0, 0}, {{-3, 2.5f}, 2, 120}, {{-3, 2.5f}, 1, -120}};
    const char* names[] = {"A", "B", "C"};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.index);
        Tap(s.tap);
        EXPECT_FALSE(ButtonsFree()) << "no tap during the turn";
        RunFor(0.5f);
        EXPECT_EQ(Wheel().index, s.index);
        EXPECT_NEAR(Engine::DeltaAngle(0, Angle("Disc")), s.angle, 0.01f);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(InReach(names[i]), i == s.index) << names[i];
        EXPECT_TRUE(ButtonsFree());
    }
}

TEST_F(CostumeWheelTest, AnOpenDoorShutsForTheTurnAndOpensAgain) {
    Tap({0, -1});
    RunFor(0.5f);
    ASSERT_TRUE(DoorOpen());
    Tap({3, 2.5f});
    RunFor(0.1f);
    EXPECT_FALSE(DoorOpen()) << "shut for the turn";
    EXPECT_TRUE(InReach("A")) << "the cabinets change only once the door is shut";
    RunFor(0.7f);
    EXPECT_TRUE(DoorOpen());
    EXPECT_TRUE(InReach("B"));
    EXPECT_TRUE(ButtonsFree());
}

// A save during any moment of a turn with the door open: the new cabinet in reach, the wheel at its angle, the door
// open and the buttons free, and nothing of the turn runs on after it.
TEST_F(CostumeWheelTest, ASaveFinishesATurnAndFreesTheButtons) {
    // The second round goes on from the first: it starts at cabinet B and ends at C. At 0.1
    // seconds the door is shut with the old cabinet still in reach, as the test before shows, so
    // the save has the whole change of cabinets to make up; 0.4 falls later in the turn.
    for (float at : {0.1f, 0.4f}) {
        SCOPED_TRACE(at);
        Tap({0, -1});
        RunFor(0.5f);
        ASSERT_TRUE(DoorOpen());
        // Worked out before the tap, while the index is still the old one: 0 gives 1 and 1 gives
        // 2. The step from 2 back to 0 does not come up, so the checks below choose between two
        // cabinets and two angles only.
        const int next = (Wheel().index + 1) % 3;
        Tap({3, 2.5f});
        RunFor(at);
        // No time runs between the save and the checks after it, so the turn has to be finished
        // inside the save itself.
        Save();
        EXPECT_EQ(Wheel().index, next);
        EXPECT_TRUE(InReach(next == 1 ? "B" : "C"));
        EXPECT_NEAR(Engine::DeltaAngle(0, Angle("Disc")), next == 1 ? -120.f : 120.f, 0.01f);
        EXPECT_TRUE(DoorOpen());
        EXPECT_TRUE(ButtonsFree());
        RunFor(1);
        EXPECT_TRUE(DoorOpen()) << "the door is not played again";
        EXPECT_EQ(Wheel().index, next);
        Tap({0, -1}); // shut for the next round
        RunFor(0.5f);
    }
}

TEST_F(CostumeWheelTest, ALoadBringsTheKeptCabinetASecondLater) {
    // SetUp has already brought the cabinet of the start, so A stays in reach until the wait begun
    // by Loaded is over. The index is written first, as a restored save would leave it.
    Wheel().index = 2;
    Loaded();
    RunFor(0.9f);
    EXPECT_TRUE(InReach("A"));
    RunFor(0.2f);
    EXPECT_TRUE(InReach("C"));
    EXPECT_FALSE(InReach("A"));
    EXPECT_NEAR(Angle("Disc"), 120, 0.01f);
}

constexpr const char* Rows = R"(
- name: Wardrobe
  MWCDanceSchoolMannequinsWheel: {wheelClick: "./Wheel#MWClickableObject", wheel: ./Wheel/Disc, scrollableLists: [./Rows/A, ./Rows/B], lockerDoor: "./Door#MWEClickObjectAnimation"}
  children:
    - {name: Rows, children: [{name: A}, {name: B, at: [0, 99]}]}
    - {name: Door, at: [0, -1], layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false},
       MWEClickObjectAnimation: {objects: [./Shut, ./Open]}, children: [{name: Shut}, {name: Open, active: false}]}
    - {name: Wheel, at: [0, 2.5], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, children: [{name: Disc}]}
)";

TEST_F(DanceSchoolTest, TheClothWheelTurnsOneWayAndASaveFindsTheTurnDone) {
    Room(Rows);
    auto& wheel = Component<MWCDanceSchoolMannequinsWheel>("Wardrobe");
    Tap({0, 2.5f});
    RunFor(0.5f);
    EXPECT_EQ(wheel.index, 1);
    EXPECT_FLOAT_EQ(LocalY("Wardrobe/Rows/B"), 0);
    EXPECT_FLOAT_EQ(LocalY("Wardrobe/Rows/A"), 99);
    EXPECT_NEAR(Angle("Disc"), -120, 0.01f);
    Tap({0, -1});
    RunFor(0.5f);
    Tap({0, 2.5f});
    RunFor(0.1f);
    // Guards the test itself: if the wheel were free already, the turn would be over and the save
    // would have nothing to finish.
    ASSERT_FALSE(Tappable("Wheel"));
    Save();
    EXPECT_EQ(wheel.index, 0) << "from the last row back to the first";
    EXPECT_FLOAT_EQ(LocalY("Wardrobe/Rows/A"), 0);
    // The disc's angle follows the index and not the number of turns made: two turns of -120 would
    // leave -240, but row 0 stands at 0.
    EXPECT_NEAR(Angle("Disc"), 0, 0.01f);
    EXPECT_TRUE(Shown("Open"));
    EXPECT_TRUE(Tappable("Wheel"));
}

// The drawer slides between y -1 closed and y -2 open, and its box, 1 high, moves with it. Inside
// is a child of the drawer, so its heights are local: 0.3 while the drawer is open, 99 while it is
// closed.
constexpr const char* Drawer = R"(
- name: Drawer
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCDanceSchoolDrawer: {socket: ./Inside, openLimits: [0, -2], closedLimits: [0, -1], socketPosOpen: 0.3}
  children: [{name: Inside, at: [0, 99]}]
)";

TEST_F(DanceSchoolTest, TheDrawerReachesItsSocketOnlyWhileOpenAndASaveEndsItsSlide) {
    Room(Drawer);
    auto& drawer = Component<MWCDanceSchoolDrawer>("Drawer");
    Tap({0, -1});
    EXPECT_FLOAT_EQ(LocalY("Inside"), 0.3f) << "placed before the slide";
    EXPECT_FALSE(Tappable("Drawer"));
    RunFor(0.4f);
    EXPECT_TRUE(drawer.isOpen);
    EXPECT_FLOAT_EQ(LocalY("Drawer"), -2);
    EXPECT_TRUE(Tappable("Drawer"));
    // The open drawer's box reaches from y -2.5 to -1.5, so the first tap point at y -1 would miss
    // it now.
    Tap({0, -2});
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(LocalY("Inside"), 0.3f) << "reachable until the closing slide ends";
    Save();
    EXPECT_FALSE(drawer.isOpen);
    EXPECT_FLOAT_EQ(LocalY("Drawer"), -1);
    EXPECT_FLOAT_EQ(LocalY("Inside"), 99);
    EXPECT_TRUE(Tappable("Drawer"));
    RunFor(0.5f);
    EXPECT_FALSE(drawer.isOpen) << "the slide does not end a second time";
}

// Each leaf is 1.2 wide, so the two meet at x 0. myOpenedXPos is the way each travels outwards and
// not where it ends: -0.6 - 1.5 is -2.1 for the left leaf, and 0.6 + 1.5 is 2.1 for the right.
constexpr const char* Doors = R"(
- name: Doors
  MWCDanceSchoolDoors: {leftDoor: "./Left#MWClickableObject", rightDoor: "./Right#MWClickableObject", myOpenedXPos: 1.5}
  children:
    - {name: Left, at: [-0.6, 0], layer: 8, BoxCollider2D: {size: [1.2, 3], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Right, at: [0.6, 0], layer: 8, BoxCollider2D: {size: [1.2, 3], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)";

TEST_F(DanceSchoolTest, TheDoorsOpenTogetherCloseByThemselvesAndASaveFindsThemShut) {
    Room(Doors);
    auto& doors = Component<MWCDanceSchoolDoors>("Doors");
    Tap({0.6f, 0});
    EXPECT_TRUE(doors.opened);
    EXPECT_FALSE(Tappable("Left"));
    EXPECT_FALSE(Tappable("Right"));
    RunFor(1.6f);
    EXPECT_NEAR(Named("Left").GetTransform().Position().x, -2.1f, 0.01f) << "both slide, whichever was tapped";
    EXPECT_NEAR(Named("Right").GetTransform().Position().x, 2.1f, 0.01f);
    RunFor(5.2f);
    EXPECT_FALSE(doors.opened);
    EXPECT_NEAR(Named("Left").GetTransform().Position().x, -0.6f, 0.01f);
    EXPECT_TRUE(Tappable("Left"));
    Tap({-0.6f, 0});
    RunFor(1);
    Save();
    EXPECT_FALSE(doors.opened);
    EXPECT_NEAR(Named("Left").GetTransform().Position().x, -0.6f, 0.01f);
    EXPECT_NEAR(Named("Right").GetTransform().Position().x, 0.6f, 0.01f);
    EXPECT_TRUE(Tappable("Left"));
    EXPECT_TRUE(Tappable("Right"));
    RunFor(8);
    EXPECT_NEAR(Named("Right").GetTransform().Position().x, 0.6f, 0.01f) << "nothing of the opening runs on";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
