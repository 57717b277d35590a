// Balloons and the lift: a balloon put into one of the cabin's places, or lying in the cabin when a button is
// pressed (once the buttons are listened to, 3 s after start), goes to the floor of the room in view, by the first
// entry of the cabin's list that names that room; the cabin's machine can send its balloons to one floor.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "hall_fixture.hpp"
#include "locations/hospital/lift/lift_balloons.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

std::string FloorRef(const char* path, int id) {
    return std::string("{_target: ") + path + ", _objectId: " + std::to_string(id) +
           ", _typeId: \"Game:Mirrowen.Core.MWPlacementCollider\"}";
}

// Three floors of rooms, and a cabin with a place, a floor, a button, and what the test puts in it.
std::string LiftRoom(const std::string& inCabin) {
    return R"(
- {name: Far floor, at: [-5, -1], layer: 9, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 1300}, MWPlacementCollider: {}}
- {name: Hall floor, at: [-2, -1], layer: 9, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 1301}, MWPlacementCollider: {}}
- {name: Ward floor, at: [5, -1], layer: 9, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 1302}, MWPlacementCollider: {}}
- name: Cabin
  at: [1, 0]
  MWCRemoveElevatorBallon:
    ballonID: 1
    roomnames: ["Big Hallway", "Hall", "Ward Birth room"]
    roomcolliders: [)" +
           FloorRef("/Far floor", 1300) + ", " + FloorRef("/Hall floor", 1301) + ", " + FloorRef("/Ward floor", 1302) +
           R"(]
    hasButtons: true
    elevatorButtons: [{_target: ./Button, _objectId: 1310, _typeId: "Game:Mirrowen.Core.MWClickableObject"}]
  children:
    - {name: Place, at: [0, 1.5], use: toys/socket, with: {id: 1311, tag: Hospital\Balloon, size: [1.2, 1.2], capacity: -1}}
    - {name: Button, at: [-1.5, -2.5], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWIdentifier: {ID: 1310}, MWClickableObject: {actAsBackground: false}}
    - name: Cabin floor
      at: [0, -1]
      layer: 9
      EdgeCollider2D: {points: [[-1, 0], [1, 0]]}
      MWPlacementCollider: {}
      children:
)" + inCabin;
}

class LiftBalloonTest : public HallTest {
protected:
    void Load(const std::string& inCabin = "") {
        Room(LiftRoom(inCabin) + Balloon("Red", 1320, "[3, -2.8]", 0.5f) +
             Balloon("Kite", 1321, "[4, -2.8]", 0.5f, ", MWEDataHolder: {ints: 2}"));
        general->rooms.push_back(CameraTest::Room("Ward", 70, 90));
        general->rooms.push_back(CameraTest::Room("Birth room", 90, 100));
        place = &Component<MWSocket>("Place");
    }
    void InRoom(const char* room) {
        camera->GoToRoom(room, 0, 0);
        Frames(1);
    }
    bool On(const std::string& thing, const char* floor) {
        return Thing(thing).GetTransform().Parent() == &Named(floor).GetTransform() &&
               Thing(thing).CurrentPlacementParent().Get() == Named(floor).Get<Core::MWPlacementCollider>().Get();
    }
    MWSocket* place = nullptr;
};

// The first entry, in list order, whose text holds the room's name: "Hall" is in "Big Hallway"; an entry of two
// rooms serves both; a room that no entry names keeps its balloon.
TEST_F(LiftBalloonTest, ABalloonPutInTheCabinGoesToTheFloorOfTheRoomInView) {
    Load();
    const struct {
        const char* room;
        const char* floor;
    } cases[] = {{"Hall", "Far floor"}, {"Birth room", "Ward floor"}, {"Ward", "Ward floor"}, {"Attic", nullptr}};
    for (const auto& c : cases) {
        InRoom(c.room);
        ASSERT_TRUE(place->Receive(Thing("Red"), false, true)) << c.room;
        Frames(1);
        if (c.floor) {
            EXPECT_TRUE(On("Red", c.floor)) << c.room;
            EXPECT_FALSE(place->Contains(Thing("Red"))) << c.room;
        } else {
            EXPECT_TRUE(place->Contains(Thing("Red"))) << c.room;
            place->Remove(Thing("Red"));
        }
    }
}

