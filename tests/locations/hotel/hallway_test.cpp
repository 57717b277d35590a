// The hallway's fittings: the guest room's lock and door, the pair of cupboard doors of which one stays open, the
// coffee machine that fills a cup, the light switch and the side table.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/food/food.hpp"
#include "locations/hotel/hallway/coffee_machine.hpp"
#include "locations/hotel/hallway/double_door.hpp"
#include "locations/hotel/hallway/light_switch.hpp"
#include "locations/hotel/hallway/room_door.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWEClickObjectAnimation;
using Extensions::MWEFoodItem;

void Save() {
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
}

// The door at (-3, 0), its lock at (3, 0) with a picture for each kind of key; keys and things to try on the floor.
constexpr const char* Door = R"(
- name: Door
  at: [-3, 0]
  layer: 8
  BoxCollider2D: {size: [2, 3], isTrigger: true, enabled: false}
  MWIdentifier: {ID: 74910}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.1}
  children: [{name: Shut}, {name: Open, active: false}]
- name: Lock
  at: [3, 0]
  MWCHotelDoor: {socket: "./Slot#MWSocket", keySprite1: [./Key 1], keySprite2: [./Key 2], keySprite3: [./Key 3], cardSprite: [./Card],
                 keytype: 11, keyIDs: [11, 12, 13], cardtype: 20, rdoor: {_objectId: 74910}}
  children:
    - {name: Slot, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWIdentifier: {ID: 74911}, MWSocket: {socketTag: {name: Hotel\Lock}, maxAcceptedItems: 2, MoveToAnimation: false}}
    - {name: Key 1}
    - {name: Key 2}
    - {name: Key 3}
    - {name: Card}
- {name: Room key, use: toys/draggable, at: [-5, -3.3], with: {id: 74912, picture: "emoji:🔑", tags: [{socketTag: {name: Hotel\Lock}}]}, MWEDataHolder: {ints: 11}}
- {name: Other key, use: toys/draggable, at: [-4, -3.3], with: {id: 74913, picture: "emoji:🗝️", tags: [{socketTag: {name: Hotel\Lock}}]}, MWEDataHolder: {ints: 12}}
- {name: Key card, use: toys/draggable, at: [-3, -3.3], with: {id: 74914, picture: "emoji:💳", tags: [{socketTag: {name: Hotel\Lock}}]}, MWEDataHolder: {ints: 20}}
- {name: Coin, use: toys/draggable, at: [-2, -3.3], with: {id: 74915, picture: "emoji:🪙", tags: [{socketTag: {name: Hotel\Lock}}]}, MWEDataHolder: {ints: 5}}
- {name: Spoon, use: toys/draggable, at: [-1, -3.3], with: {id: 74916, picture: "emoji:🥄", tags: [{socketTag: {name: Hotel\Lock}}]}}
)";

class DoorTest : public LocationTest {
protected:
    void SetUp() override {
        Room(Door);
        RunFor(0.1f);
    }
    MWSocket& Slot() { return Component<MWSocket>("Slot"); }
    bool Shown(const char* path) { return Find(path).ActiveSelf(); }
    bool Unlocked() { return Find("Door").Get<Engine::BoxCollider2D>()->Enabled(); }
};

TEST_F(DoorTest, TheLockShowsWhatIsInItAndOnlyTheRoomKeyUnlocksTheDoor) {
    struct Case {
        const char* thing;
        const char* picture;
        bool unlocks;
    };
    for (const Case& c : {Case{"Key card", "Lock/Card", false}, Case{"Other key", "Lock/Key 2", false},
                          Case{"Room key", "Lock/Key 1", true}}) {
        SCOPED_TRACE(c.thing);
        ASSERT_TRUE(Slot().Receive(Thing(c.thing)));
        Frames(2);
        EXPECT_TRUE(Shown(c.picture));
        EXPECT_EQ(Unlocked(), c.unlocks);
        Slot().Remove(Thing(c.thing));
        Frames(2);
        EXPECT_FALSE(Shown(c.picture));
    }
    // Taking the key out leaves the door open to taps; a tap now opens it, and the lock moves with the leaf.
    EXPECT_TRUE(Unlocked());
    Tap({-3, 0});
    RunFor(0.5f);
    EXPECT_TRUE(Shown("Door/Open"));
    EXPECT_FLOAT_EQ(Slot().GetTransform().LocalPosition().x, -1);
}

