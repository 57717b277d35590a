// The kitchen's machines: the dish washer's rack takes single dishes and lays a plate down; the oven bakes behind a
// shut door with its three-step timer and always ends its bake; the stove fries food in a pan on its lit hob, a pan
// put on it cold included; the pet's bowl empties in two bites a second apart and keeps nothing.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/food/food.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/apartment/kitchen/dish_washer.hpp"
#include "locations/apartment/kitchen/oven.hpp"
#include "locations/apartment/kitchen/pet_bowl.hpp"
#include "locations/apartment/kitchen/stove.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Builds one scene entry as text, so that tests can join several with +. The closing newline keeps
// the next entry on its own line, and the leading "- " has to stay unindented to make the food a
// root object. The name is used twice, for the object and for the food itself. Food("Egg", {-4,
// 3}) gives "at: [-4.000000, 3.000000]". The tags for plate, oven and pan let the same food serve
// all three fixtures in this file.
std::string Food(const char* name, Vec2 at, bool cooked = false) {
    return std::string("- {name: ") + name + ", use: food/food, at: [" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + "], with: {name: " + name +
           ", picture: \"emoji:🥚\", cook: CookWithColor, cooked: " + (cooked ? "true" : "false") +
           "}, MWDraggableObject: {socketTags: [{socketTag: {name: Consumables\\Plate}}, {socketTag: {name: "
           "Apartment\\Oven}}, "
           "{socketTag: {name: Apartment\\Pan}}]}}\n";
}

// --- The dish washer.

class DishWasherTest : public LocationTest {
protected:
    // Children are placed relative to the washer at (0, -1): the switch at (3, 2) stands at (3, 1)
    // in the world, which is where the tests tap. The rack's own collider covers x -1 to 1 and y
    // -2 to 0, so the switch, the door and the waiting dishes all start clear of it. The plate
    // carries a socket of its own, Top, on which food can lie.
    DishWasherTest() {
        Room(R"(
- name: Washer
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWSocket: {socketTag: {name: Apartment\Dishwasher}, maxAcceptedItems: 3}
  MWCApartmentDishWasher: {dishwasherTop: ./Switch, dishwasherDoor: ./Door, soundWorking: sounds/wash_hum, plateRotation: 70, plateYpoint: 0.4, dishScale: 0.5}
  children:
    - {name: Switch, at: [3, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Door, at: [-3, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWEClickObjectAnimation: {objects: [./Shut, ./Open]}, children: [{name: Shut}, {name: Open, active: false}]}
- {name: Plate, use: food/stack_plate, at: [-4, 2], with: {id: 9801, tags: [{socketTag: {name: Apartment\Dishwasher}}]}, children: [{name: Top, layer: 8, BoxCollider2D: {size: [1, 0.5], isTrigger: true}, MWSocket: {socketTag: {name: Consumables\Plate}}}]}
- {name: Top plate, use: food/stack_plate, at: [-2, 2], with: {id: 9802}}
- {name: Cup, use: food/cup, at: [2, 2], MWEStackable: {ID: cup}, MWDraggableObject: {socketTags: [{socketTag: {name: Apartment\Dishwasher}}]}}
- {name: Spoon, use: toys/draggable, at: [4, 2], with: {id: 9803, picture: "emoji:🥄"}, MWEStackable: {ID: spoon}, MWDraggableObject: {socketTags: [{socketTag: {name: Apartment\Dishwasher}}]}}
- {name: Plain bowl, use: toys/draggable, at: [5, 2], with: {id: 9804, picture: "emoji:🥣"}}
)" + Food("Egg", {-4, 3}));
    }
    MWCApartmentDishWasher& Washer() { return Component<MWCApartmentDishWasher>("Washer"); }
    MWSocket& Rack() { return Component<MWSocket>("Washer"); }
    // Asks the rack's filter directly, with no drag and no drop, so the answer does not depend on
    // colliders, on socket tags or on what the rack already holds. True means that the rack
    // refuses the thing.
    bool Ignores(const char* thing) {
        return Rack().draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing(thing)), Vec2{0, 0});
    }
    bool Humming() { return Sounding(Washer().soundWorking); }
};

