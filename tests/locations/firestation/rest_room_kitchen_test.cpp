// The rest room's kitchen under real touches: the microwave and its knob, the fridge's water, the plate that is
// served again and the tap's lever.
#include <gtest/gtest.h>

#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/cup.hpp"
#include "extensions/liquids/tap.hpp"
#include "locations/firestation/firestation_fixture.hpp"
#include "locations/firestation/rest_room/fridge.hpp"
#include "locations/firestation/rest_room/microwave.hpp"
#include "locations/firestation/rest_room/plate.hpp"
#include "locations/firestation/rest_room/tap.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A microwave whose door opens and shuts by its tap animation, the button beside it, a bread and a toy car.
class Microwave : public FireStationTest {
protected:
    // The taps below use fixed points that must match this scene: the inside at (0, 0), the door
    // at (0, 2) and the button at (3, 0). The car carries the same tag as the inside's socket, so
    // it is let in although it is no food.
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
    // One tap both opens and shuts, so a test has to keep track of which it is asking for. The
    // wait gives the door's animation time to finish before the flag is read.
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
    // Handed straight to the socket, without a finger; whether the door lets a carried bread
    // through has its own test below.
    ASSERT_TRUE(inside->Receive(Thing("Bread")));
    Tap({3, 0});
    EXPECT_FALSE(oven->Cooking()) << "the door is open";
    Door();
    ASSERT_TRUE(oven->Cooking()) << "shutting the door starts it";
    EXPECT_FALSE(oven->isOpen);
    EXPECT_TRUE(Find("Microwave/Glow").ActiveSelf());
    RunFor(2);
    Tap({3, 0}); // a press during the run starts no second one
    // 2 + 2.3 = 4.3 seconds since the door shut, just past the cook time of 4. Had the press at 2
    // seconds restarted the run, it would still be cooking now, until 6.
    RunFor(2.3f);
    EXPECT_FALSE(oven->Cooking());
    EXPECT_TRUE(Component<Extensions::MWEFoodItem>("Bread").isCooked);
    EXPECT_FALSE(Find("Microwave/Glow").ActiveSelf());
    EXPECT_TRUE(oven->isOpen) << "the door opened by itself, and the flag follows it";
    // Reaches 8.8 seconds after the start. A second run begun by the press at 2 seconds would have
    // ended at 6, within this wait, and worked the door once more.
    RunFor(4.5f);
    EXPECT_TRUE(oven->isOpen) << "no overlapping run shut it again";
    // Shut again on the cooked bread, the button works: the door is as the flag says.
    Door();
    EXPECT_FALSE(oven->isOpen);
    // Shutting the door on bread that is already cooked starts a run as well, and its end opens
    // the door again.
    RunFor(4.5f);
    EXPECT_TRUE(oven->isOpen);
}

TEST_F(Microwave, ARunWithNoFoodInsideCooksNothingOfAnEarlierRun) {
    Door();
    ASSERT_TRUE(inside->Receive(Thing("Bread")));
    Door();
    RunFor(4.5f);
    ASSERT_TRUE(oven->isOpen);
    // The food item outlives its run. This is checked first, so that finding it empty later shows
    // it was cleared and not that it was never set.
    ASSERT_EQ(oven->FoodItem().Get(), &Component<Extensions::MWEFoodItem>("Bread"));
    ASSERT_TRUE(inside->Remove(Thing("Bread")));
    ASSERT_TRUE(inside->Receive(Thing("Car")));
    Door();
    // The car alone is enough to start a run, so the run has to cope with having no food item.
    ASSERT_TRUE(oven->Cooking());
    EXPECT_FALSE(oven->FoodItem()) << "the bread is no longer inside";
    RunFor(4.5f);
    EXPECT_FALSE(oven->Cooking());
}

