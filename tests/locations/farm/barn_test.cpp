// The barn: the cow and her udder, the milk machine, the incubator with its egg places, the chicks and the animals'
// faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/objects/sharing_hooks.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"
#include "locations/farm/barn/animal_face.hpp"
#include "locations/farm/barn/chicken.hpp"
#include "locations/farm/barn/cow.hpp"
#include "locations/farm/barn/incubator.hpp"
#include "locations/farm/barn/milk_machine.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A bucket with its milk level as the farm's buckets have it: the first child's third child.
std::string Bucket(const char* name, float x, float level, int id) {
    // Sprites must stay the first child and Milk the third below it, since Level reads the milk by
    // position and not by name. The milk's height scale is its level: 0.01 stands for empty and a
    // little over 1 for full.
    return std::string("- name: ") + name + "\n  at: [" + std::to_string(x) + R"(, -3.3]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [1, 0.2], offset: [0, 0.1]}, {size: [1, 1], offset: [0, 0.5], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWIdentifier: {ID: )" +
           std::to_string(id) +
           R"(}
  MWDraggableObject: {socketTags: [{socketTag: {name: Farm\Udder}}, {socketTag: {name: Farm\Funnel}}]}
  children:
    - name: Sprites
      MWSprites: {}
      children:
        - {name: Pail, SpriteRenderer: {sprite: "emoji:🪣"}}
        - {name: splashBucket1, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}
        - {name: Milk, scale: [1, )" +
           std::to_string(level) + ", 1]}\n";
}

float Level(Core::MWBehaviour& bucket) {
    return bucket.GetTransform().Child(0)->Child(2)->LocalScale().y;
}

class CowTest : public LocationTest {
protected:
    void SetUp() override {
        // Apart from its position and ID the Plate is built exactly like the bucket, with the same
        // socket tags, so its name is what tells it apart in the milking test.
        Room(Bucket("Milk Bucket", -5, 0.01f, 801) + Bucket("Plate", -3, 0.01f, 802) + R"(
- name: Cow
  at: [0, 1]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [3, 2]}, {size: [3, 2], isTrigger: true}]
  MWPhysics: {placementLayers: [9]}
  MWIdentifier: {ID: 803}
  MWDraggableObject: {lockPosition: true}
  MWCFarmHouseCow: {isPlaying: true, isPlayingMilking: true, milkingSound: sounds/milking, part1: "./Udder/Jet#MWEInstantiateParticleSystem"}
  children:
    - name: Udder
      at: [0, -2]
      layer: 8
      BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
      MWIdentifier: {ID: 804}
      MWSocket: {socketTag: {name: Farm\Udder}, maxAcceptedItems: 0}
      children: [{name: Jet, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}]
)");
        cow = &Component<MWCFarmHouseCow>("Cow");
        udder = &Component<MWSocket>("Udder");
    }
    // Raises the socket's hold event by hand, once a frame, in place of a dragging finger; the
    // frame in between lets the rest of the room follow. One round therefore means one step of
    // milk for a bucket.
    void HoldUnder(const char* thing, int frames) {
        for (int i = 0; i < frames; ++i) {
            udder->OnDraggableHoldOverMe.Raise(Ref<MWBehaviour>(udder), Ref<MWDraggableObject>(&Thing(thing)),
                                               Vec2{0, -2});
            Frames(1);
        }
    }
    bool Jetting() { return Component<Extensions::MWEInstantiateParticleSystem>("Jet").isPlaying; }

    MWCFarmHouseCow* cow = nullptr;
    MWSocket* udder = nullptr;
};

// A moo or a milking that a save caught under way would otherwise leave the cow mute for good.
TEST_F(CowTest, StartsQuietWhateverTheRoomKeptAndMoosAgainAfterThreeSeconds) {
    // The room sets both flags to true, so finding them false shows that the cow clears them when
    // it starts.
    EXPECT_FALSE(cow->isPlaying);
    EXPECT_FALSE(cow->isPlayingMilking);
    Tap({0, 1});
    EXPECT_TRUE(cow->isPlaying);
    RunFor(3.1f);
    EXPECT_FALSE(cow->isPlaying);
}

