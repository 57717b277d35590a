// The wedding elevator: doors that open and close by the button or by themselves, the trip to the twin's floor with
// the cabin and its riders, and the doors' state after the trip, which counts each finished move once.
#include <gtest/gtest.h>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/location_fixture.hpp"
#include "locations/weddinghall/lobby/elevator.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The two elevators name each other as twin by id, 80901 and 80902, and both take object 80905,
// the cabin, for elevatorColliders. The pair shares one cabin, which starts under the Spot of
// Down, so the parent of the cabin tells which floor it is on. A new id for one elevator must also
// go into the twin field of the other.
constexpr const char* Floors = R"(
- name: Down
  at: [-3, 0]
  MWIdentifier: {ID: 80901}
  MWCWeddingElevator:
    elevatorColliders: {_objectId: 80905}
    door: ./Doors#MWClickableObject
    button: ./Button#MWClickableObject
    leftDoor: ./Doors/Left#Transform
    rightDoor: ./Doors/Right#Transform
    doorMoveLimits: [0.5, 1.5]
    doorMoveTime: 0.4
    RoomTag: {RoomName: Lobby}
    parentObj: ./Spot
    dummyClick: ./Blocker#BoxCollider2D
    twin: {_objectId: 80902, _typeId: "Game:Mirrowen.Locations.MWCWeddingElevator"}
  children:
    - name: Spot
      children:
        - name: Cabin
          MWIdentifier: {ID: 80905}
          children: [{name: Cabin floor, layer: 9, EdgeCollider2D: {points: [[-1, 0], [1, 0]]}, MWPlacementCollider: {}}]
    - {name: Doors, layer: 8, BoxCollider2D: {size: [2, 3], isTrigger: true}, MWClickableObject: {}, children: [{name: Left}, {name: Right}]}
    - {name: Button, at: [-1.5, 1], layer: 8, BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}, MWClickableObject: {}}
    - {name: Blocker, layer: 8, BoxCollider2D: {size: [2, 3], isTrigger: true}, MWClickableObject: {}}
- name: Up
  at: [3, 0]
  MWIdentifier: {ID: 80902}
  MWCWeddingElevator:
    elevatorColliders: {_objectId: 80905}
    door: ./Doors#MWClickableObject
    button: ./Button#MWClickableObject
    leftDoor: ./Doors/Left#Transform
    rightDoor: ./Doors/Right#Transform
    doorMoveLimits: [0.5, 1.5]
    doorMoveTime: 0.4
    RoomTag: {RoomName: Party}
    roomStartPos: 0
    parentObj: ./Spot
    dummyClick: ./Blocker#BoxCollider2D
    twin: {_objectId: 80901, _typeId: "Game:Mirrowen.Locations.MWCWeddingElevator"}
  children:
    - {name: Spot}
    - {name: Doors, layer: 8, BoxCollider2D: {size: [2, 3], isTrigger: true}, MWClickableObject: {}, children: [{name: Left}, {name: Right}]}
    - {name: Button, at: [1.5, 1], layer: 8, BoxCollider2D: {size: [0.5, 0.5], isTrigger: true}, MWClickableObject: {}}
    - {name: Blocker, layer: 8, BoxCollider2D: {size: [2, 3], isTrigger: true}, MWClickableObject: {}}
)";

class WeddingElevator : public LocationTest {
protected:
    void SetUp() override {
        // The room names are the ones the two RoomTags use. The rooms meet at x 7.68 and are both
        // 15.36 wide, so they do not overlap.
        general->rooms.push_back(CameraTest::Room("Lobby", -7.68, 7.68));
        general->rooms.push_back(CameraTest::Room("Party", 7.68, 23.04));
        Room(Floors);
        down = &Component<MWCWeddingElevator>("Down");
        up = &Component<MWCWeddingElevator>("Up");
    }
    // The press goes straight to the component on the path, with the same {0, 0} whichever object
    // it is. The frame after it lets the elevator react before the test looks.
    void Press(const char* path) {
        Component<MWClickableObject>(path).SimulatePointerDown({0, 0});
        Frames(1);
    }
    // Asks for the base collider type, so one helper serves the edge collider of the cabin floor
    // as well as the boxes of button, doors and blocker. The path must lead to an object that has
    // a collider, since the result is used at once.
    bool Enabled(const char* path) { return Find(path).Get<Engine::Collider2D>()->Enabled(); }
    // For the right leaf the two doorMoveLimits are the ends of the way: local x 0.5 is shut and
    // 1.5 is open.
    float RightLeaf(const char* leaf) { return Find(leaf).GetTransform().LocalPosition().x; }

