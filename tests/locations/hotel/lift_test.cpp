// The hotel's lift: one floor's doors open to the call button, a floor's button shuts them and opens the linked
// floor's doors with the cabin moved there; doors left open shut by themselves; a toy vehicle of the floor is pushed
// out of the doorway.
#include <gtest/gtest.h>

#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/doors/door.hpp"
#include "extensions/vehicles/driven_by_finger.hpp"
#include "locations/hotel/lobby/lift.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// One floor's doors: the shut doors' tap area, the doorway's edge, a door leaf, the call button at the floor's
// (x, 1) and its two floor buttons.
std::string Floor(const char* room, float x, int id, int link1, int link2) {
    char text[3072];
    std::snprintf(text, sizeof text, R"(
- name: %s
  at: [%g, 0]
  MWRoom: {RoomTag: {RoomName: %s}}
  children:
    - name: Lift
      at: [0, -2]
      MWIdentifier: {ID: %d}
      MWCHotelElevator:
        colliders: ["./Shut#BoxCollider2D"]
        colliders2: {_target: ./Doorway, _objectId: %d, _typeId: "Engine:Mirrowen.Engine.EdgeCollider2D"}
        relevator1: {_objectId: %d, _typeId: "Game:Mirrowen.Locations.MWCHotelElevator"}
        relevator2: {_objectId: %d, _typeId: "Game:Mirrowen.Locations.MWCHotelElevator"}
        drivable: {_objectId: 74995, _typeId: "Game:Mirrowen.Extensions.MWEDrivable"}
        rCollider: {_objectId: 74990, _typeId: "Engine:Mirrowen.Engine.EdgeCollider2D"}
        minPosY: -2.2
        maxPosY: -1.6
        thisRoom: {RoomName: %s}
        location: ./Stop
        ElevatorDoor: ./Doors
        button: "./Call#MWClickableObject"
        button1: "./Floor 1#MWRoomNavigator"
        button2: "./Floor 2#MWRoomNavigator"
      children:
        - {name: Stop}
        - {name: Doorway, EdgeCollider2D: {points: [[-1, 0], [1, 0]], enabled: false}, MWIdentifier: {ID: %d}}
        - {name: Doors, children: [{name: Leaf, MWEDoor: {isControlled: true}}]}
        - {name: Shut, at: [0, 1], BoxCollider2D: {size: [2, 2], isTrigger: true}}
        - {name: Call, at: [0, 3], layer: 8, BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}, MWClickableObject: {actAsBackground: false}, SpriteRenderer: {sprite: "emoji:🔔"}}
        - {name: Floor 1, at: [0, 3], active: false, layer: 8, BoxCollider2D: {size: [0.6, 0.6], isTrigger: true}, MWRoomNavigator: {goToRoom: {RoomName: Up}}}
        - {name: Floor 2, at: [0, 3], active: false, layer: 8, BoxCollider2D: {size: [0.6, 0.6], isTrigger: true}, MWRoomNavigator: {goToRoom: {RoomName: Up}}}
)",
                  room, x, room, id, id + 1, link1, link2, room, id + 1);
    return text;
}

class LiftTest : public LocationTest {
protected:
    void SetUp() override {
        std::string scene = Floor("Hall", 0, 74980, 74984, 0) + Floor("Up", 30, 74984, 74980, 0);
        // The cabin stands at the hall.
        scene += R"(
- {name: Car, at: [4, -1.9], MWIdentifier: {ID: 74995}, MWEDrivable: {}}
- name: Cabin
  at: [0, -2]
  children: [{name: Cabin floor, EdgeCollider2D: {points: [[-1, 0.05], [1, 0.05]]}, MWIdentifier: {ID: 74990}}]
)";
        Room(scene);
        Named("Cabin").GetTransform().SetParent(&Find("Hall/Lift/Stop").GetTransform());
        Named("Car").GetTransform().SetParent(&Find("Hall").GetTransform());
        RunFor(0.3f);
    }
    MWCHotelElevator& Lift(const char* room) { return Component<MWCHotelElevator>(std::string(room) + "/Lift"); }
    bool Open(const char* room) {
        return Component<Extensions::MWEDoor>(std::string(room) + "/Lift/Doors/Leaf").isOpen();
    }
    bool On(const std::string& path) {
        Engine::SceneObject& o = Find(path);
        return o.ActiveInHierarchy() && o.Get<Engine::Collider2D>()->Enabled();
    }
    Engine::Transform* CabinAt() { return Named("Cabin").GetTransform().Parent(); }
};