// From the empty level a hundred frames fill the bucket (the hundredth still adds a step); the next stops the milking.
TEST_F(CowTest, ABucketHeldUnderTheUdderFillsAStepAFrameUntilFull) {
    HoldUnder("Milk Bucket", 1);
    EXPECT_TRUE(cow->isPlayingMilking);
    EXPECT_TRUE(Jetting());
    // The cow stands at y 1 and the udder 2 below it, so at -1; the bucket hangs 0.2 under that.
    EXPECT_NEAR(Thing("Milk Bucket").GetTransform().Position().y, -1.2f, 1e-4f); // 0.2 below the udder
    // The level has to be above 1 and not just at it while milking still runs; the stop comes with
    // the following hold, which finds the bucket full.
    HoldUnder("Milk Bucket", 99);
    EXPECT_GT(Level(Thing("Milk Bucket")), 1);
    EXPECT_TRUE(cow->isPlayingMilking);
    HoldUnder("Milk Bucket", 1);
    EXPECT_FALSE(cow->isPlayingMilking);
    EXPECT_FALSE(Jetting());
}

TEST_F(CowTest, LettingGoStopsTheMilkingAndOnlyABucketIsMilked) {
    HoldUnder("Plate", 5);
    EXPECT_FALSE(cow->isPlayingMilking);
    EXPECT_NEAR(Level(Thing("Plate")), 0.01f, 1e-6f);
    HoldUnder("Milk Bucket", 5);
    // HoldUnder uses no finger, so leaving the udder has to be raised as an event too; the stop is
    // expected within that call, with no frame after it.
    udder->OnDraggableExitOverMe.Raise(Ref<MWBehaviour>(udder), Ref<MWDraggableObject>(&Thing("Milk Bucket")),
                                       Vec2{0, -2});
    EXPECT_FALSE(cow->isPlayingMilking);
    EXPECT_FALSE(Jetting());
}

// --- The milk machine: the funnel at (0, 2), the glass place at (0, -2), the button at (3, 0).

