// The entrance buttons: a button serves the cars before it in turn and keeps dark while its room's spot is taken; a
// press takes the car into its room (doors opened, the inside exit lit) and the exit's press drives it out again and
// lights the street's entrance for it.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sorting_group.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/garage/street/entrance_button.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A button with its dark look and its arrow; `with` adds its fields.
std::string Button(const std::string& name, float x, int id, const std::string& with) {
    return "- name: " + name + "\n  at: [" + std::to_string(x) +
           ", 2]\n  layer: 8\n  MWIdentifier: {ID: " + std::to_string(id) +
           "}\n  BoxCollider2D: {size: [1, 1], isTrigger: true}\n"
           "  MWClickableObject: {actAsBackground: false}\n"
           "  MWCGarageEntranceButton: {ButtonOff: ./Off, arrowAnim: ./Arrow#MWEObjectAnimation, " +
           with +
           "}\n  children:\n"
           "    - {name: Off}\n"
           "    - {name: Arrow, active: false, MWEObjectAnimation: {objects: [./A, ./B], loop: true}, children: "
           "[{name: A}, {name: B, active: false}]}\n";
}

// The street with both doors' entrances, the car wash inside with its exit, the workshop's spot, two cars on the
// street and the car wash's two doors.
const std::string Street =
    Button("Workshop entrance", -4, 65190,
           "isEntrance: true, selectedRoom: Garage, targetSpawner: {_target: /Workshop spot, _objectId: 65191}") +
    Button("Wash entrance", -2, 65192,
           "isEntrance: true, selectedRoom: CarWash, targetSpawner: {_target: /Wash spot, _objectId: 65193}, "
           "targetRoomButtonGameObject: {_target: /Wash exit, _objectId: 65194}, "
           "outsideDoor: {_target: /Outer door, _objectId: 65196, _typeId: "
           "\"Game:Mirrowen.Extensions.MWEClickObjectAnimation\"}, "
           "insideDoor: {_target: /Inner door, _objectId: 65197, _typeId: "
           "\"Game:Mirrowen.Extensions.MWEClickObjectAnimation\"}") +
    Button("Wash exit", 2, 65194,
           "isEntrance: false, selectedRoom: CarWash, hasAnimation: true, roomSpawner: /Wash spot, "
           "targetSpawner: {_target: /Street/Out spot, _objectId: 65195}, "
           "targetRoomButtonGameObject: {_target: /Wash entrance, _objectId: 65192}") +
    R"(
- {name: Workshop spot, at: [320, 0.5], MWIdentifier: {ID: 65191}}
- {name: Wash spot, at: [455, 0.5], MWIdentifier: {ID: 65193}}
- name: Street
  children:
    - {name: Out spot, at: [114, 0.5], MWIdentifier: {ID: 65195}}
    - name: Red car
      at: [90, 0.5]
      MWIdentifier: {ID: 65180}
      MWClickableObject: {actAsBackground: false}
      SortingGroup: {sortingOrder: 5}
    - name: Blue car
      at: [90, 0.5]
      MWIdentifier: {ID: 65181}
      MWClickableObject: {actAsBackground: false}
- name: Outer door
  MWIdentifier: {ID: 65196}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
  children: [{name: Shut}, {name: Open, active: false}]
- name: Inner door
  MWIdentifier: {ID: 65197}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05, index: 1}
  children: [{name: Shut, active: false}, {name: Open}]
)";

class EntranceButtonTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Street);
        Frames(2);
    }
    MWCGarageEntranceButton& Button(const char* name) { return Component<MWCGarageEntranceButton>(name); }
    // A car comes before a button, or drives away from it, as the car's gate tells it.
    void Before(const char* button, const char* car) {
        Button(button).CarDetected(Ref<Engine::SceneObject>(&Named(car)));
        Frames(1);
    }
    void Away(const char* button, const char* car) {
        Button(button).CarLeft(Ref<Engine::SceneObject>(&Named(car)));
        Frames(1);
    }
    bool Lit(const char* name) {
        return Button(name).buttonIsActive && Named(std::string(name) + "/Arrow").ActiveSelf();
    }
};