TEST_F(LiftTest, TheCallButtonOpensAndAFloorButtonTakesTheCabinToTheLinkedFloor) {
    ASSERT_TRUE(On("Hall/Lift/Call"));
    EXPECT_TRUE(On("Hall/Lift/Shut"));
    Tap({0, 1});
    RunFor(0.3f);
    EXPECT_TRUE(Open("Hall"));
    EXPECT_FALSE(On("Hall/Lift/Call"));
    EXPECT_FALSE(On("Hall/Lift/Shut"));
    EXPECT_TRUE(On("Hall/Lift/Doorway"));
    EXPECT_TRUE(On("Hall/Lift/Floor 1"));
    EXPECT_TRUE(On("Hall/Lift/Floor 2"));
    EXPECT_NEAR(Find("Hall/Lift/Floor 1").GetTransform().LocalPosition().x, 0.356f, 1e-4f);
    EXPECT_NEAR(Find("Hall/Lift/Floor 2").GetTransform().LocalPosition().x, -0.356f, 1e-4f);

    Lift("Hall").HandleButtonDown1();
    EXPECT_FALSE(Open("Hall"));
    EXPECT_FALSE(Lift("Hall").CanPress());
    EXPECT_FALSE(On("Hall/Lift/Floor 1"));
    // A second press while it shuts does nothing.
    Lift("Hall").HandleButtonDown2();
    RunFor(1.4f);
    EXPECT_FALSE(Open("Up"));
    RunFor(0.2f);
    EXPECT_TRUE(Open("Up"));
    EXPECT_EQ(CabinAt(), &Find("Up/Lift/Stop").GetTransform());
    EXPECT_NEAR(Named("Cabin").GetTransform().Position().x, 30, 1e-4f);
    // The hall's panel is back to its call button two seconds after the press.
    RunFor(0.6f);
    EXPECT_TRUE(Lift("Hall").CanPress());
    EXPECT_TRUE(On("Hall/Lift/Call"));
    EXPECT_FALSE(Find("Hall/Lift/Floor 1").ActiveSelf());
    // Left open, the upper doors shut by themselves five seconds after they opened.
    RunFor(4.0f);
    EXPECT_TRUE(Open("Up"));
    RunFor(0.5f);
    EXPECT_FALSE(Open("Up"));
    EXPECT_TRUE(On("Up/Lift/Call"));
    EXPECT_FALSE(On("Up/Lift/Doorway"));
    EXPECT_EQ(CabinAt(), &Find("Up/Lift/Stop").GetTransform());
    // Behind the shut doors the cabin's floor stays a floor, so that what rides in it is not dropped at a start.
    EXPECT_TRUE(Named("Cabin floor").Get<Engine::EdgeCollider2D>()->Enabled());
}

TEST_F(LiftTest, ALiftThatIsShuttingIgnoresTheLinkedFloorsCall) {
    Tap({0, 1});
    RunFor(0.3f);
    Lift("Hall").HandleButtonDown1();
    Lift("Hall").HandleClick(Ref<MWBehaviour>(&Lift("Up")));
    EXPECT_FALSE(Open("Hall"));
}

// The vehicle named by both floors' lifts stands in the hall; only the hall's lift moves it.
TEST_F(LiftTest, AToyVehicleOfTheFloorIsPushedOutOfTheDoorwayAndOneOnAnotherFloorIsLeftAlone) {
    struct Case {
        const char* lift;
        float y;
        float endY;
        bool reparented;
    };
    for (const Case& c :
         {Case{"Hall", -1.9f, -2.3f, false}, Case{"Hall", -1.0f, -1.0f, true}, Case{"Hall", -3.0f, -3.0f, false},
          Case{"Up", -1.9f, -1.9f, false}, Case{"Up", -1.0f, -1.0f, false}}) {
        SCOPED_TRACE(std::string(c.lift) + " " + std::to_string(c.y));
        Engine::Transform& car = Named("Car").GetTransform();
        car.SetParent(&Find("Hall").GetTransform());
        car.SetPosition({4, c.y, 0});
        Lift(c.lift).PushDrivable();
        EXPECT_NEAR(car.Position().y, c.endY, 1e-4f);
        EXPECT_EQ(car.Parent() == &Find(std::string(c.lift) + "/Lift").GetTransform(), c.reparented);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