std::string Glass(const char* name, int id, bool held) {
    // A held glass has both boxes off, the state a fill leaves if it is cut short. The five bites
    // give the five pictures that the fill tests count.
    const char* enabled = held ? "false" : "true";
    return std::string("- {name: \"") + name +
           R"(", use: food/food, with: {name: x, picture: "emoji:🥛", bites: ["emoji:🥛", "emoji:🍼", "emoji:🧃", "emoji:🥤", "emoji:🍶"], size: [0.8, 1]}, MWIdentifier: {ID: )" +
           std::to_string(id) +
           R"(}, MWEFoodItem: {currentState: 0}, MWDraggableObject: {socketTags: [{socketTag: {name: Farm\MilkGlass}}]},
   BoxCollider2D: [{size: [0.8, 0.2], offset: [0, 0.1], enabled: )" +
           enabled + "}, {size: [0.8, 1], offset: [0, 0.5], isTrigger: true, enabled: " + enabled + "}]}\n";
}

class MilkMachineTest : public LocationTest {
protected:
    // Each test builds the machine itself, because the contents of the glass place and the flag
    // differ. inGlassPlace is pasted as the last text under children, so it must be indented as a
    // list item there; an empty one leaves the place bare. interrupted loads the machine with
    // hasBeenClicked already set, as if a fill had been under way.
    void Machine(const std::string& inGlassPlace, bool interrupted = false) {
        Room(Bucket("Milk Bucket", -5, 1.01f, 811) + Bucket("Small Bucket", -4, 0.64f, 812) +
             Glass("Milk_0 glass", 813, false) + R"(
- {name: Plate, use: toys/draggable, at: [5, -3], with: {id: 814, picture: "emoji:🍽️", tags: [{socketTag: {name: Farm\MilkGlass}}]}}
- name: Machine
  MWCFarmHouseMilkMachine:
    hasBeenClicked: )" +
             (interrupted ? "true" : "false") +
             R"(
    startButton: "./Button#MWClickableObject"
    bucketSucket: "./Funnel#MWSocket"
    glassSocket: "./Glass place#MWSocket"
    milkQuantity: ./Tank
  children:
    - {name: Tank, scale: [1, 0, 1]}
    - {name: Funnel, at: [0, 2], layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 815}, MWSocket: {socketTag: {name: Farm\Funnel}, maxAcceptedItems: 0}}
    - {name: Button, at: [3, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - name: Glass place
      at: [0, -2]
      layer: 8
      BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
      MWIdentifier: {ID: 816}
      MWSocket: {socketTag: {name: Farm\MilkGlass}, GoToAnchorX: true, GoToAnchorY: true}
      children:
)" + inGlassPlace);
        machine = &Component<MWCFarmHouseMilkMachine>("Machine");
    }
    void Enter(const char* bucket) {
        MWSocket& funnel = Component<MWSocket>("Funnel");
        funnel.OnDraggableEnterOverMe.Raise(Ref<MWBehaviour>(&funnel), Ref<MWDraggableObject>(&Thing(bucket)),
                                            Vec2{0, 2});
    }
    // The tank's y scale runs from 0 for empty to 1 for full, so a value near 1 means one whole
    // pour.
    float Tank() { return Named("Tank").GetTransform().LocalScale().y; }
    Extensions::MWEFoodItem& Food(const char* name) { return Component<Extensions::MWEFoodItem>(name); }

    MWCFarmHouseMilkMachine* machine = nullptr;
};

TEST_F(MilkMachineTest, AFullBucketTipsPoursIntoTheTankAndComesBackEmpty) {
    Machine("");
    Enter("Milk Bucket");
    // Locked in the same call that began the pour, so the bucket cannot be dragged off while it
    // tips; the lock is gone again once the pour is done.
    EXPECT_TRUE(Thing("Milk Bucket").lockPosition);
    RunFor(2);
    EXPECT_NEAR(Tank(), 1, 1e-4f);
    EXPECT_NEAR(Level(Thing("Milk Bucket")), 0.01f, 1e-4f);
    EXPECT_FALSE(Thing("Milk Bucket").lockPosition);
    EXPECT_TRUE(machine->canPour);
}

TEST_F(MilkMachineTest, TooLittleMilkPoursNothingAndASecondBucketSoonAfterIsIgnored) {
    Machine("");
    Enter("Small Bucket"); // 0.64 is not enough
    RunFor(1);
    EXPECT_NEAR(Tank(), 0, 1e-4f);
    Enter("Milk Bucket");
    RunFor(0.3f);
    Enter("Small Bucket");
    // Both buckets come 0.3 s after the first pour began, and cooldown is still up; the tank ends
    // at one full measure.
    Enter("Milk Bucket"); // within the funnel's pause
    EXPECT_TRUE(machine->cooldown);
    RunFor(2);
    EXPECT_NEAR(Tank(), 1, 1e-4f);
}

// A glass with five pictures shows each in turn, 0.7 / 6 s apart, from the emptiest to the full one.
TEST_F(MilkMachineTest, TheButtonFillsAGlassFromAFullTankShowingEachPictureInTurn) {
    // substr(2) drops the glass's own leading dash and space, which the indented dash in front
    // replaces, so the glass becomes a child of the glass place.
    Machine("        - " + Glass("Milk_0 glass in", 817, false).substr(2));
    Named("Tank").GetTransform().SetLocalScale({1, 1, 1});
    Tap({3, 0});
    EXPECT_TRUE(machine->hasBeenClicked);
    EXPECT_FALSE(Named("Milk_0 glass in").Get<Engine::BoxCollider2D>()->Enabled())
        << "the glass is held while it fills";
    RunFor(0.8f);
    // currentState 4 goes with the full glass, while the picture shown then is entry 0 of
    // foodSprites, so the state must not be read as an index into the pictures.
    EXPECT_EQ(Food("Milk_0 glass in").currentState, 4);
    EXPECT_FALSE(machine->hasBeenClicked);
    EXPECT_TRUE(Named("Milk_0 glass in").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_NEAR(Tank(), 0, 1e-4f);
}

// Frame by frame at 60 frames a second: a picture every seventh frame, the full one on the 35th, and the fill over
// on the 42nd, when its 0.7 s are up.
TEST_F(MilkMachineTest, AFillShowsItsPicturesAndEndsOnTheFramesItsTimesAreUp) {
    Machine("        - " + Glass("Milk_0 glass in", 817, false).substr(2));
    Named("Tank").GetTransform().SetLocalScale({1, 1, 1});
    Extensions::MWEFoodItem& glass = Food("Milk_0 glass in");
    // Gives the index in foodSprites of the sprite now shown, or -1 if it is none of them.
    const auto picture = [&] {
        const Ref<Engine::Sprite> shown = glass.GetInChildren<Engine::SpriteRenderer>(true)->GetSprite();
        const auto at = std::find(glass.foodSprites.begin(), glass.foodSprites.end(), shown);
        return at == glass.foodSprites.end() ? -1 : static_cast<int>(at - glass.foodSprites.begin());
    };
    const int before = picture();
    // Pressed by hand, because Tap would run several frames of its own and blur the count.
    TouchScript::Down(1, Pixel({3, 0}));
    Frames(1); // the press's frame starts the fill
    ASSERT_TRUE(machine->hasBeenClicked);
    for (int frame = 1; frame <= 42; ++frame) {
        Frames(1);
        // 0.7 s / 6 is 7 frames at 60 a second. Frame 6 gives 0 and still shows the old picture,
        // frame 7 gives 1 and picture 4, frame 35 gives 5 and picture 0; frame 42 would give 6,
        // which min holds at 5.
        const int shown = std::min(frame / 7, 5);
        EXPECT_EQ(picture(), shown == 0 ? before : 5 - shown) << "frame " << frame;
        EXPECT_EQ(machine->hasBeenClicked, frame < 42) << "frame " << frame;
    }
    EXPECT_NEAR(Tank(), 0, 1e-6f);
    TouchScript::Up(1, Pixel({3, 0}));
    Frames(1);
}

// A fill cut short comes back full, and the glass can be taken again.
TEST_F(MilkMachineTest, AnInterruptedFillIsFinishedAtStartWithTheGlassFree) {
    // Both sides of a fill caught midway: the glass has its boxes off and the machine its flag on.
    // No tap follows, so starting up alone has to finish the fill.
    Machine("        - " + Glass("Milk_0 glass in", 817, true).substr(2), true);
    EXPECT_FALSE(machine->hasBeenClicked);
    EXPECT_EQ(Food("Milk_0 glass in").currentState, 4);
    for (const Ref<Engine::BoxCollider2D>& box : Named("Milk_0 glass in").GetAll<Engine::BoxCollider2D>())
        EXPECT_TRUE(box->Enabled());
}

TEST_F(MilkMachineTest, AnythingButAGlassOrACupFallsOutOfTheGlassPlace) {
    Machine("");
    MWSocket& place = Component<MWSocket>("Glass place");
    // The plate has the glass place's tag, so the socket takes it at first; it has to be thrown
    // out again within the 20 frames.
    ASSERT_TRUE(place.Receive(Thing("Plate")));
    Frames(20);
    EXPECT_EQ(place.Count(), 0);
}

// --- The incubator: three nests that take only eggs, three chick spawners.

std::string Nest(int k) {
    // The nests stand at x -3, 0 and 3 for k 1 to 3, and the chick spawners use the same spacing
    // above them. The text is indented to go under the incubator's children.
    const std::string n = std::to_string(k);
    return "    - {name: Nest " + n + ", at: [" + std::to_string(-3 + 3 * (k - 1)) +
           ", 0], layer: 8, MWIdentifier: {ID: " + std::to_string(830 + k) +
           R"(}, BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}, MWSocket: {socketTag: {name: Farm\Nest}, MoveToAnimation: false}, MWCFarmHouseOnlyEggs: {}}
)";
}
std::string Chicks(int k) {
    // Each spawner's pool holds a single chick, named after the spawner's number, so the chick
    // that appears tells which spawner was used.
    const std::string n = std::to_string(k);
    return "- name: Chicks " + n + "\n  at: [" + std::to_string(-3 + 3 * (k - 1)) +
           R"(, 3]
  MWClickSpawner: {poolTransform: ./Pool}
  children:
    - name: Pool
      children:
        - {name: Chick )" +
           n + ", use: toys/draggable, with: {id: " + std::to_string(840 + k) +
           R"(, picture: "emoji:🐥"}, MWCFarmHouseChicken: {}, children: [{name: Beak, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWIdentifier: {ID: )" +
           std::to_string(850 + k) + R"(}, MWSocket: {socketTag: {name: Farm\ChickFood}, MoveToAnimation: false}}]}
)";
}
// With food set, the thing is a food item that fits both a nest and a beak; without it, a plain
// toy that fits only a nest. The name is free, so this also makes the Corn.
std::string Egg(const char* name, int id, bool food) {
    if (food)
        return std::string("- {name: \"") + name +
               R"(", use: food/food, at: [5, -3], with: {name: x, picture: "emoji:🥚", bites: ["emoji:🥚"]}, MWIdentifier: {ID: )" +
               std::to_string(id) +
               R"(}, MWDraggableObject: {socketTags: [{socketTag: {name: Farm\Nest}}, {socketTag: {name: Farm\ChickFood}}]}}
)";
    return std::string("- {name: \"") + name + R"(", use: toys/draggable, at: [5, -3], with: {id: )" +
           std::to_string(id) +
           R"(, picture: "emoji:🥚", tags: [{socketTag: {name: Farm\Nest}}]}}
)";
}