TEST_F(EntranceButtonTest, ATakenRoomSpotKeepsTheEntranceDark) {
    Make("Parked", &Named("Workshop spot"));
    Before("Workshop entrance", "Red car");
    EXPECT_FALSE(Lit("Workshop entrance"));
    EXPECT_TRUE(Button("Workshop entrance").carsAtGarage.size() == 1);
}

TEST_F(EntranceButtonTest, TwoCarsBeforeADoorAreServedInTurn) {
    Before("Workshop entrance", "Red car");
    Before("Workshop entrance", "Blue car");
    Before("Workshop entrance", "Blue car"); // told again every held frame, listed once
    MWCGarageEntranceButton& entrance = Button("Workshop entrance");
    ASSERT_EQ(entrance.carsAtGarage.size(), 2u);
    EXPECT_EQ(entrance.currentCar.Get(), &Named("Red car"));
    Away("Workshop entrance", "Red car");
    EXPECT_TRUE(Lit("Workshop entrance"));
    EXPECT_EQ(entrance.currentCar.Get(), &Named("Blue car"));
    Away("Workshop entrance", "Blue car");
    EXPECT_FALSE(Lit("Workshop entrance"));
    EXPECT_FALSE(entrance.currentCar);
}

TEST_F(EntranceButtonTest, AnEntranceTakesTheCarInAndTheExitDrivesItOut) {
    int received = 0, left = 0;
    Button("Wash exit").carRecivedEvent.Add(nullptr, [&] { ++received; });
    Button("Wash exit").carLeftEvent.Add(nullptr, [&] { ++left; });
    Button("Wash entrance").carRecivedEvent.Add(nullptr, [&] { ++received; });
    Before("Wash entrance", "Red car");
    Tap({-2, 2});
    RunFor(0.3f);

    Engine::SceneObject& car = Named("Red car");
    EXPECT_EQ(car.GetTransform().Parent(), &Named("Wash spot").GetTransform());
    EXPECT_NEAR(car.GetTransform().Position().x, 455, 1e-4);
    EXPECT_EQ(car.GetTransform().LocalScale().x, -1);
    EXPECT_FALSE(Lit("Wash entrance"));
    EXPECT_TRUE(Lit("Wash exit"));
    EXPECT_EQ(Button("Wash exit").currentCar.Get(), &car);
    EXPECT_EQ(received, 1); // the exit inside hears its car come
    // The shut outer door opened; the inner one was open and stays so.
    EXPECT_TRUE(Named("Outer door/Open").ActiveSelf());
    EXPECT_TRUE(Named("Inner door/Open").ActiveSelf());

    Tap({2, 2});
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(Lit("Wash exit"));
    RunFor(0.3f); // on its way out, twelve units in three quarters of a second
    EXPECT_NEAR(car.GetTransform().Position().x, 455 - 12 * (0.3f + 3 / 60.f) / 0.75f, 0.25);
    RunFor(0.5f);
    EXPECT_EQ(car.GetTransform().Parent(), &Named("Street").GetTransform());
    EXPECT_NEAR(car.GetTransform().Position().x, 114, 1e-4);
    EXPECT_EQ(car.Get<Engine::SortingGroup>()->sortingOrder, MWCGarageEntranceButton::OUTSIDE_ORDER);
    EXPECT_EQ(received, 2); // the street's entrance hears it come out
    EXPECT_TRUE(Lit("Wash entrance"));
    EXPECT_EQ(Button("Wash entrance").currentCar.Get(), &car);
}

TEST_F(EntranceButtonTest, APressWithoutACarDoesNothing) {
    int left = 0;
    Button("Wash exit").carLeftEvent.Add(nullptr, [&] { ++left; });
    Button("Wash exit").TurnButtonOn();
    Tap({2, 2});
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(Button("Wash exit").buttonIsActive);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
