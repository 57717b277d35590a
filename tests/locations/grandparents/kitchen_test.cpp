// The grandparents' kitchen: the oven bakes behind its shut door, the stove cooks on its lit burner and boils a
// teapot, the toaster sinks a slice, toasts it and pops it up, and the fireplace lights and dies down.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "extensions/food/food.hpp"
#include "locations/grandparents/kitchen/fireplace.hpp"
#include "locations/grandparents/kitchen/oven.hpp"
#include "locations/grandparents/kitchen/stove.hpp"
#include "locations/grandparents/kitchen/toaster.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Runs the kitchen's oven, stove, toaster and fireplace in small scenes written as text, with
// dishes added by a helper that writes one scene entry per food. A test puts food or a pot
// straight into a socket, taps a door, knob or hearth, and lets time run to either side of a
// cooking delay. The fixtures keep a pointer to the appliance or its fire, which is valid only
// once the scene has been built. What counts is the visible result: food state, lamp, pipes,
// flames, sounds and positions. Cancelled work must stay cancelled, so several tests run on past
// the time at which it would have finished.
std::string Food(const std::string& name, Vec2 at, const std::string& tag, bool cooked = false) {
    return "- {name: " + name + ", use: food/food, at: [" + std::to_string(at.x) + ", " + std::to_string(at.y) +
           "], with: {name: " + name +
           ", picture: \"emoji:🥧\", cook: CookWithColor, cooked: " + (cooked ? "true" : "false") +
           "}, MWDraggableObject: {socketTags: [{socketTag: {name: " + tag + "}}]}}\n";
}

// Counts food as done from the moment it starts cooking, since the change takes time. A false
// result therefore says more than raw: nothing has even begun.
bool Cooked(Extensions::MWEFoodItem& food) {
    return food.isCooked || food.IsCooking();
}

// --- The oven: the door at (0, 2), the shelf at (0, 0).

class OvenTest : public LocationTest {
protected:
    // Called by each test instead of running in SetUp, because the door binding differs. The
    // default points at the door with ID 9902, while "{}" leaves the oven without one. Until this
    // has run, the oven pointer is null.
    void Oven(const std::string& door = "{_target: ./Door, _objectId: 9902}") {
        Room(R"(
- name: Oven
  MWCGrandparentsOven:
    RDoor: )" +
             door + R"(
    loopSound: sounds/microwave_hum
    doneSound: sounds/ding
    indicator: "./Lamp#SpriteRenderer"
    onSprite: "emoji:🟠"
    offSprite: "emoji:⚪"
    heatPipes: ./Pipes
    socket: "./Shelf#MWSocket"
    cookingSpeed: 6
  children:
    - {name: Lamp, SpriteRenderer: {sprite: "emoji:⚪"}}
    - {name: Pipes, active: false}
    - {name: Shelf, layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 9901}, MWSocket: {socketTag: {name: Grandparents\Oven}, MoveToAnimation: false}}
    - {name: Door, at: [0, 2], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 9902}, MWClickableObject: {actAsBackground: false}}
)" + Food("Pie", {-4, 2}, "Grandparents\\Oven") +
             Food("Toast", {4, 2}, "Grandparents\\Oven", true));
        oven = &Component<MWCGrandparentsOven>("Oven");
        Frames(2);
    }
    void Door() { Tap({0, 2}); }
    // Goes straight to the socket, so the position of the door plays no part in whether the food
    // gets in. The frame afterwards lets the oven notice it.
    void OnShelf(const char* food) {
        ASSERT_TRUE(Component<MWSocket>("Shelf").Receive(Thing(food), false, true));
        Frames(1);
    }
    // The pipes start inactive in the scene and the oven shows them while it bakes, so their state
    // tells whether a bake is running.
    bool Heating() { return Named("Pipes").ActiveSelf(); }
    Extensions::MWEFoodItem& Pie() { return Component<Extensions::MWEFoodItem>("Pie"); }

    MWCGrandparentsOven* oven = nullptr;
};