class IncubatorTest : public PooledLocationTest {
protected:
    void SetUp() override {
        Room(Chicks(1) + Chicks(2) + Chicks(3) + Egg("Egg 1", 861, true) + Egg("Egg 2", 862, true) +
             Egg("egg 3", 863, true) + Egg("Easter egg", 864, false) + Egg("Corn", 865, true) + R"(
- name: Incubator
  at: [0, -1]
  MWCFarmHouseIncubator:
    rTextMesh: {_target: "./Display", _typeId: "Engine:Mirrowen.Engine.WorldText"}
    lid: {_target: "./Lid", _typeId: "Engine:Mirrowen.Engine.Transform"}
    spawner1: "/Chicks 1#MWClickSpawner"
    spawner2: "/Chicks 2#MWClickSpawner"
    spawner3: "/Chicks 3#MWClickSpawner"
    rsocket1: {_target: "./Nest 1"}
    rsocket2: {_target: "./Nest 2"}
    rsocket3: {_target: "./Nest 3"}
  children:
    - {name: Display, at: [0, -1], MWIdentifier: {ID: 835}, WorldText: {text: "--:--"}}
    - {name: Lid, MWIdentifier: {ID: 836}, children: [{name: Open}, {name: Shut, active: false}]}
)" + Nest(1) +
             Nest(2) + Nest(3));
        Frames(4);
        incubator = &Component<MWCFarmHouseIncubator>("Incubator");
        // The tests drive the incubator straight away, so its start must have run before they do.
        ASSERT_TRUE(incubator->Started());
    }
    bool Put(const char* thing, int nest) {
        return Component<MWSocket>("Nest " + std::to_string(nest)).Receive(Thing(thing));
    }
    std::string Shown() { return Component<Engine::WorldText>("Display").text; }
    // Asks about the whole hierarchy, so a chick under an inactive parent does not count as
    // hatched.
    bool Hatched(int k) { return Named("Chick " + std::to_string(k)).ActiveInHierarchy(); }

    MWCFarmHouseIncubator* incubator = nullptr;
};