TEST_F(DishWasherTest, TheRackSensesSingleDishesOnly) {
    // The spoon shows that a stackable component and the dishwasher's tag are not enough to be
    // sensed. The plain bowl's entry gives it neither.
    struct Case {
        const char* thing;
        bool ignored;
    } cases[] = {{"Cup", false}, {"Plate", false}, {"Spoon", true}, {"Plain bowl", true}};
    for (const Case& c : cases)
        EXPECT_EQ(Ignores(c.thing), c.ignored) << c.thing;
    auto& bottom = Component<Extensions::MWEStackable>("Plate");
    // The second plate goes straight into the list and is not moved in the scene. The same plate
    // was accepted in the table above, so the changed answer comes from its stack alone.
    bottom.stack.push_back(Ref<Extensions::MWEStackable>(&Component<Extensions::MWEStackable>("Top plate")));
    EXPECT_TRUE(Ignores("Plate")) << "a pile of plates is refused whole";
}

TEST_F(DishWasherTest, APlateLiesTurnedInTheRackAndDropsWhatWasOnIt) {
    // The egg has to lie on the plate before the plate enters the rack, or the zero count further
    // down would prove nothing.
    ASSERT_TRUE(Component<MWSocket>("Top").Receive(Thing("Egg"), false, true));
    ASSERT_TRUE(Rack().Receive(Thing("Plate"), false, true));
    Frames(2);
    Engine::Transform& plate = Named("Plate").GetTransform();
    // The three expected values are the fixture's plateRotation 70, plateYpoint 0.4 and dishScale
    // 0.5. They are read in local space, so the washer's own place at y -1 does not enter into
    // them.
    EXPECT_NEAR(plate.LocalEulerAngles().z, 70, 1e-3);
    EXPECT_NEAR(plate.LocalPosition().y, 0.4f, 1e-3);
    EXPECT_NEAR(plate.LocalScale().x, 0.5f, 1e-4);
    EXPECT_EQ(Component<MWSocket>("Top").Count(), 0) << "the egg fell off";
    // In the rack the plate's upper socket loses its collider and the plate its stacking, so it
    // can neither be hit as a place for food nor act as part of a pile. Both must come back when
    // it leaves, which the end of this test checks.
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Top").Enabled());
    EXPECT_FALSE(Component<Extensions::MWEStackable>("Plate").Enabled());
    EXPECT_EQ(Washer().DishSocket().Get(), &Component<MWSocket>("Top"));

    // The plate is still inside, so the cup is the second of the three items the rack takes. Its
    // scale stays 1 although dishScale is 0.5: that setting is for plates.
    ASSERT_TRUE(Rack().Receive(Thing("Cup"), false, true));
    Frames(2);
    EXPECT_NEAR(Named("Cup").GetTransform().LocalScale().x, 1, 1e-4) << "a cup keeps the rack's own placement";

    Rack().Discard(Thing("Plate"));
    Frames(2);
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Top").Enabled());
    EXPECT_TRUE(Component<Extensions::MWEStackable>("Plate").Enabled());
}

TEST_F(DishWasherTest, TheSwitchHumsOnlyWithADishInsideAndHoldsTheDoor) {
    auto& door = Component<Extensions::MWEClickObjectAnimation>("Door");
    Tap({3, 1});
    EXPECT_TRUE(Washer().IsOn());
    EXPECT_FALSE(Humming()) << "an empty rack";
    EXPECT_FALSE(door.Enabled());
    // This tap switches the empty washer off again, so the cup goes in while it is off and the
    // next tap is a fresh start. A tap fewer here would turn that start into a switch-off.
    Tap({3, 1});
    EXPECT_TRUE(door.Enabled());
    ASSERT_TRUE(Rack().Receive(Thing("Cup"), false, true));
    Tap({3, 1});
    EXPECT_TRUE(Humming());
    RunFor(2.5f);
    EXPECT_TRUE(Humming()) << "the hum loops";
    Tap({3, 1});
    EXPECT_FALSE(Humming());
}

// --- The oven.