TEST_F(OvenTest, ShuttingTheDoorOverRawFoodBakesItAfterTheCookingTime) {
    Oven();
    // The oven starts shut: this tap opens it, and the second one, with the pie inside, shuts it
    // and starts the bake.
    Door();
    ASSERT_TRUE(oven->open);
    OnShelf("Pie");
    Door();
    EXPECT_FALSE(oven->open);
    EXPECT_TRUE(Heating());
    EXPECT_TRUE(Sounding(oven->loopSound));
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Lamp").GetSprite(), oven->onSprite);
    // The cookingSpeed of 6 is a time in seconds. The checks stand at 5.5 s and 6.2 s, on either
    // side of it.
    RunFor(5.5f);
    EXPECT_FALSE(Cooked(Pie())) << "six seconds, not fewer";
    RunFor(0.7f);
    EXPECT_TRUE(Pie().isCooked);
    EXPECT_FALSE(Heating());
    EXPECT_FALSE(Sounding(oven->loopSound));
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Lamp").GetSprite(), oven->offSprite);
    EXPECT_TRUE(Playing(oven->doneSound));
}

TEST_F(OvenTest, OpeningTheDoorEarlyLeavesTheFoodRawAndShuttingItAgainWaitsAFullBake) {
    Oven();
    Door();
    OnShelf("Pie");
    Door();
    // Four of the six seconds pass before the door is opened. The three that follow go beyond the
    // moment at which the first bake would have ended.
    RunFor(4);
    Door();
    EXPECT_FALSE(Heating());
    RunFor(3);
    EXPECT_FALSE(Cooked(Pie())) << "the cancelled bake does not come back";
    Door();
    // Had the first four seconds been kept, the pie would have had eight by now and be done. It is
    // still raw, so the count began again, and 2.2 s more complete the full six.
    RunFor(4);
    EXPECT_FALSE(Cooked(Pie())) << "a new bake starts from nothing";
    RunFor(2.2f);
    EXPECT_TRUE(Pie().isCooked);
}

TEST_F(OvenTest, NothingOrCookedFoodOnTheShelfStartsNoHeat) {
    Oven();
    // Opens and shuts the oven with nothing on the shelf: shutting the door is not enough to start
    // the heat.
    Door();
    Door();
    EXPECT_FALSE(oven->open);
    EXPECT_FALSE(Heating());
    Door();
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Lamp").GetSprite()->Name(), "emoji:⚪")
        << "opening an empty oven leaves the lamp alone";
    // Toast is created already cooked, so here the shelf is full and the state of the food alone
    // must keep the oven cold.
    OnShelf("Toast");
    Door();
    EXPECT_FALSE(Heating()) << "cooked food is not baked again";
}

// Food restored onto the shelf by a load came in before the oven listened (its door is bound late): closing the
// door finds it there.
TEST_F(OvenTest, FoodThatLayOnTheShelfBeforeTheOvenListenedIsBaked) {
    Oven("{}");
    OnShelf("Pie");
    // The order matters: the pie is on the shelf before the door is bound. Bound first, the oven
    // could have heard the pie arrive, and the case would be the ordinary one.
    oven->RDoor.SetTarget(&Named("Door"));
    Frames(2);
    Door();
    EXPECT_TRUE(oven->open);
    Door();
    EXPECT_TRUE(Heating());
    RunFor(6.2f);
    EXPECT_TRUE(Pie().isCooked);
}

// --- The stove: the knob at (0, 0), the burner at (0, 2).