    MWCWeddingElevator* down = nullptr;
    MWCWeddingElevator* up = nullptr;
};

TEST_F(WeddingElevator, TheButtonOpensTheDoorsWhichCloseBySelvesFiveSecondsLater) {
    // Nothing in the scene text switches this collider off, so finding it off shows that the floor
    // follows the doors from the start.
    EXPECT_FALSE(Enabled("Down/Spot/Cabin/Cabin floor"));
    Press("Down/Button");
    EXPECT_FALSE(Enabled("Down/Button")); // no second press while the doors move
    EXPECT_FALSE(Enabled("Down/Doors"));
    RunFor(0.5f);
    EXPECT_TRUE(down->isOpen);
    EXPECT_NEAR(RightLeaf("Down/Doors/Right"), 1.5f, 1e-4f);
    EXPECT_TRUE(Enabled("Down/Spot/Cabin/Cabin floor"));
    EXPECT_TRUE(Enabled("Down/Button"));
    // 0.5 + 4.4 puts this check about 4.9 seconds after the press, just inside the five seconds.
    // The next one comes at about 6.1, which leaves room for the wait and the closing move of 0.4.
    RunFor(4.4f);
    EXPECT_TRUE(down->isOpen);
    RunFor(1.2f);
    EXPECT_FALSE(down->isOpen);
    EXPECT_NEAR(RightLeaf("Down/Doors/Right"), 0.5f, 1e-4f);
    EXPECT_FALSE(Enabled("Down/Spot/Cabin/Cabin floor"));
}

TEST_F(WeddingElevator, ATapOnTheDoorsOpensAndClosesThemWithoutATrip) {
    Press("Down/Doors");
    RunFor(0.5f);
    EXPECT_TRUE(down->isOpen);
    // The second tap comes long before the doors would close by themselves, so it is the tap that
    // shuts them.
    Press("Down/Doors");
    RunFor(0.5f);
    EXPECT_FALSE(down->isOpen);
    EXPECT_EQ(Named("Cabin").GetTransform().Parent(), &Find("Down/Spot").GetTransform());
}

// The trip closes the doors twice over (the press, then the trip itself): shut doors stay shut, and count so.
TEST_F(WeddingElevator, TheTripTakesTheCabinToTheTwinWhoseDoorsOpenAfterTheArrow) {
    Press("Down/Button");
    RunFor(0.5f);
    Press("Down/Button");
    // The closing takes 0.4 seconds, so at 0.45 the cabin has only just been handed over. The
    // twin's doors need longer and are checked a second later.
    RunFor(0.45f);
    EXPECT_EQ(Named("Cabin").GetTransform().Parent(), &Find("Up/Spot").GetTransform());
    // The flag is held by both elevators and must change in both, or the two floors would disagree
    // about where the cabin is.
    EXPECT_TRUE(down->isUp);
    EXPECT_TRUE(up->isUp);
    RunFor(1.0f);
    EXPECT_FALSE(Enabled("Up/Blocker"));
    EXPECT_TRUE(up->isOpen);
    EXPECT_FALSE(down->isOpen);
    EXPECT_NEAR(RightLeaf("Down/Doors/Right"), 0.5f, 1e-4f);
    EXPECT_TRUE(Enabled("Down/Button"));
    // The lower doors answer as shut doors: a press opens them.
    Press("Down/Button");
    RunFor(0.5f);
    EXPECT_TRUE(down->isOpen);
    EXPECT_NEAR(RightLeaf("Down/Doors/Right"), 1.5f, 1e-4f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