class OvenTest : public LocationTest {
protected:
    // Builds the room, while the overload without arguments returns the oven in it. The text
    // passed in is appended after the oven's entry, so it has to hold whole root entries. Glow,
    // timer and door are linked by number: 9811, 9812 and 9813 must match the MWIdentifier of the
    // child meant. The door's collider sits on its child Hit, which is why the tests read that one
    // to learn whether the door takes taps.
    void Oven(const std::string& inside) {
        Room(R"(
- name: Oven
  MWCApartmentOven: {workingSound: sounds/microwave_hum, endSound: sounds/ding, ovenGlowR: {_objectId: 9811}, ovenSocket: ./Inside, timerSprites: ["emoji:0️⃣", "emoji:1️⃣", "emoji:2️⃣"], timerSRR: {_objectId: 9812}, clickableObjectR: {_objectId: 9813}}
  children:
    - {name: Glow, MWIdentifier: {ID: 9811}}
    - {name: Timer, at: [3, 3], MWIdentifier: {ID: 9812}, SpriteRenderer: {}}
    - {name: Inside, at: [0, -1], layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWSocket: {socketTag: {name: Apartment\Oven}, maxAcceptedItems: 2}}
    - {name: Door, at: [0, 2], MWIdentifier: {ID: 9813}, MWClickableObject: {actAsBackground: false}, children: [{name: Hit, layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}}]}
)" + inside);
    }
    MWCApartmentOven& Oven() { return Component<MWCApartmentOven>("Oven"); }
    // Hands the thing to the socket directly, so it also works while the door is shut; some tests
    // below start a bake that way, with no tap at all. A failed ASSERT leaves this helper but not
    // the calling test, which runs on with the failure recorded.
    void Put(const char* thing) { ASSERT_TRUE(Component<MWSocket>("Inside").Receive(Thing(thing), false, true)); }
    // Finds the shown sprite by comparing references with the oven's own list and returns its
    // position as text: the second picture gives "1". A sprite from outside the list gives "none",
    // so a blank timer cannot pass for step 0.
    std::string TimerShows() {
        const Ref<Engine::Sprite> s = Component<Engine::SpriteRenderer>("Timer").GetSprite();
        for (std::size_t i = 0; i < Oven().timerSprites.size(); ++i)
            if (s == Oven().timerSprites[i])
                return std::to_string(i);
        return "none";
    }
    bool DoorTappable() { return Component<Engine::BoxCollider2D>("Hit").Enabled(); }
    // Food whose cooking has begun counts as cooked here, so the tests need not wait until its
    // cooking has run to the end.
    bool Cooked(const char* food) {
        auto& f = Component<Extensions::MWEFoodItem>(food);
        return f.isCooked || f.IsCooking();
    }
};

TEST_F(OvenTest, ClosingOnRawFoodBakesItThroughTheTimersThreeSteps) {
    Oven(Food("Egg", {-4, 2}));
    Tap({0, 2}); // open
    EXPECT_TRUE(Oven().isOpen);
    Put("Egg");
    EXPECT_FALSE(Named("Glow").ActiveSelf()) << "the open oven does not bake";
    Tap({0, 2}); // shut
    EXPECT_TRUE(Named("Glow").ActiveSelf());
    // Times are counted from the shutting tap: the checks fall at 0.25, 2.25 and 4.25 seconds and
    // find steps 0, 1 and 2. The food is still raw at 2.25 and the bake is over by 4.25, so a
    // change to the length of a step has to keep each check inside its own step.
    RunFor(0.25f);
    EXPECT_EQ(TimerShows(), "0");
    EXPECT_FALSE(DoorTappable());
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Egg").Enabled()) << "the food is shut in";
    EXPECT_TRUE(Sounding(Oven().workingSound));
    RunFor(2);
    EXPECT_EQ(TimerShows(), "1");
    EXPECT_FALSE(Cooked("Egg"));
    RunFor(2);
    EXPECT_EQ(TimerShows(), "2");
    EXPECT_TRUE(Cooked("Egg"));
    EXPECT_FALSE(Named("Glow").ActiveSelf());
    EXPECT_TRUE(DoorTappable());
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Egg").Enabled());
    EXPECT_FALSE(Sounding(Oven().workingSound));
    EXPECT_TRUE(Sounding(Oven().endSound));
}