class StoveTest : public LocationTest {
protected:
    // Builds the scene in the constructor, and since the test framework makes a new fixture for
    // each test, no burner or pan state carries over. Teapot and pan share the burner's tag, while
    // the food has the tag of the socket inside the pan, which holds two items.
    StoveTest() {
        Room(R"(
- name: Stove
  children:
    - name: Knob
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      SpriteRenderer: {sprite: "emoji:⚪"}
      MWCGrandparentsStove: {stoveSocket: "../Burner#MWSocket", turnOnStoveSound: sounds/knob_click, teapotWhistle: sounds/teapot_whistle, onSprite: ../Flame, cookDelay: 1}
    - {name: Flame, active: false}
    - {name: Burner, at: [0, 2], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWSocket: {socketTag: {name: Grandparents\Stove}, MoveToAnimation: false}}
- name: Old TEAPOT
  use: toys/draggable
  at: [-4, 2]
  with: {id: 9911, picture: "emoji:🫖", tags: [{socketTag: {name: Grandparents\Stove}}]}
  children: [{name: Steam, MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}]
- name: Pan
  use: toys/draggable
  at: [4, 2]
  with: {id: 9912, picture: "emoji:🍳", tags: [{socketTag: {name: Grandparents\Stove}}]}
  children: [{name: Pan inside, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Grandparents\Pan}, maxAcceptedItems: 2, MoveToAnimation: false}}]
)" + Food("Egg", {-5, 3}, "Grandparents\\Pan") +
             Food("Sausage", {5, 3}, "Grandparents\\Pan"));
        stove = &Component<MWCGrandparentsStove>("Knob");
        Frames(1);
    }
    void Knob() { Tap({0, 0}); }
    void OnBurner(const char* thing) {
        ASSERT_TRUE(Component<MWSocket>("Burner").Receive(Thing(thing), false, true));
        Frames(1);
    }
    // The pan's socket belongs to the pan and not to the stove, so food can go in before the pan
    // is on the burner, while it is there or after it was taken off.
    void InPan(const char* food) {
        ASSERT_TRUE(Component<MWSocket>("Pan inside").Receive(Thing(food), false, true));
        Frames(1);
    }
    // Searches below Steam because the scene puts only the component that creates the particles
    // there, not a particle system of its own.
    bool Steaming() { return Named("Steam").GetInChildren<Engine::ParticleSystem>(true)->IsPlaying(); }
    Extensions::MWEFoodItem& Dish(const char* name) { return Component<Extensions::MWEFoodItem>(name); }

    MWCGrandparentsStove* stove = nullptr;
};

TEST_F(StoveTest, TheKnobLightsTheBurnerAndTurnsAndPutsItOut) {
    Knob();
    EXPECT_TRUE(stove->isOn);
    EXPECT_TRUE(Named("Flame").ActiveSelf());
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Knob").FlipX());
    Knob();
    EXPECT_FALSE(Named("Flame").ActiveSelf());
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Knob").FlipX());
}

TEST_F(StoveTest, ATeapotInAnyCaseStaysQuietOnAColdBurnerAndBoilsOnceItIsLit) {
    // Nothing but its name marks this object as a teapot: the scene gives it the same parts as any
    // draggable thing. The capitals and the word in front show that neither case nor position in
    // the name matters.
    OnBurner("Old TEAPOT");
    EXPECT_FALSE(stove->Whistling());
    Knob();
    EXPECT_TRUE(stove->Whistling()) << "at once, without the cook delay";
    EXPECT_TRUE(Steaming());
    Knob();
    EXPECT_FALSE(stove->Whistling());
    // Lit again before the pot is lifted. On a cold burner the whistle would be silent already,
    // and its end could not be put down to the lifting.
    Knob();
    ASSERT_TRUE(Component<MWSocket>("Burner").Remove(Thing("Old TEAPOT")));
    Frames(1);
    EXPECT_FALSE(stove->Whistling()) << "lifted off, it stops";
    EXPECT_TRUE(stove->isOn) << "the burner is not switched";
}

TEST_F(StoveTest, FoodInThePanOnTheLitBurnerCooksAfterTheDelayAndFoodDroppedInLater) {
    InPan("Egg");
    Knob();
    OnBurner("Pan");
    // The cookDelay is 1 s, counted here from the pan's arrival on a burner already lit: nothing
    // at 0.8 s, cooking at 1.2 s.
    RunFor(0.8f);
    EXPECT_FALSE(Cooked(Dish("Egg")));
    RunFor(0.4f);
    EXPECT_TRUE(Cooked(Dish("Egg")));
    // Food dropped in later gets a delay of its own. The pan has been on the fire for over a
    // second, yet the sausage must still be raw 0.8 s after it went in.
    InPan("Sausage");
    RunFor(0.8f);
    EXPECT_FALSE(Cooked(Dish("Sausage")));
    RunFor(0.4f);
    EXPECT_TRUE(Cooked(Dish("Sausage")));
}