TEST_F(DoorTest, TheLockRefusesWhatIsNoKey) {
    for (const char* thing : {"Coin", "Spoon"})
        EXPECT_TRUE(Slot().draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing(thing)), {})) << thing;
    for (const char* thing : {"Room key", "Other key", "Key card"})
        EXPECT_FALSE(Slot().draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing(thing)), {})) << thing;
}

// A room key left in its lock when the game closed keeps the door open to taps when it starts again.
TEST_F(LocationTest, ARoomKeyFoundInTheLockAtTheStartUnlocksTheDoor) {
    LoadRoom(Door);
    Component<MWSocket>("Slot").Receive(Thing("Room key"));
    RunFor(0.1f);
    EXPECT_TRUE(Find("Door").Get<Engine::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Find("Lock/Key 1").ActiveSelf());
    EXPECT_FALSE(Find("Lock/Card").ActiveSelf());
}

// The pair of doors side by side at (-2, 0) and (2, 0).
constexpr const char* Pair = R"(
- name: Left
  at: [-2, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 3], isTrigger: true}
  MWIdentifier: {ID: 74920}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./A, ./B, ./C], frameSpeed: 0.1}
  MWCCloseOtherDoor: {otherDoor: "/Right#MWClickableObject"}
  children: [{name: A}, {name: B, active: false}, {name: C, active: false}]
- name: Right
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 3], isTrigger: true}
  MWIdentifier: {ID: 74921}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./A, ./B, ./C], frameSpeed: 0.1}
  MWCCloseOtherDoor: {otherDoor: "/Left#MWClickableObject"}
  children: [{name: A}, {name: B, active: false}, {name: C, active: false}]
)";

TEST_F(LocationTest, OfThePairOfDoorsShuttingOneShutsTheOtherToo) {
    Room(Pair);
    auto& left = Component<MWEClickObjectAnimation>("Left");
    auto& right = Component<MWEClickObjectAnimation>("Right");
    Tap({-2, 0});
    Tap({2, 0});
    RunFor(0.6f);
    ASSERT_EQ(left.index, 2);
    ASSERT_EQ(right.index, 2);
    // Shutting the left one swings the right one shut with it, and the right one ends closed at its first frame.
    Tap({-2, 0});
    RunFor(0.6f);
    EXPECT_EQ(left.index, 0);
    EXPECT_EQ(right.index, 0);
    EXPECT_FALSE(right.inverse);
    EXPECT_TRUE(Find("Right/A").ActiveSelf());
    EXPECT_FALSE(Find("Right/C").ActiveSelf());
}

// The machine at (0, 0) with its button at (0, 2) and the cup's place below; a cup of three looks, from full to
// empty, on the floor.
constexpr const char* Machine = R"(
- name: Machine
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWCCoffeemachine: {cupSocket: "./Place#MWSocket", button: "./Button#MWClickableObject", ps: "/Stream#MWEInstantiateParticleSystem", autoStart: %s}
  children:
    - {name: Button, at: [0, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Place, at: [0, -1], BoxCollider2D: {size: [1.5, 1], isTrigger: true}, MWIdentifier: {ID: 74930}, MWSocket: {socketTag: {name: Hotel\Cup}, MoveToAnimation: false}}
- {name: Stream, MWEInstantiateParticleSystem: {sprite: "emoji:🟤"}}
- name: Cup
  use: food/food
  at: [-4, -3.3]
  with: {name: Cup, picture: "emoji:☕", bites: ["emoji:☕", "emoji:🥛", "emoji:🥃"], crumbs: "#8E5A3A"}
  MWIdentifier: {ID: 74931}
  MWEFoodItem: {currentState: 0}
  MWDraggableObject: {socketTags: [{socketTag: {name: Hotel\Cup}}]}
)";

class CoffeeTest : public LocationTest {
protected:
    void Make(bool autoStart) {
        char text[4096];
        std::snprintf(text, sizeof text, Machine, autoStart ? "true" : "false");
        Room(text);
    }
    MWCCoffeemachine& Coffee() { return Component<MWCCoffeemachine>("Machine"); }
    MWEFoodItem& Cup() { return Component<MWEFoodItem>("Cup"); }
    bool CupFree() { return Thing("Cup").Physics()->Simulated(); }
    bool MachineFree() { return Find("Machine").Get<Engine::BoxCollider2D>()->Enabled(); }
    void PutCup() {
        Component<MWSocket>("Place").Receive(Thing("Cup"));
        Frames(2);
    }
};