TEST_F(IncubatorTest, TheNestsSenseOnlyFoodNamedEggInAnyCase) {
    MWSocket& nest = Component<MWSocket>("Nest 1");
    // Here true means the nest ignores the thing. Easter egg has the name but is no food, Corn is
    // food without the name, and the last two pass in lower and upper case.
    const std::pair<const char*, bool> cases[] = {
        {"Easter egg", true}, {"Corn", true}, {"egg 3", false}, {"Egg 1", false}};
    for (const auto& [thing, ignored] : cases)
        EXPECT_EQ(nest.draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing(thing)), Vec2{}), ignored)
            << thing;
}

TEST_F(IncubatorTest, TheThirdEggStartsTheCountAndEachEggHatchesFromTheOtherEndsSpawner) {
    ASSERT_TRUE(Put("Egg 1", 1));
    ASSERT_TRUE(Put("Egg 2", 2));
    Frames(2);
    EXPECT_FALSE(incubator->isOn);
    ASSERT_TRUE(Put("egg 3", 3));
    Frames(2);
    EXPECT_TRUE(incubator->isOn);
    EXPECT_EQ(Shown(), "--:--");
    EXPECT_TRUE(Named("Shut").ActiveSelf());
    // The waits add up to 1, 11, 12 and 20.5 s. The display keeps its dashes for the first second,
    // then shows 21 less the whole seconds gone: 20, 10, 9 and 1. At 21 s it reaches 00:00 and the
    // eggs hatch.
    const std::pair<float, const char*> shown[] = {{1, "00:20"}, {10, "00:10"}, {1, "00:09"}, {8.5f, "00:01"}};
    for (const auto& [after, text] : shown) {
        RunFor(after);
        EXPECT_EQ(Shown(), text);
    }
    EXPECT_FALSE(Hatched(1));
    RunFor(0.6f);
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_FALSE(incubator->isOn);
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(Hatched(k));
    EXPECT_EQ(Component<MWSocket>("Nest 1").Count(), 0);
    EXPECT_TRUE(Named("Open").ActiveSelf());
}