TEST_F(StoveTest, TakingThePanOffStopsThePendingCookingAndOnlyThat) {
    Knob();
    OnBurner("Pan");
    InPan("Egg");
    // Lifts the pan while the egg's delay is still running. Two seconds, twice the delay, then
    // show that the pending cooking was dropped and did not merely pause.
    ASSERT_TRUE(Component<MWSocket>("Burner").Remove(Thing("Pan")));
    RunFor(2);
    EXPECT_FALSE(Cooked(Dish("Egg")));
    EXPECT_TRUE(Named("Flame").ActiveSelf());
    // The pan is off but the burner still burns. If the stove kept listening to the pan's socket,
    // this sausage would start to cook.
    InPan("Sausage");
    RunFor(2);
    EXPECT_FALSE(Cooked(Dish("Sausage"))) << "a pan off the stove is no longer followed";
}

// --- The toaster: the slot at (0, 0), the lever beside it.

class ToasterTest : public LocationTest {
protected:
    // The toaster is told only about its lever and its sounds; the slot is a plain child that it
    // has to find itself. Bread comes raw and Toast already cooked.
    ToasterTest() {
        Room(R"(
- name: Toaster
  MWCGrandparentsToaster: {lever: {_target: ./Lever, _objectId: 9921}, startSound: sounds/knob_click, endSound: sounds/toaster_pop}
  children:
    - {name: Lever, at: [1, 0], MWIdentifier: {ID: 9921}}
    - {name: Slot, layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWSocket: {socketTag: {name: Grandparents\Toaster}, MoveToAnimation: false}}
)" + Food("Bread", {-4, 2}, "Grandparents\\Toaster") +
             Food("Toast", {4, 2}, "Grandparents\\Toaster", true));
        toaster = &Component<MWCGrandparentsToaster>("Toaster");
        Frames(1);
    }
    // Notes the height after the socket has taken the slice and before the next frame, in which it
    // may begin to sink. Read any later, the rest height would be too low and Sunk would come out
    // short.
    void Insert(const char* slice) {
        ASSERT_TRUE(Component<MWSocket>("Slot").Receive(Thing(slice), false, true));
        up = Named(slice).GetTransform().LocalPosition().y;
        Frames(1);
    }
    // Positive means down: a slice 0.3 below its rest height gives 0.3, and one that is back up
    // gives 0.
    float Sunk(const char* slice) { return up - Named(slice).GetTransform().LocalPosition().y; }
    float Lever() { return Named("Lever").GetTransform().LocalPosition().y; }
    bool Free(const char* slice) { return Thing(slice).Physics()->DraggableCollider()->Enabled(); }

    MWCGrandparentsToaster* toaster = nullptr;
    // Holds one height only, that of the slice inserted last, so Sunk is meaningful for that slice
    // alone.
    float up = 0;
};

TEST_F(ToasterTest, ASliceSinksToastsAndPopsUpFreeAgain) {
    Insert("Bread");
    EXPECT_FALSE(Free("Bread"));
    // By now the slice is all the way down at 0.3 and the lever at 0.1 below its rest. Cooked is
    // already true because toasting has started.
    RunFor(0.32f);
    EXPECT_NEAR(Sunk("Bread"), 0.3f, 0.01f);
    EXPECT_NEAR(Lever(), -0.1f, 0.01f);
    EXPECT_TRUE(Cooked(Component<Extensions::MWEFoodItem>("Bread")));
    // Brings the time to about 2.2 s, when the slice is still held, and the 0.3 s after it to
    // about 2.5 s, when it is up and free.
    RunFor(1.9f);
    EXPECT_FALSE(Free("Bread")) << "locked until it is up, though browned";
    RunFor(0.3f);
    EXPECT_NEAR(Sunk("Bread"), 0, 0.01f);
    EXPECT_NEAR(Lever(), 0, 0.01f);
    EXPECT_TRUE(Free("Bread"));
    EXPECT_TRUE(Playing(toaster->endSound));
}

