// The rest room's kitchen under real touches: the microwave and its knob.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/food/food.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/rest_room/fridge.hpp"
#include "locations/firestation/rest_room/microwave.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A microwave whose door opens and shuts by its tap animation, the button beside it, a bread and a toy car.
class Microwave : public FireStationTest {
protected:
    Microwave() {
        Room(R"(
- name: Microwave
  MWCFireStationMicrowave: {cookTime: 4, socketCollider: ./Inside, doorClickable: ./Door, onOffButton: ./Button, onLight: ./Glow}
  children:
    - {name: Glow, active: false}
    - name: Inside
      layer: 8
      BoxCollider2D: {size: [1.5, 1], isTrigger: true}
      MWSocket: {socketTag: {name: Consumables\Plate}}
    - name: Door
      at: [0, 2]
      layer: 8
      BoxCollider2D: {size: [1.5, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
      children: [{name: Shut, BoxCollider2D: {size: [1, 1], isTrigger: true}}, {name: Open, active: false}]
    - name: Button
      at: [3, 0]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
- {name: Bread, use: food/bread, at: [-4, -3.3], MWIdentifier: {ID: 30}}
- {name: Car, use: toys/draggable, at: [4, -3.3], with: {id: 31, picture: "emoji:🚗", tags: [{socketTag: {name: Consumables\Plate}}]}}
)");
        oven = Find("Microwave").Get<MWCFireStationMicrowave>();
        inside = Find("Microwave/Inside").Get<Core::MWSocket>();
    }
    void Door() {
        Tap({0, 2});
        RunFor(0.3f);
    }
    Ref<MWCFireStationMicrowave> oven;
    Ref<Core::MWSocket> inside;
};

TEST_F(Microwave, ShuttingTheDoorOnFoodCooksItOnceAndOpensTheDoorAgain) {
    Tap({3, 0});
    EXPECT_FALSE(oven->Cooking()) << "empty";
    Door();
    ASSERT_TRUE(oven->isOpen);
    ASSERT_TRUE(inside->Receive(Thing("Bread")));
    Tap({3, 0});
    EXPECT_FALSE(oven->Cooking()) << "the door is open";
    Door();
    ASSERT_TRUE(oven->Cooking()) << "shutting the door starts it";
    EXPECT_FALSE(oven->isOpen);
    EXPECT_TRUE(Find("Microwave/Glow").ActiveSelf());
    RunFor(2);
    Tap({3, 0}); // a press during the run starts no second one
    RunFor(2.3f);
    EXPECT_FALSE(oven->Cooking());
    EXPECT_TRUE(Component<Extensions::MWEFoodItem>("Bread").isCooked);
    EXPECT_FALSE(Find("Microwave/Glow").ActiveSelf());
    EXPECT_TRUE(oven->isOpen) << "the door opened by itself, and the flag follows it";
    RunFor(4.5f);
    EXPECT_TRUE(oven->isOpen) << "no overlapping run shut it again";
    // Shut again on the cooked bread, the button works: the door is as the flag says.
    Door();
    EXPECT_FALSE(oven->isOpen);
    RunFor(4.5f);
    EXPECT_TRUE(oven->isOpen);
}

TEST_F(Microwave, ARunWithNoFoodInsideCooksNothingOfAnEarlierRun) {
    Door();
    ASSERT_TRUE(inside->Receive(Thing("Bread")));
    Door();
    RunFor(4.5f);
    ASSERT_TRUE(oven->isOpen);
    ASSERT_EQ(oven->FoodItem().Get(), &Component<Extensions::MWEFoodItem>("Bread"));
    ASSERT_TRUE(inside->Remove(Thing("Bread")));
    ASSERT_TRUE(inside->Receive(Thing("Car")));
    Door();
    ASSERT_TRUE(oven->Cooking());
    EXPECT_FALSE(oven->FoodItem()) << "the bread is no longer inside";
    RunFor(4.5f);
    EXPECT_FALSE(oven->Cooking());
}

TEST_F(Microwave, ABreadGoesInOnlyThroughTheOpenDoor) {
    auto carryIn = [&] {
        Press(Thing("Bread").WorldPosition() + Vec2{0, 0.4f});
        RunFor(0.3f);
        BringTo(Thing("Bread"), {0, 0});
        Frames(6);
        Release();
        RunFor(0.5f);
    };
    carryIn();
    EXPECT_EQ(inside->Count(), 0) << "the door is shut";
    Door();
    carryIn();
    EXPECT_EQ(inside->Count(), 1);
}

TEST_F(FireStationTest, TheMicrowaveKnobTurnsThroughThreeSteps) {
    Room(R"(
- {name: Knob, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCFireStationMicrowaveIntensity: {}}
)");
    auto& knob = Component<MWCFireStationMicrowaveIntensity>("Knob");
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Tap({0, 0});
        seen.push_back(knob.counter);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
}

} // namespace
} // namespace Mirrowen::Locations::Testing

namespace Mirrowen::Locations::Testing {
namespace {

// The dispenser's button at (0, 0) and the cup standing in its place, whose socket stays switched off.
class FridgeWater : public FireStationTest {
protected:
    FridgeWater() {
        Room(R"(
- name: Dispenser
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFireStationFridgeCreateWater: {socket: /Place}
- name: Place
  at: [0, -2]
  MWSocket: {enabled: false, socketTag: {name: Consumables\Dispenser}}
  children:
    - {name: Cup, use: food/cup, MWIdentifier: {ID: 20}}
)");
        water = Find("Dispenser").Get<MWCFireStationFridgeCreateWater>();
    }
    Ref<MWCFireStationFridgeCreateWater> water;
};

TEST_F(FridgeWater, PoursForThreeSecondsAndTakesNoTapMeanwhile) {
    Tap({0, 0});
    ASSERT_TRUE(water->isOn);
    EXPECT_FALSE(Find("Dispenser").Get<Engine::BoxCollider2D>()->Enabled());
    RunFor(2.5f);
    EXPECT_TRUE(water->isOn);
    RunFor(0.6f);
    EXPECT_FALSE(water->isOn);
    EXPECT_TRUE(Find("Dispenser").Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(FridgeWater, PoursNothingWhileItsPlaceTakesThingsOrWithoutACup) {
    Find("Place").Get<Core::MWSocket>()->SetEnabled(true);
    Tap({0, 0});
    EXPECT_FALSE(water->isOn) << "the place is switched on";
    Find("Place").Get<Core::MWSocket>()->SetEnabled(false);
    Named("Cup").GetTransform().SetParent(nullptr);
    Tap({0, 0});
    EXPECT_FALSE(water->isOn) << "no cup";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