TEST_F(OvenTest, OnlyRawFoodOrAFlouredMoldStartsABake) {
    const std::string mold = R"(
- {name: Cake mold, use: toys/draggable, at: [3, 2], with: {id: 9821, picture: "emoji:🍰", tags: [{socketTag: {name: Apartment\Oven}}]}, StateMachine: {machineName: Mold, startState: Raw, states: [{name: Raw, transitions: [{event: isTrue, to: Baked}]}, {name: Baked}]},
   children: [{name: Sprites, children: [{name: flour sprites, active: false}]}]}
)";
    Oven(Food("Toast", {-4, 2}, true) + mold);
    Put("Toast");
    EXPECT_FALSE(Named("Glow").ActiveSelf()) << "cooked food only";
    // The toast stays inside, so the mold takes the second and last place of the socket.
    Put("Cake mold");
    EXPECT_FALSE(Named("Glow").ActiveSelf()) << "a mold without its flour";
    Named("flour sprites").SetActive(true);
    // The flour appears while the mold is already in the oven, so no new item arrives to set off a
    // bake. Opening and shutting the door makes the oven look at its contents again.
    Tap({0, 2});
    Tap({0, 2});
    EXPECT_TRUE(Named("Glow").ActiveSelf());
    RunFor(4.5f);
    EXPECT_EQ(Component<Engine::StateMachine>("Cake mold").ActiveStateName(), "Baked");
}

TEST_F(OvenTest, ABakeEndsEvenWhenWhatItHeldIsGoneAndASaveFinishesIt) {
    Oven(Food("Egg", {-4, 2}) + Food("Toast", {4, 2}));
    Put("Egg");
    RunFor(1);
    // Makes sure that a bake is running before its food is destroyed; otherwise the checks after
    // it would pass without a bake ever having begun.
    ASSERT_FALSE(DoorTappable());
    Engine::DestroyImmediate(Named("Egg")); // eaten, or gone with its room: the oven holds nothing it can cook
    RunFor(3.5f);
    EXPECT_FALSE(Oven().Baking());
    EXPECT_TRUE(DoorTappable());
    EXPECT_FALSE(Sounding(Oven().workingSound));

    // This toast is raw, unlike the one in the test before, because Food leaves cooked at false
    // when it is not told otherwise.
    Put("Toast");
    RunFor(1);
    ASSERT_TRUE(Oven().Baking());
    // The bake is one second old and would need about four, so the cooked toast two frames later
    // can come from the save alone, not from the timer.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Frames(2);
    EXPECT_FALSE(Oven().Baking()) << "a save never finds a bake half done";
    EXPECT_TRUE(Cooked("Toast"));
    EXPECT_TRUE(DoorTappable());
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Toast").Enabled());
}

// --- The stove.