TEST_F(ToasterTest, ToastGoesDownAndUpWithoutToastingAgain) {
    auto& toast = Component<Extensions::MWEFoodItem>("Toast");
    Insert("Toast");
    RunFor(0.4f);
    // Asks IsCooking and not Cooked, which is true for this slice from the start and could not
    // show whether it is being toasted a second time.
    EXPECT_FALSE(toast.IsCooking());
    RunFor(2.2f);
    EXPECT_NEAR(Sunk("Toast"), 0, 0.01f);
    EXPECT_TRUE(Free("Toast"));
}

// A save while the slice is down stores it up, toasted and free, and the lever at rest.
TEST_F(ToasterTest, ASaveWhileToastingFinishesTheToastFirst) {
    Insert("Bread");
    // Less than half of the 0.32 s allowed for sinking in the ordinary case, so the save falls
    // while slice and lever are still on their way down.
    RunFor(0.15f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(Sunk("Bread"), 0, 0.01f);
    EXPECT_NEAR(Lever(), 0, 0.01f);
    EXPECT_TRUE(Free("Bread"));
    EXPECT_TRUE(Cooked(Component<Extensions::MWEFoodItem>("Bread")));
    EXPECT_FALSE(toaster->Toasting());
    // Longer than a whole round of about 2.5 s, so a sink or rise still waiting would have moved
    // the slice or the lever by now.
    RunFor(3);
    EXPECT_NEAR(Sunk("Bread"), 0, 0.01f) << "the cancelled moves do not come back";
    EXPECT_NEAR(Lever(), 0, 0.01f);
}

// --- The fireplace: the tap area at (0, 0), the hearth at (0, 2).

class FirePlaceTest : public LocationTest {
protected:
    // The fireplace gets no settings at all and must find tap area, hearth and fire among its
    // children. The fire starts with a health of 0, which means out.
    FirePlaceTest() {
        Room(R"(
- name: Fireplace
  MWCGrandparentsFirePlace: {}
  children:
    - {name: Fire tap, layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Hearth, at: [0, 2], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWSocket: {socketTag: {name: Grandparents\Hearth}, MoveToAnimation: false}}
    - name: Fire
      MWEFire: {fireHealth: 0}
      children: [{name: Flames, MWEInstantiateParticleSystem: {sprite: "emoji:🔥"}}]
- {name: Log, use: toys/draggable, at: [-4, 2], with: {id: 9931, picture: "emoji:🪵", tags: [{socketTag: {name: Grandparents\Hearth}}]}}
)");
        fire = &Component<Extensions::MWEFire>("Fire");
        Frames(1);
    }
    bool Flaming() { return Named("Flames").GetInChildren<Engine::ParticleSystem>(true)->IsPlaying(); }

    Extensions::MWEFire* fire = nullptr;
};

TEST_F(FirePlaceTest, ATapLightsTheFireAndAnotherLetsItDieDownUntilItIsOut) {
    Tap({0, 0});
    RunFor(1);
    EXPECT_NEAR(fire->fireHealth, 1, 0.01f);
    EXPECT_TRUE(Flaming());
    Tap({0, 0});
    // The second tap does not put the fire out at once. Two seconds later its health must lie
    // strictly between 0 and 1, and 25 s more are ample for it to reach the bottom.
    RunFor(2);
    EXPECT_GT(fire->fireHealth, 0) << "it dies down slowly";
    EXPECT_LT(fire->fireHealth, 1);
    RunFor(25);
    EXPECT_LE(fire->fireHealth, 0);
    EXPECT_FALSE(Flaming()) << "out, every flame under the fireplace stops";
    // What a tap does depends on the fire: on a burning one it starts the dying down, on one that
    // has gone out by itself it must light it at the first try.
    Tap({0, 0});
    RunFor(1);
    EXPECT_NEAR(fire->fireHealth, 1, 0.01f) << "a tap on the cold hearth lights it again";
}

TEST_F(FirePlaceTest, ALogOnTheHearthLightsIt) {
    // No tap is involved here: the log's arrival in the hearth socket is enough to bring the fire
    // to full health.
    ASSERT_TRUE(Component<MWSocket>("Hearth").Receive(Thing("Log"), false, true));
    RunFor(1);
    EXPECT_NEAR(fire->fireHealth, 1, 0.01f);
    EXPECT_TRUE(Flaming());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