TEST_F(LiftBalloonTest, AnotherKindStaysInItsPlace) {
    Load();
    InRoom("Hall");
    ASSERT_TRUE(place->Receive(Thing("Kite"), false, true));
    Frames(1);
    EXPECT_TRUE(place->Contains(Thing("Kite")));
}

// A balloon lying on the cabin's floor goes at a button's press, but not in the first three seconds.
TEST_F(LiftBalloonTest, AButtonPressHandsOverTheBalloonsLyingInTheCabin) {
    Load("        - " + Balloon("Lying", 1322, "[0, 0.6]").substr(2));
    InRoom("Ward");
    RunFor(1);
    Tap({-0.5f, -2.5f});
    EXPECT_EQ(Thing("Lying").GetTransform().Parent(), &Named("Cabin floor").GetTransform()) << "too early";
    RunFor(2.5f);
    Tap({-0.5f, -2.5f});
    EXPECT_TRUE(On("Lying", "Ward floor"));
}

// A doll standing in the cabin when the game starts (as after a restart) keeps the balloon in her hand: the places
// she carries are hers, not the cabin's.
TEST_F(LiftBalloonTest, ABalloonInTheHandOfADollInTheCabinStaysThereAtStart) {
    Load(R"(        - name: Doll
          use: toys/draggable
          at: [0, 0.6]
          with: {id: 1330, picture: "emoji:🧍", size: [0.8, 1.2]}
          children:
            - name: Hand
              at: [0.4, 0]
              use: toys/socket
              with: {id: 1331, tag: Hospital\Balloon, size: [0.4, 0.4]}
              children:
                - )" +
         Balloon("Held", 1332, "[0, 0]").substr(2));
    InRoom("Hall");
    RunFor(0.2f);
    EXPECT_TRUE(Component<MWSocket>("Hand").Contains(Thing("Held")));
}

// The cabin's machine sends to one floor the balloons in the cabin's own places and those lying loose in it; one in
// a place of something in the cabin stays there.
TEST_F(HallTest, TheCabinsMachineSendsItsBalloonsToOneFloor) {
    Room(R"(
- {name: Hall floor, at: [-2, -1], layer: 9, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 1301}, MWPlacementCollider: {}}
- name: Cabin
  at: [1, 0]
  MWCElevatorBalloon: {id: 1, someCollider: {_target: /Hall floor, _objectId: 1301, _typeId: "Game:Mirrowen.Core.MWPlacementCollider"}}
  children:
    - {name: Place, at: [0, 1.5], use: toys/socket, with: {id: 1311, tag: Hospital\Balloon, size: [1.2, 1.2]}}
    - name: Shelf
      children:
        - {name: Hook, at: [1, 1.5], use: toys/socket, with: {id: 1312, tag: Hospital\Balloon, size: [0.6, 0.6]}}
)" + Balloon("Placed", 1320, "[3, -2.8]", 0.5f) +
         Balloon("Hooked", 1321, "[4, -2.8]", 0.5f) + Balloon("Loose", 1322, "[5, -2.8]", 0.5f));
    ASSERT_TRUE(Component<MWSocket>("Place").Receive(Thing("Placed"), false, true));
    ASSERT_TRUE(Component<MWSocket>("Hook").Receive(Thing("Hooked"), false, true));
    Thing("Loose").GetTransform().SetParent(&Named("Cabin").GetTransform());
    Frames(1);
    Component<MWCElevatorBalloon>("Cabin").RemoveBalloon();
    Engine::Transform& floor = Named("Hall floor").GetTransform();
    for (const char* moved : {"Placed", "Loose"}) {
        MWDraggableObject& b = Thing(moved);
        EXPECT_EQ(b.GetTransform().Parent(), &floor) << moved;
        EXPECT_FALSE(b.CurrentSocketParent()) << moved;
        EXPECT_EQ(b.SortingOrder(), 1000) << moved;
    }
    EXPECT_EQ(Component<MWSocket>("Place").Count(), 0);
    EXPECT_TRUE(Component<MWSocket>("Hook").Contains(Thing("Hooked")));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
