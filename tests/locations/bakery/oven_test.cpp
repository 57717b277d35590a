// The pizza oven under real taps on its door: the five-second bake, the smoke and the sprinklers of a pizza left in,
// one timed chain however often the door is shut, a pizza a load put in the oven, and a door shut out of view.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/mw_camera_manager.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/bakery/pizza_room/cooking_clock.hpp"
#include "locations/bakery/pizza_room/oven.hpp"
#include "locations/bakery/pizza_room/pizza.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// An oven whose socket holds a raw mushroom pizza, its door of three frames at the bottom of the view, its clock,
// flames, smoke and the smoke detector that shows the sprinklers.
constexpr const char* OvenRoom = R"(
- name: Clock
  at: [-5, 3]
  MWIdentifier: {ID: 810}
  MWCCookingClock: {clockHand: ./Hand}
  children: [{name: Hand}]
- name: Detector
  MWIdentifier: {ID: 811}
  StateMachine: {machineName: Detector, startState: Idle, states: [{name: Idle}, {name: OnTrigger}]}
  ActivateAction: {state: OnTrigger, target: /Sprinklers}
- {name: Sprinklers, active: false}
- name: Oven
  MWCOvenDoorSocketHandler:
    socket: "./Shelf#MWSocket"
    objectAnimation: "./Door#MWEClickObjectAnimation"
    rSmokePS: {_target: ./Smoke, _objectId: 812, _typeId: "Game:Mirrowen.Extensions.MWEInstantiateParticleSystem"}
    rFirePS: {_target: ./Flames, _objectId: 813, _typeId: "Game:Mirrowen.Extensions.MWEInstantiateParticleSystem"}
    rClock: {_target: /Clock, _objectId: 810, _typeId: "Game:Mirrowen.Locations.MWCCookingClock"}
    rSmokeDetector: {_target: /Detector, _objectId: 811}
  children:
    - {name: Flames, MWIdentifier: {ID: 813}, MWEInstantiateParticleSystem: {sprite: "emoji:🔥"}}
    - {name: Smoke, MWIdentifier: {ID: 812}, MWEInstantiateParticleSystem: {sprite: "emoji:☁️"}}
    - name: Door
      at: [0, -2.5]
      layer: 8
      BoxCollider2D: {size: [3, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05}
      children: [{name: Shut}, {name: Half, active: false}, {name: Open, active: false}]
    - name: Shelf
      at: [0, 1]
      use: toys/socket
      with: {id: 814, tag: Kitchen\Stowe, size: [3, 1.6]}
      children:
        - name: Pizza
          layer: 8
          Rigidbody2D: {bodyType: Kinematic}
          BoxCollider2D: [{size: [1.4, 0.2]}, {size: [1.4, 1.2], isTrigger: true}]
          MWPhysics: {placementLayers: [9]}
          MWIdentifier: {ID: 815}
          MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\Stowe}}]}
          MWEFoodItem: {foodSprites: ["emoji:⚪", "emoji:⚪"], currentState: -1, cookType: Passive}
          MWCCreatePizzaHandler:
            toppings: ./Toppings
            spawners: ./Slices
            recipes: [{ingredientsRequired: [Mushroom]}]
            foodSprites: [{name: Mushroom, foodSprites: ["emoji:🍕", "emoji:🍕", "emoji:🍕", "emoji:🍕", "emoji:🍕", "emoji:🍕"]}]
            ingredients: [Mushroom]
          children:
            - {name: Sprites, MWSprites: {}, children: [{name: food_sprite, SpriteRenderer: {sprite: "emoji:⚪"}}]}
            - {name: Toppings, children: [{name: Dough, active: false, SpriteRenderer: {sprite: "emoji:⚪"}}]}
            - {name: Slices, active: false}
)";

class OvenTest : public LocationTest {
protected:
    OvenTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        Room(OvenRoom);
        Frames(3);
        EXPECT_TRUE(Component<MWCOvenDoorSocketHandler>("Oven").Ready());
    }
    ~OvenTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    void TapDoor() {
        Tap({0, -2.5f});
        RunFor(0.3f);
    }
    MWCCreatePizzaHandler& Pizza() { return Component<MWCCreatePizzaHandler>("Pizza"); }
    bool Sprinkling() { return Named("Sprinklers").ActiveSelf(); }
    Core::MWPoolManager* pools = nullptr;
};

// The pizza was put there by the scene, as a load puts one back: the oven never saw it come in. The door opened and
// shut again while no room is in view waits for the next room, where it starts only when the door is still shut.
TEST_F(OvenTest, AShutDoorBakesSmokesAndSprinklesOnAPizzaTheOvenDidNotSeeComeIn) {
    TapDoor(); // open
    ASSERT_EQ(Component<Extensions::MWEClickObjectAnimation>("Door").index, 2);
    TapDoor(); // shut, out of any room
    ASSERT_EQ(Component<Extensions::MWEClickObjectAnimation>("Door").index, 0);
    EXPECT_FALSE(Component<MWCOvenDoorSocketHandler>("Oven").Cooking());
    EnterRoom("PizzaRoom");
    EXPECT_TRUE(Component<MWCOvenDoorSocketHandler>("Oven").Cooking());
    EXPECT_TRUE(Component<MWCCookingClock>("Clock").Turning());
    RunFor(5.1f);
    EXPECT_TRUE(Pizza().cooked);
    EXPECT_FALSE(Named("Slices").ActiveSelf()) << "no slices inside the oven";
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Smoke").isPlaying);
    RunFor(5);
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Smoke").isPlaying);
    EXPECT_FALSE(Sprinkling());
    RunFor(3);
    EXPECT_TRUE(Sprinkling());
    const Engine::Color burned{0.7f, 0.5f, 0.4f, 1};
    EXPECT_EQ(Pizza().slicesTint, burned);
    EXPECT_EQ(Named("food_sprite").Get<Engine::SpriteRenderer>()->GetColor(), burned);
}

TEST_F(OvenTest, ADoorOpenedWhenTheRoomComesIntoViewStartsNothing) {
    TapDoor();
    TapDoor();
    TapDoor(); // open again
    EnterRoom("PizzaRoom");
    EXPECT_FALSE(Component<MWCOvenDoorSocketHandler>("Oven").Cooking());
    RunFor(6);
    EXPECT_FALSE(Pizza().cooked);
}

TEST_F(OvenTest, ShuttingTheDoorAgainBeforeThePizzaIsBakedKeepsTheOneChain) {
    TapDoor();
    TapDoor();
    EnterRoom("PizzaRoom");
    RunFor(2);
    TapDoor();
    TapDoor();
    EnterRoom("PizzaRoom");
    // The clock was not wound again: it rang at five seconds, and the one chain goes on from the first shutting.
    RunFor(2.6f);
    EXPECT_TRUE(Pizza().cooked);
    EXPECT_FALSE(Component<MWCCookingClock>("Clock").Turning());
    RunFor(8);
    EXPECT_TRUE(Sprinkling());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