TEST_F(CoffeeTest, TheButtonFillsTheCupToFullAStateAtATimeHoldingCupAndMachine) {
    Make(false);
    PutCup();
    EXPECT_FALSE(Coffee().startCoffee);
    Tap({0, 2});
    EXPECT_TRUE(Coffee().startCoffee);
    EXPECT_FALSE(CupFree());
    EXPECT_FALSE(MachineFree());
    // The empty cup (state 0 of 0..2) takes n = 2: three steps of 0.1 s.
    RunFor(0.15f);
    EXPECT_EQ(Cup().currentState, 0);
    RunFor(0.1f);
    EXPECT_EQ(Cup().currentState, 1);
    RunFor(0.15f);
    EXPECT_EQ(Cup().currentState, 2);
    EXPECT_FALSE(Coffee().startCoffee);
    EXPECT_TRUE(CupFree());
    EXPECT_TRUE(MachineFree());
    // A full cup does not start it again.
    Tap({0, 2});
    EXPECT_FALSE(Coffee().startCoffee);
}

TEST_F(CoffeeTest, WithAutoStartACupPutInStartsFilling) {
    Make(true);
    PutCup();
    EXPECT_TRUE(Coffee().startCoffee);
    RunFor(0.5f);
    EXPECT_EQ(Cup().currentState, 2);
}

TEST_F(CoffeeTest, ASaveWhilePouringWritesTheCupFullAndEverythingFree) {
    Make(false);
    PutCup();
    Tap({0, 2});
    RunFor(0.05f);
    ASSERT_FALSE(CupFree());
    Save();
    EXPECT_EQ(Cup().currentState, 2);
    EXPECT_FALSE(Coffee().startCoffee);
    EXPECT_TRUE(CupFree());
    EXPECT_TRUE(MachineFree());
    // The pour that was cut short does not step on after the save.
    Cup().Reset(1);
    RunFor(0.5f);
    EXPECT_EQ(Cup().currentState, 1);
}

TEST_F(CoffeeTest, ABrewRestoredWithTheRoomFillsTheCupAtOnce) {
    char text[4096];
    std::snprintf(text, sizeof text, Machine, "false");
    LoadRoom(text);
    // As an older save wrote it: the cup held still and the machine shut mid-pour.
    Coffee().startCoffee = true;
    Component<MWSocket>("Place").Receive(Thing("Cup"));
    Thing("Cup").Physics()->SetSimulated(false);
    Find("Machine").Get<Engine::BoxCollider2D>()->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Cup().currentState, 2);
    EXPECT_FALSE(Coffee().startCoffee);
    EXPECT_TRUE(CupFree());
    EXPECT_TRUE(MachineFree());
}

TEST_F(LocationTest, TheLightSwitchTurnsTheLightOnAndOff) {
    Room(R"(
- {name: Light}
- {name: Switch, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCLightSwitch: {lightGO: /Light, isOn: false}}
)");
    Frames(2);
    EXPECT_FALSE(Find("Light").ActiveSelf());
    Tap({0, 0});
    EXPECT_TRUE(Find("Light").ActiveSelf());
    Tap({0, 0});
    EXPECT_FALSE(Find("Light").ActiveSelf());
}

TEST_F(LocationTest, TheSideTableRefusesWhatOnlyStandsOnAFloor) {
    Room(R"(
- {name: Table, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWIdentifier: {ID: 74940}, MWSocket: {socketTag: {name: Hotel\Table}}, MWCTableSocket: {}}
- {name: Vase, use: toys/draggable, at: [-3, -3.3], with: {id: 74941, picture: "emoji:💐", tags: [{socketTag: {name: Hotel\Table}}]}, MWPhysics: {placementLayers: [9, 11]}}
- {name: Umbrella, use: toys/draggable, at: [3, -3.3], with: {id: 74942, picture: "emoji:🌂", tags: [{socketTag: {name: Hotel\Table}}]}}
)");
    MWSocket& table = Component<MWSocket>("Table");
    EXPECT_FALSE(table.draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing("Vase")), {}));
    EXPECT_TRUE(table.draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing("Umbrella")), {}));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