// An egg in the first nest comes out of the third spawner: with only the first nest holding an egg at the end,
// only the third spawner gives a chick.
TEST_F(IncubatorTest, TheFirstNestHatchesFromTheThirdSpawner) {
    ASSERT_TRUE(Put("Egg 1", 1));
    ASSERT_TRUE(Put("Egg 2", 2));
    ASSERT_TRUE(Put("egg 3", 3));
    Frames(2);
    // The eggs go only after the count has begun, since it needs three to start; what hatches
    // depends on the nests at the end.
    Component<MWSocket>("Nest 2").ForceRemove(Thing("Egg 2"));
    Component<MWSocket>("Nest 3").ForceRemove(Thing("egg 3"));
    RunFor(21.5f);
    EXPECT_TRUE(Hatched(3));
    EXPECT_FALSE(Hatched(1));
    EXPECT_FALSE(Hatched(2));
}

TEST_F(IncubatorTest, ChicksEatWhatTheyAreGivenAndLeaveBeforeASave) {
    // Brings a chick out without the 21 s of the incubator.
    Component<Core::MWClickSpawner>("Chicks 1").GenerateNewItem();
    Frames(2);
    ASSERT_TRUE(Hatched(1));
    ASSERT_TRUE(Component<MWSocket>("Beak").Receive(Thing("Corn")));
    RunFor(1);
    EXPECT_EQ(Component<MWSocket>("Beak").Count(), 0);
    EXPECT_NEAR(Thing("Corn").GetTransform().Position().x, 5, 0.01f) << "back where it was";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Frames(1);
    EXPECT_FALSE(Hatched(1));
}

// --- The animals' faces.

class AnimalFaceTest : public LocationTest {};

TEST_F(AnimalFaceTest, EachTapShowsTheNextFaceRoundAndRoundAndTheBounceIsDeaf) {
    Room(R"(
- name: Pig
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCFarmHouseAnimalFace: {faces: ["emoji:🐷", "emoji:🐽", "emoji:🐖"], curr: 1}
  children: [{name: Face, SpriteRenderer: {sprite: "emoji:🐷"}}]
)");
    auto& face = Component<MWCFarmHouseAnimalFace>("Pig");
    const char* expected[] = {"emoji:🐖", "emoji:🐷", "emoji:🐽"};
    // curr starts at 1, so the taps show entries 2, 0 and 1, wrapping after the third face, and
    // curr ends where it began. The collider is off during the bounce, so the 0.4 s wait has to
    // pass before the next tap can land.
    for (const char* sprite : expected) {
        Tap({0, 0});
        EXPECT_FALSE(Named("Pig").Get<Engine::BoxCollider2D>()->Enabled());
        RunFor(0.4f);
        EXPECT_EQ(Component<Engine::SpriteRenderer>("Face").GetSprite()->Name(), sprite);
        EXPECT_TRUE(Named("Pig").Get<Engine::BoxCollider2D>()->Enabled());
    }
    EXPECT_EQ(face.curr, 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