class StoveTest : public LocationTest {
protected:
    // The stove starts cold: the flame's renderer is disabled and the knob is flipped, so a FlipX
    // of true stands for "off" in the tests. The pan is an item for the hob and a container at
    // once: its tag fits the hob's socket, and its child has a socket for two foods.
    StoveTest() {
        Room(R"(
- name: Stove
  layer: 8
  BoxCollider2D: {size: [2, 0.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCApartmentStoveFire: {socket: ./Hob, handle: ./Knob}
  children:
    - {name: Picture}
    - {name: Flame, SpriteRenderer: {sprite: "emoji:🔥", enabled: false}}
    - {name: Knob, SpriteRenderer: {sprite: "emoji:⚪", flipX: true}}
    - {name: Hob, at: [0, 1], layer: 8, BoxCollider2D: {size: [3, 2], isTrigger: true}, MWSocket: {socketTag: {name: Apartment\Stove}}}
- {name: Frying pan, use: toys/draggable, at: [-4, 2], with: {id: 9831, picture: "emoji:🍳", tags: [{socketTag: {name: Apartment\Stove}}]}, children: [{name: Pan inside, layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWSocket: {socketTag: {name: Apartment\Pan}, maxAcceptedItems: 2}}]}
)" + Food("Egg", {4, 2}) +
             Food("Sausage", {5, 2}));
    }
    // The stove tests look one frame after food or pan is put in place, so cooking that has just
    // begun must count as well as cooking that is done.
    bool Cooked(const char* food) {
        auto& f = Component<Extensions::MWEFoodItem>(food);
        return f.isCooked || f.IsCooking();
    }
    void PanOnHob() {
        ASSERT_TRUE(Component<MWSocket>("Hob").Receive(Thing("Frying pan"), false, true));
        Frames(1);
    }
    void InPan(const char* food) {
        ASSERT_TRUE(Component<MWSocket>("Pan inside").Receive(Thing(food), false, true));
        Frames(1);
    }
};

TEST_F(StoveTest, ATapLightsTheFlameAndTurnsTheKnob) {
    Tap({0, 0});
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Flame").Enabled());
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Knob").FlipX());
    Tap({0, 0});
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Flame").Enabled());
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Knob").FlipX());
}

TEST_F(StoveTest, APanOnTheLitHobFriesWhatItHoldsAndWhatComesIn) {
    // The egg enters the pan away from the stove, so it can start to fry through the pan's arrival
    // on the hob only. The sausage later takes the other way, into a pan that already stands over
    // the flame. Both must work, and the pan's two places hold both foods.
    InPan("Egg");
    Tap({0, 0});
    PanOnHob();
    EXPECT_TRUE(Cooked("Egg")) << "food in the pan fries when the pan comes onto the lit hob";
    InPan("Sausage");
    EXPECT_TRUE(Cooked("Sausage"));
}

TEST_F(StoveTest, APanPutOnTheColdHobFriesWhatComesInOnceTheFlameBurns) {
    PanOnHob();
    InPan("Egg");
    EXPECT_FALSE(Cooked("Egg")) << "no flame";
    Tap({0, 0});
    EXPECT_FALSE(Cooked("Egg")) << "lighting the flame cooks nothing by itself";
    // The pan came onto a cold hob, so nothing could fry at its arrival. The sausage shows that
    // the stove still follows what enters that pan and looks at the flame at the moment the food
    // goes in.
    InPan("Sausage");
    EXPECT_TRUE(Cooked("Sausage"));
}

// --- The pet's bowl.

class PetBowlTest : public LocationTest {
protected:
    // The two fillings are siblings, each with a mouth of its own carrying the same socket tag.
    // Half starts inactive, so a single mouth is there to sense the bone at a time.
    PetBowlTest() {
        Room(R"(
- name: Bowl
  MWCApartmentPetFoodBowl: {eatingSound: sounds/bite}
  children:
    - {name: Full, children: [{name: Full mouth, layer: 8, BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}, MWSocket: {socketTag: {name: Pets\Bowl}}}]}
    - {name: Half, active: false, children: [{name: Half mouth, layer: 8, BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}, MWSocket: {socketTag: {name: Pets\Bowl}}}]}
- {name: Bone, use: toys/draggable, at: [-4, 2], with: {id: 9841, picture: "emoji:🦴", tags: [{socketTag: {name: Pets\Bowl}}]}}
)");
    }
    bool Shown(const char* part) { return Named(part).ActiveSelf(); }
    // Carries the bone to the bowl and away again without letting go over it. It starts from where
    // the bone is now, since a bone released earlier may have fallen elsewhere, and lifts it by
    // 1.5 first. The three frames at the bowl give it time to sense the bone, and the release
    // comes back at (-4, 2).
    void Visit() {
        const Vec2 at = Thing("Bone").WorldPosition();
        Press(at);
        DragTo(at + Vec2{0, 1.5f});
        BringTo(Thing("Bone"), {0, 0});
        Frames(3);
        DragTo({-4, 2});
        Release();
    }
};

TEST_F(PetBowlTest, TwoVisitsASecondApartEmptyItAndNothingStaysInIt) {
    Press({-4, 2});
    DragTo({-1, 1});
    BringTo(Thing("Bone"), {0, 0});
    // The bite sounds while the bone is still held, so holding it over the bowl is enough. The
    // release after it tests something else: that the bowl does not keep the bone.
    EXPECT_TRUE(Sounding(Component<MWCApartmentPetFoodBowl>("Bowl").eatingSound));
    Release();
    RunFor(0.5f);
    EXPECT_FALSE(Shown("Full"));
    EXPECT_TRUE(Shown("Half"));
    EXPECT_EQ(Component<MWSocket>("Full mouth").Count(), 0) << "a thing let go over the bowl falls out again";
    // About half a second has passed since the first bite, so this visit falls within the rest and
    // must change nothing. The 1.1 seconds run after it carry the test past the full second before
    // the bone comes again.
    Visit();
    EXPECT_TRUE(Shown("Half")) << "within the second's rest nothing is sensed";
    RunFor(1.1f);
    Visit();
    EXPECT_FALSE(Shown("Half"));
    EXPECT_FALSE(Shown("Full"));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