TEST_F(Microwave, ABreadGoesInOnlyThroughTheOpenDoor) {
    // The same gesture is used with the door shut and with it open, so the door alone explains the
    // different counts. The press takes the bread wherever the refused first carry left it.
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
    // Four taps for three steps, so the wrap is seen: from 0 the counter goes to 1 and 2, back to
    // 0 and on to 1.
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
    // The cup is in its place by being a child of it in the scene, not by being received. The last
    // test relies on this: taking the cup off its parent is enough to leave the place without one.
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
    // The button's collider is off while the water runs, which is how further taps are kept out;
    // it has to come back on at the end or the dispenser would work only once.
    EXPECT_FALSE(Find("Dispenser").Get<Engine::BoxCollider2D>()->Enabled());
    RunFor(2.5f);
    EXPECT_TRUE(water->isOn);
    // The two waits close in on the three seconds from both sides: still on at 2.5, off at 3.1.
    RunFor(0.6f);
    EXPECT_FALSE(water->isOn);
    EXPECT_TRUE(Find("Dispenser").Get<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(FridgeWater, PoursNothingWhileItsPlaceTakesThingsOrWithoutACup) {
    Find("Place").Get<Core::MWSocket>()->SetEnabled(true);
    Tap({0, 0});
    EXPECT_FALSE(water->isOn) << "the place is switched on";
    // Put back first, so that the second refusal can come only from the missing cup and not from
    // the socket again.
    Find("Place").Get<Core::MWSocket>()->SetEnabled(false);
    Named("Cup").GetTransform().SetParent(nullptr);
    Tap({0, 0});
    EXPECT_FALSE(water->isOn) << "no cup";
}

// A plate on the spot of its spawner, and a serving spawner whose one soup comes back after it is gone. The plate
// keeps its socket on a child, as every plate of the game does; it stands on its spot or out on the floor.
class Supper : public FireStationTest {
protected:
    // The scene has no pool manager of its own, so one is made and woken by hand here, before
    // Build sets up the spawners.
    Supper() {
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    // The static pointer outlives the fixture, so it is cleared here; otherwise the next test
    // would start with this one's pool.
    ~Supper() override {
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        Core::MWPoolManager::Instance = nullptr;
    }
    // The plate is written into the scene once, either under the spot or at the top level, and the
    // path to its socket has to change with it: /Supper/Plate spot/Spot/Plate/Sprites/Top or
    // /Plate/Sprites/Top. Its id, 40, is also the one the plate's spawner is told to spawn.
    void Build(bool onItsSpot) {
        const std::string plate = "{name: Plate, use: food/plate, with: {id: 40}}";
        Room(R"(
- name: Supper
  MWCSpawnInPlate: {Plate: ")" +
             std::string(onItsSpot ? "/Supper/Plate spot/Spot" : "") + R"(/Plate/Sprites/Top",
                    spawnerFood: ./Serving, spawnerPlate: ./Plate spot}
  children:
    - name: Plate spot
      MWConstantSpawner: {poolTransform: ./Pool, prefabsToSpawn: [40], spawnTargets: [./Spot], TimeBetweenSpawnsStart: 1, TimeBetweenSpawnsEnd: 1}
      children:
        - name: Spot
          children: [)" +
             (onItsSpot ? plate : "") + R"(]
        - {name: Pool}
    - name: Serving
      at: [4, 0]
      MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Spot], spawnAfterOldDestroyed: true, TimeBetweenSpawnsStart: 1, TimeBetweenSpawnsEnd: 1}
      children:
        - {name: Spot}
        - name: Pool
          children:
            - {name: Soup, use: food/food, MWIdentifier: {ID: 41}, with: {name: Soup, picture: "emoji:🍲", bites: ["emoji:🍲"]}}
)" + (onItsSpot ? "" : "- " + plate + "\n"));
    }
    // True only for the soup alone on the plate: a count of 1 rules out a second serving on top of
    // it. The socket is looked up by name on each call, so this works wherever the plate stands.
    bool OnThePlate() {
        const Ref<Core::MWSocket> top = Named("Top").Get<Core::MWSocket>();
        return top && top->Count() == 1 && top->FirstChild() == Ref<Core::MWDraggableObject>(&Thing("Soup"));
    }
    Core::MWPoolManager* pool = nullptr;
};

TEST_F(Supper, APlateOnItsSpotIsServedAtOnceAndAgainWhenTheServingIsGone) {
    Build(true);
    // Shorter than the spawners' interval of 1 second, so the soup cannot owe its place to a later
    // spawn.
    RunFor(0.5f);
    ASSERT_TRUE(OnThePlate());
    EXPECT_TRUE(Component<MWCSpawnInPlate>("Supper").isSpawned);
    EXPECT_NEAR(Thing("Soup").Scale().x, 1, 1e-4f);
    Thing("Soup").DestroyMe(false); // eaten
    RunFor(0.2f);
    EXPECT_FALSE(OnThePlate());
    // Together with the 0.2 above this makes 1.7 seconds since the soup went, enough for the
    // interval of 1 second to pass.
    RunFor(1.5f);
    ASSERT_TRUE(OnThePlate()) << "the next serving goes onto the plate";
    RunFor(0.6f);
    EXPECT_TRUE(Named("Soup").ActiveSelf());
    EXPECT_NEAR(Thing("Soup").Scale().x, 1, 1e-4f) << "shown at its size half a second later";
}

TEST_F(Supper, APlateAwayFromItsSpotIsNotServedUntilItComesBack) {
    Build(false);
    // Two full intervals, so the plate is unserved because of where it stands and not for lack of
    // time.
    RunFor(2);
    EXPECT_FALSE(OnThePlate());
    EXPECT_FALSE(Component<MWCSpawnInPlate>("Supper").isSpawned);
    // Out of play and back on its spot by its spawner, the plate comes with the waiting serving.
    Thing("Plate").DestroyMe(false);
    RunFor(2);
    // The one child is the plate, returned by its spawner; the checks on the serving only count
    // once it is there.
    ASSERT_EQ(Find("Supper/Plate spot/Spot").GetTransform().ChildCount(), 1);
    EXPECT_TRUE(Component<MWCSpawnInPlate>("Supper").isSpawned);
    EXPECT_TRUE(OnThePlate());
    // Out of play again, the plate is no longer served.
    Thing("Plate").DestroyMe(false);
    // One frame only: the flag has to drop at once, and a longer wait could let the spawner bring
    // the plate back and set it again.
    Frames(1);
    EXPECT_FALSE(Component<MWCSpawnInPlate>("Supper").isSpawned);
}

// A tap whose lever the water filler and the fix both answer, with a glass to fill.
class KitchenTap : public FireStationTest {
protected:
    // Each tap on the lever reaches both the filler, which keeps isPlaying, and the fix. The tests
    // compare that flag with the animator's state, since the two may differ.
    KitchenTap() {
        Room(R"(
- name: Tap
  MWEWaterFiller: {socket: ./Basin, buttons: [{button: ./Lever}], anim: .}
  Animator:
    controller:
      name: Tap
      defaultState: off
      states:
        - {name: on, clip: {name: on, length: 0.1, tracks: [{path: Lever, property: rotation.z, keys: [{time: 0, value: 0}, {time: 0.1, value: 40}]}]}}
        - {name: off, clip: {name: off, length: 0.1, tracks: [{path: Lever, property: rotation.z, keys: [{time: 0, value: 40}, {time: 0.1, value: 0}]}]}}
  MWCWaterfillerFix: {}
  children:
    - {name: Lever, at: [3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Basin, layer: 8, BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}, MWSocket: {socketTag: {name: Consumables\Dispenser}, maxAcceptedItems: 1}}
- {name: Glass, use: food/cup, at: [-4, -3.3], MWIdentifier: {ID: 30}}
)");
        // Lets the 0.1 second clip of the default state, off, run out before any tap.
        RunFor(0.2f);
        filler = Find("Tap").Get<Extensions::MWEWaterFiller>();
        anim = Find("Tap").Get<Engine::Animator>();
    }
    Ref<Extensions::MWEWaterFiller> filler;
    Ref<Engine::Animator> anim;
};

TEST_F(KitchenTap, TheLeverStandsUpWhileTheGlassFillsAndDownOnceItIsFull) {
    ASSERT_TRUE(Find("Tap/Basin").Get<Core::MWSocket>()->Receive(Thing("Glass")));
    RunFor(0.3f);
    ASSERT_TRUE(filler->isPlaying) << "a glass put in starts the water";
    // The glass already started the water, so the first tap turns it off and not on.
    Tap({3, 0}); // off
    EXPECT_FALSE(filler->isPlaying);
    EXPECT_TRUE(anim->IsInState("off"));
    Tap({3, 0}); // on again, into a glass not yet full
    ASSERT_TRUE(filler->isPlaying);
    EXPECT_TRUE(anim->IsInState("on")) << "the water runs, and so does the lever";
    // Long enough to fill the glass, which the next line makes sure of before the full case is
    // tried.
    RunFor(4);
    ASSERT_TRUE(Component<Extensions::MWECup>("Glass").IsFilled());
    Tap({3, 0});
    Tap({3, 0}); // on, over a full glass
    // The filler counts as playing here while the lever's state is off, so isPlaying alone does
    // not tell where the lever stands.
    EXPECT_TRUE(filler->isPlaying);
    EXPECT_TRUE(anim->IsInState("off")) << "nothing more goes into a full glass";
}

// An empty basin is not treated like a full glass: with nothing to fill, the lever's state simply
// goes on and off with isPlaying.
TEST_F(KitchenTap, WithNothingInTheBasinTheLeverFollowsTheTap) {
    Tap({3, 0});
    EXPECT_TRUE(filler->isPlaying);
    EXPECT_TRUE(anim->IsInState("on"));
    Tap({3, 0});
    EXPECT_FALSE(filler->isPlaying);
    EXPECT_TRUE(anim->IsInState("off"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
