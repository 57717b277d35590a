// The square's food truck and hatch: food goes onto the serving places strictly in order, a socket place counting
// as full at its capacity, and nothing comes once all are taken or the kitchen is out; the arrows page round both
// ways; a hatch saved open is open again a second after a load.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/stores/entrance/food_truck.hpp"
#include "locations/stores/entrance/serving_hatch.hpp"
#include "locations/stores/stores_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

constexpr const char* Truck = R"(
- name: Menu
  at: [0, 2]
  MWCStoresFoodTruckSpawners:
    clickables: [./Page 1/Burger button, ./Page 2/Taco button]
    leftArrow: /Left
    rightArrow: /Right
    spawnTargets: [/Place 1, /Place 2, /Plain place]
  children:
    - name: Page 1
      children:
        - name: Burger button
          use: toys/tappable
          with: {picture: "emoji:🍔", size: [1, 1]}
          children:
            - name: Kitchen
              MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
              children:
                - name: Pool
                  children:
                    - {name: Burger 1, use: food/food, with: {name: Burger 1, picture: "emoji:🍔", bites: ["emoji:🍔"]}, MWIdentifier: {ID: 71181}}
                    - {name: Burger 2, use: food/food, with: {name: Burger 2, picture: "emoji:🍔", bites: ["emoji:🍔"]}, MWIdentifier: {ID: 71182}}
                    - {name: Burger 3, use: food/food, with: {name: Burger 3, picture: "emoji:🍔", bites: ["emoji:🍔"]}, MWIdentifier: {ID: 71183}}
                    - {name: Burger 4, use: food/food, with: {name: Burger 4, picture: "emoji:🍔", bites: ["emoji:🍔"]}, MWIdentifier: {ID: 71184}}
    - name: Page 2
      at: [0, 9999]
      children:
        - name: Taco button
          use: toys/tappable
          with: {picture: "emoji:🌮", size: [1, 1]}
          children:
            - {name: Kitchen, MWClickSpawner: {poolTransform: ./Pool}, children: [{name: Pool}]}
    - name: Page 3
      at: [0, 9999]
- {name: Left, use: toys/tappable, at: [-3, 2], with: {picture: "emoji:⬅️", size: [0.8, 0.8]}}
- {name: Right, use: toys/tappable, at: [3, 2], with: {picture: "emoji:➡️", size: [0.8, 0.8]}}
- {name: Place 1, use: toys/socket, at: [-2, -1], with: {id: 71185, tag: Consumables\Plate, capacity: 2, places: 2}}
- {name: Place 2, use: toys/socket, at: [0, -1], with: {id: 71186, tag: Consumables\Plate}}
- {name: Plain place, at: [2, -1]}
)";

class FoodTruckTest : public StoresTest {
protected:
    void SetUp() override {
        AllowError("no items to pool from"); // the taco kitchen is out
        Room(Truck);
        Frames(2);
    }
    MWCStoresFoodTruckSpawners& Menu() { return Component<MWCStoresFoodTruckSpawners>("Menu"); }
    MWSocket& Place(const char* name) { return Component<MWSocket>(name); }
    void Order() {
        Tap({0, 2});
        RunFor(0.6f);
    }
};

TEST_F(FoodTruckTest, FoodFillsTheServingPlacesInOrderAndStopsWhenAllAreTaken) {
    Order();
    Order();
    EXPECT_EQ(Place("Place 1").Count(), 2) << "a socket place holds up to its capacity";
    EXPECT_EQ(Place("Place 2").Count(), 0);
    Order();
    EXPECT_EQ(Place("Place 2").Count(), 1);
    // The last place is a plain one: free while nothing lies under it. Put there by hand, the food is under it.
    Thing("Burger 4").GetTransform().SetParent(&Named("Plain place").GetTransform(), false);
    Order();
    EXPECT_EQ(Menu().lastSpawnIndex, 3) << "every place was tried";
    EXPECT_EQ(Place("Place 1").Count() + Place("Place 2").Count(), 3);
}

TEST_F(FoodTruckTest, AButtonWhoseKitchenIsOutGivesNothing) {
    Tap({3, 2}); // to the taco page
    Order();
    EXPECT_EQ(Place("Place 1").Count(), 0);
}

TEST_F(FoodTruckTest, TheArrowsPageRoundBothWays) {
    struct Step {
        Vec2 arrow;
        int page;
    };
    const Step steps[] = {{{-3, 2}, 2}, {{-3, 2}, 1}, {{3, 2}, 2}, {{3, 2}, 0}, {{3, 2}, 1}};
    for (const Step& step : steps) {
        Tap(step.arrow);
        EXPECT_EQ(Menu().index, step.page);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Named("Menu").GetTransform().Child(i)->LocalPosition().y, i == step.page ? 0 : 9999) << i;
    }
}

constexpr const char* Hatch = R"(
- name: Hatch
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [2, 1.4], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.1}
  MWCStoresHatchColliders: {colliders: ./Shelf, spawners: ./Snacks, loop: sounds/hum}
  children:
    - {name: Shut}
    - {name: Half, active: false}
    - {name: Open, active: false}
    - {name: Shelf, active: false}
    - {name: Snacks, active: false}
)";

TEST_F(FoodTruckTest, AHatchOpenedAndLoadedIsOpenAgainWithItsShelfSnacksAndHum) {
    Room(Hatch);
    Frames(2);
    auto& hatch = Component<MWCStoresHatchColliders>("Hatch");
    Tap({0, 1});
    EXPECT_TRUE(Named("Hatch/Shelf").ActiveSelf()) << "the shelf comes with the tap";
    RunFor(0.5f);
    EXPECT_TRUE(hatch.IsOpen());
    EXPECT_TRUE(Named("Hatch/Snacks").ActiveSelf());
    EXPECT_TRUE(Sounding("Hatch"));
    // A load that finds the hatch open (its frame kept) but its parts put away brings them back a second later.
    Named("Hatch/Snacks").SetActive(false);
    Named("Hatch/Shelf").SetActive(false);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    RunFor(1.1f);
    EXPECT_TRUE(Named("Hatch/Snacks").ActiveSelf());
    EXPECT_TRUE(Named("Hatch/Shelf").ActiveSelf());
    EXPECT_TRUE(Sounding("Hatch"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
