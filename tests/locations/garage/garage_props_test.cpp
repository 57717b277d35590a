// The garage's props under real taps: the street lamp that breaks and mends itself, the filing cabinet's stack, the
// drinks machine's can, and the small toggles of the workshop.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/street/street_lamp.hpp"
#include "locations/garage/street/tow_truck_crane.hpp"
#include "locations/garage/street/vending_machine.hpp"
#include "locations/garage/workshop/filing_cabinet.hpp"
#include "locations/garage/workshop/radio.hpp"
#include "locations/garage/workshop/workshop_props.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Every test here gets a live pool manager before its body loads a Room. The base fixture is built
// first and torn down last, so the manager is destroyed while the base part of the fixture still
// exists.
class GarageProps : public LocationTest {
protected:
    GarageProps() {
        pools = new Core::MWPoolManager();
        // Called by hand straight after construction, so the manager has been through its awake
        // step before a test's Room call builds props with pools.
        pools->HandleAwake();
    }
    ~GarageProps() override {
        Engine::DestroyImmediate(*pools);
        // Instance is static and outlives the fixture. Without this reset the next test in the
        // process would start with a pointer to a destroyed manager.
        Core::MWPoolManager::Instance = nullptr;
    }
    // Owned by the fixture: created in the constructor, destroyed in the destructor, and valid for
    // the whole test body.
    Core::MWPoolManager* pools = nullptr;
};

// Follows clickCount through its whole cycle: five taps bring it to 0, the mend puts it back to 5.
// The waits add up to 60.5 seconds, just over the minute the lamp stays broken.
TEST_F(GarageProps, TheFifthTapBreaksTheLampWhichMendsItselfAMinuteLater) {
    Room(R"(
- name: Lamp
  layer: 8
  BoxCollider2D: {size: [1, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageStreetLamps: {lightOn: "./Light#SpriteRenderer", lightBroke: "./Broken#SpriteRenderer", click: ".#MWClickableObject", particleInstantiate: "./Sparks#MWEInstantiateParticleSystem"}
  children:
    - {name: Light, SpriteRenderer: {enabled: false}}
    - {name: Broken, SpriteRenderer: {enabled: false}}
    - {name: Sparks, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false}}
)");
    auto& lamp = Component<MWCGarageStreetLamps>("Lamp");
    auto& light = Component<Engine::SpriteRenderer>("Lamp/Light");
    auto& broken = Component<Engine::SpriteRenderer>("Lamp/Broken");
    // The second round starts from whatever the first left behind. If the mend did not restore the
    // count, the lamp would not last four taps and break on the fifth again.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i)
            Tap({0, 0});
        // Four taps leave one to go. The light must be on in both rounds, although the room starts
        // it off and the second round begins with it already on.
        EXPECT_TRUE(lamp.isWorking) << "round " << round;
        EXPECT_TRUE(light.Enabled());
        Tap({0, 0});
        EXPECT_FALSE(lamp.isWorking) << "the fifth tap breaks it";
        EXPECT_FALSE(light.Enabled());
        EXPECT_TRUE(broken.Enabled());
        // One tap comes right after the break and one 30 seconds in. Besides not counting, they
        // must not restart the minute: from the second tap there are just 30.5 seconds left before
        // the lamp is expected to work.
        Tap({0, 0});
        RunFor(30);
        Tap({0, 0});
        EXPECT_EQ(lamp.clickCount, 0) << "taps on a broken lamp count for nothing";
        RunFor(30.5f);
        EXPECT_TRUE(lamp.isWorking) << "a minute later it works again";
        EXPECT_TRUE(light.Enabled());
        EXPECT_FALSE(broken.Enabled());
        EXPECT_EQ(lamp.clickCount, 5);
    }
}

// The room has Light off and Broken on, the pictures of a broken lamp. The component has to put
// them right itself, since nothing saved tells how much of the minute was left.
TEST_F(GarageProps, ALampRebuiltFromASaveMadeWhileItWasBrokenStartsWhole) {
    // The pictures as a save made during the broken minute keeps them; the minute itself is not kept.
    Room(R"(
- name: Lamp
  layer: 8
  BoxCollider2D: {size: [1, 3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageStreetLamps: {lightOn: "./Light#SpriteRenderer", lightBroke: "./Broken#SpriteRenderer", click: ".#MWClickableObject"}
  children:
    - {name: Light, SpriteRenderer: {enabled: false}}
    - {name: Broken, SpriteRenderer: {enabled: true}}
)");
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Lamp/Broken").Enabled());
    // One tap is far from the five that break a lamp, so the light coming on shows that it counts
    // as working. The room can therefore do without particleInstantiate.
    Tap({0, 0});
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Lamp/Light").Enabled()) << "and it answers taps";
}

// The cabinet stands at the origin, so the y values in listOfPos (-1, 0, 1) can be compared
// directly with world positions. A folder's place follows from its index in the stack, not from
// where it was dropped.
TEST_F(GarageProps, TheFilingCabinetClosesUpItsStackWhenOneThingLeaves) {
    Room(R"(
- name: Cabinet
  at: [0, 0]
  use: toys/socket
  with: {id: 65290, tag: Garage\Files, size: [3, 3], capacity: 3, places: 3}
  MWCGarageFileCabinet: {listOfPos: [[0, -1], [0, 0], [0, 1]]}
- {name: Folder A, use: toys/draggable, at: [-5, -3], with: {id: 65291, picture: "emoji:📁", tags: [{socketTag: {name: Garage\Files}}]}}
- {name: Folder B, use: toys/draggable, at: [-3, -3], with: {id: 65292, picture: "emoji:📁", tags: [{socketTag: {name: Garage\Files}}]}}
- {name: Folder C, use: toys/draggable, at: [3, -3], with: {id: 65293, picture: "emoji:📁", tags: [{socketTag: {name: Garage\Files}}]}}
)");
    auto& cabinet = Component<MWCGarageFileCabinet>("Cabinet");
    // The order of the names is the order of the stack: A gets index 0 and y -1, B y 0, C y 1. All
    // are dropped on the same point, and the half second lets each settle before the next arrives.
    for (const char* name : {"Folder A", "Folder B", "Folder C"}) {
        Press(Thing(name).WorldPosition());
        BringTo(Thing(name), {0, 0});
        Release();
        RunFor(0.5f);
    }
    // An assert, because the presses below rely on all three folders being in place.
    ASSERT_EQ(cabinet.numOfMatresses, 3);
    EXPECT_NEAR(Thing("Folder A").WorldPosition().y, -1, 1e-3f);
    EXPECT_NEAR(Thing("Folder B").WorldPosition().y, 0, 1e-3f);
    EXPECT_NEAR(Thing("Folder C").WorldPosition().y, 1, 1e-3f);

    // The point (0, 0) is the second place, where Folder B now lies, so this press picks B out of
    // the middle of the stack.
    Press({0, 0});
    // The cabinet is 3 wide around x 0, so x 5 is well outside it and the release does not put the
    // folder back.
    BringTo(Thing("Folder B"), {5, -1});
    Release();
    RunFor(0.5f);
    // With B gone the stack is A, C. A keeps index 0 and stays at y -1, while C moves from index 2
    // to 1 and comes down from y 1 to 0.
    EXPECT_EQ(cabinet.numOfMatresses, 2);
    EXPECT_NEAR(Thing("Folder A").WorldPosition().y, -1, 1e-3f);
    EXPECT_NEAR(Thing("Folder C").WorldPosition().y, 0, 1e-3f) << "the third closes up to the second place";
}

TEST_F(GarageProps, ACanDropsIntoTheTrayTurnedAndTheBlockerWaitsUntilItIsTaken) {
    Room(R"(
- name: Machine
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  MWEObjectAnimation: {objects: [./Still, ./Shaking]}
  MWCGarageVendingMachine: {block: /Block, anim: ".#MWEObjectAnimation", chutePosition: [3, 0.5], trayPosition: [3, -1]}
  children:
    - {name: Still}
    - {name: Shaking, active: false}
    - name: Pool
      children:
        - {name: Can, use: toys/draggable, with: {id: 65181, picture: "emoji:🥫"}}
- {name: Block, active: false}
)");
    // Both spawn delays are 0 in the room, so this first tap needs no waiting beforehand. The
    // blocker must be up as soon as the tap is over, before the can has reached the tray.
    Tap({0, 2});
    Engine::SceneObject& block = Find("Block");
    EXPECT_TRUE(block.ActiveSelf());
    RunFor(0.35f);
    auto& can = Thing("Can");
    // The tray position is a world position. Read as local to the machine at (0, 2), [3, -1] would
    // put the can at y 1 instead of -1.
    EXPECT_NEAR(can.WorldPosition().x, 3, 1e-3f);
    EXPECT_NEAR(can.WorldPosition().y, -1, 1e-3f);
    // The quarter turn is looked for on the can's first child, not on the can's own transform.
    EXPECT_NEAR(can.GetTransform().Child(0)->LocalEulerAngles().z, 90, 0.5f);
    // Two more seconds with the can lying untouched show that the blocker does not go away with
    // the end of the drop.
    RunFor(2);
    EXPECT_TRUE(block.ActiveSelf()) << "the blocker stays until the can is taken";
    Press({3, -1});
    // The blocker is checked while the finger is still down, so it is the picking up that removes
    // it and not the release. The two frames give the pick-up time to take effect.
    Frames(2);
    EXPECT_FALSE(block.ActiveSelf());
    Release();
}

// All the toggles share one room, spaced so that no tap point lies on two colliders. The steps run
// in sequence, and each prop is touched in its own block, so one prop's state does not carry into
// another's checks.
TEST_F(GarageProps, TheWorkshopTogglesAnswerEachTap) {
    Room(R"(
- name: Register
  at: [-5, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0, spawnTarget: /Till tray}
  MWCGarageCashRegister: {box: ./Box}
  children:
    - {name: Box, active: false}
    - name: Pool
      children: [{name: Note, use: toys/draggable, with: {id: 65296, picture: "emoji:💵"}}]
- {name: Till tray, at: [-5, -3]}
- name: Screen
  at: [-2, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageScreenCtrl: {images: [./One, ./Two, ./Three]}
  children: [{name: One}, {name: Two, active: false}, {name: Three, active: false}]
- name: Radio
  at: [1, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageRadio: {LED: ./Led}
  children: [{name: Led, active: false}]
- name: Fridge door
  at: [4, 2]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageFridgeDoor: {startPos: 4, targetPos: 5}
- name: Left door
  at: [-5, -1]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
  children: [{name: Shut}, {name: Open, active: false}]
- name: Right door
  at: [-2, -1]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
  children: [{name: Shut}, {name: Open, active: false}]
- name: Door buttons
  MWCGarageOpenCloseDoor: {clickable1: "/Button 1#MWClickableObject", clickable2: "/Button 2#MWClickableObject", anim1: "/Left door#MWEClickObjectAnimation", anim2: "/Right door#MWEClickObjectAnimation"}
- {name: Button 1, at: [2, -1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Button 2, at: [4, -1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)");
    // The register's release opens the drawer and blocks the notes; the next shuts it and frees them.
    auto& spawner = Component<Core::MWClickSpawner>("Register");
    Tap({-5, 2});
    EXPECT_TRUE(Find("Register/Box").ActiveSelf());
    EXPECT_FALSE(spawner.canSpawn);
    Tap({-5, 2});
    EXPECT_FALSE(Find("Register/Box").ActiveSelf());
    EXPECT_TRUE(spawner.canSpawn);

    // The screen shows its pictures in turn and starts again at the first.
    const char* shown[] = {"Two", "Three", "One"};
    // The screen starts on One, so three taps give Two, Three and then One again, which covers the
    // wrap at the end of the list.
    for (const char* picture : shown) {
        Tap({-2, 2});
        // All three pictures are checked after each tap, so a picture left on beside the right one
        // fails too. The names are compared as std::string because comparing two const char
        // pointers would compare addresses.
        for (const char* name : {"One", "Two", "Three"})
            EXPECT_EQ(Find(std::string("Screen/") + name).ActiveSelf(), std::string(name) == picture) << picture;
    }

    auto& radio = Component<MWCGarageRadio>("Radio");
    // This radio has no ps in the room, so switching must work with the LED alone; the particles
    // are covered by the saved radio's test further down.
    Tap({1, 2});
    EXPECT_TRUE(radio.isOn);
    EXPECT_TRUE(Find("Radio/Led").ActiveSelf());
    Tap({1, 2});
    EXPECT_FALSE(radio.isOn);
    EXPECT_FALSE(Find("Radio/Led").ActiveSelf());

    // The fridge door slides to its open place in a second, and back.
    auto& fridge = Component<MWCGarageFridgeDoor>("Fridge door");
    Tap({4, 2});
    // A tenth of a second more than the slide takes, so the position is read at rest.
    RunFor(1.1f);
    EXPECT_NEAR(fridge.GetTransform().LocalPosition().x, 5, 1e-3f);
    EXPECT_TRUE(fridge.open);
    // The collider travels with the door. Open at x 5 and 1.5 wide, it covers 4.25 to 5.75, so a
    // second tap at the old x of 4 would miss it.
    Tap({5, 2});
    RunFor(1.1f);
    EXPECT_NEAR(fridge.GetTransform().LocalPosition().x, 4, 1e-3f);
    EXPECT_FALSE(fridge.open);

    // Each door button opens the other door.
    Tap({2, -1});
    // With two pictures at 0.05 seconds a frame, 0.3 seconds is ample for the door's animation to
    // finish.
    RunFor(0.3f);
    EXPECT_TRUE(Find("Right door/Open").ActiveSelf());
    // The left door staying shut is what proves the crossing: clickable1 drives anim2, and
    // clickable2 drives anim1.
    EXPECT_FALSE(Find("Left door/Open").ActiveSelf());
    Tap({4, -1});
    RunFor(0.3f);
    EXPECT_TRUE(Find("Left door/Open").ActiveSelf());
}

// One tap on the door runs its animation, and two other components on the same object follow the
// frames: one switches the panel's collider, the other the screen. Both must also return when the
// animation runs back.
TEST_F(GarageProps, TheDoorsFramesSwitchItsColliderAndTheLaptopsScreen) {
    Room(R"(
- name: Door
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05}
  MWCGarageLeptopOn: {screen: ./Screen}
  MWCGarageDoorSigen: {bc2d: "./Panel#BoxCollider2D"}
  children:
    - {name: Shut}
    - {name: Half, active: false}
    - {name: Open, active: false}
    - {name: Screen, active: false}
    - {name: Panel, at: [3, 0], BoxCollider2D: {size: [0.3, 2]}}
)");
    auto& panel = Component<Engine::BoxCollider2D>("Door/Panel");
    Tap({0, 0});
    // Three frames of 0.05 seconds fit well within 0.3, so the door has reached its last picture,
    // Open, when the checks run.
    RunFor(0.3f);
    EXPECT_FALSE(panel.Enabled()) << "open, it lets things through";
    EXPECT_TRUE(Find("Door/Screen").ActiveSelf());
    Tap({0, 0});
    RunFor(0.3f);
    // Shut again, the panel must block once more. It stands at x 3, away from the door's own
    // collider (x -1 to 1), so the taps at the origin never land on it.
    EXPECT_TRUE(panel.Enabled());
    EXPECT_FALSE(Find("Door/Screen").ActiveSelf());
}

TEST_F(GarageProps, TheDispensersPlaceholderGoesWithItsLastThing) {
    Room(R"(
- name: Dispenser
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0, spawnTarget: /Tray}
  MWCGarageWndingItems: {pool: ./Pool, placeholder: ./Full}
  children:
    - {name: Full}
    - name: Pool
      children:
        - {name: Cloth 1, use: toys/draggable, with: {id: 65294, picture: "emoji:🧽"}}
        - {name: Cloth 2, use: toys/draggable, with: {id: 65295, picture: "emoji:🧽"}}
- {name: Tray, at: [4, 0]}
)");
    // The pool holds two cloths. Full shows before the first tap (two left) and before the second
    // (one left), and must be gone straight after it, when the pool is empty.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Find("Dispenser/Full").ActiveSelf()) << i;
        Tap({0, 0});
    }
    EXPECT_FALSE(Find("Dispenser/Full").ActiveSelf());
}

// The room gives the state a save would hold: isOn true and the light on. The notes carry no such
// state, so loading has to start them from isOn.
TEST_F(GarageProps, ARadioSavedPlayingPlaysAgainAndTheNextTapStopsIt) {
    Room(R"(
- name: Radio
  layer: 8
  BoxCollider2D: {size: [1.2, 1.1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageRadio: {isOn: true, LED: ./Light, ps: "./Notes#MWEInstantiateParticleSystem"}
  children:
    - {name: Light}
    - {name: Notes, MWEInstantiateParticleSystem: {sprite: "emoji:🎵"}}
)");
    auto& radio = Component<MWCGarageRadio>("Radio");
    EXPECT_TRUE(radio.isOn);
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Radio/Notes").isPlaying);
    Tap({0, 0});
    // Had loading toggled the radio rather than restored it, this tap would switch it on instead.
    EXPECT_FALSE(radio.isOn) << "the first tap switches it off";
    EXPECT_FALSE(Find("Radio/Light").ActiveSelf());
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Radio/Notes").isPlaying);
}

// Here the folders are the socket's children from the start and no drop ever happens, so the stack
// has to be filled from what the socket already holds. numOfMatresses in the room agrees with the
// two children.
TEST_F(GarageProps, ACabinetThatStartsFullClosesUpAsAFilledOne) {
    Room(R"(
- name: Cabinet
  use: toys/socket
  with: {id: 65297, tag: Garage\Files, size: [3, 3], capacity: 3, places: 1}
  MWCGarageFileCabinet: {listOfPos: [[0, -1], [0, 0], [0, 1]], numOfMatresses: 2}
  children:
    - {name: Folder A, use: toys/draggable, with: {id: 65298, picture: "emoji:📁", tags: [{socketTag: {name: Garage\Files}}]}}
    - {name: Folder B, use: toys/draggable, with: {id: 65299, picture: "emoji:📁", tags: [{socketTag: {name: Garage\Files}}]}}
)");
    auto& cabinet = Component<MWCGarageFileCabinet>("Cabinet");
    // An assert, since the next step reads Stack()[1], which needs at least two entries.
    ASSERT_EQ(cabinet.Stack().size(), 2u) << "what the socket holds at the start is the stack";
    // Whichever the finger takes, the one left closes up to the first place.
    Press(cabinet.Stack()[1]->WorldPosition());
    // The test does not know which folder lies under the finger, so it drags by position instead
    // of using BringTo, which needs a named thing.
    DragTo({5, -1}, 8);
    Release();
    RunFor(0.5f);
    EXPECT_EQ(cabinet.numOfMatresses, 1);
    ASSERT_EQ(cabinet.Stack().size(), 1u);
    // The one left has index 0 whichever folder went, so it must rest at listOfPos[0], y -1.
    EXPECT_NEAR(cabinet.Stack()[0]->WorldPosition().y, -1, 1e-3f);
}

TEST_F(GarageProps, TheCupHolderTipsWhatItTakesAndTheLampSwitchShowsItsLight) {
    Room(R"(
- name: Cup holder
  at: [2, 0]
  use: toys/socket
  with: {id: 65300, tag: Garage\Cups, size: [2, 1.5]}
  MWCGarageJuiceSocket: {}
- {name: Juice, use: toys/draggable, at: [-4, -2.5], with: {id: 65301, picture: "emoji:🧃", tags: [{socketTag: {name: Garage\Cups}}]}}
- name: Work lamp
  at: [-4, 2]
  layer: 8
  BoxCollider2D: {size: [1.2, 1.6], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageClickableGameObjectOnOff: {GO: ./Light}
  children: [{name: Light, active: false}]
)");
    Press({-4, -2.5f});
    BringTo(Thing("Juice"), {2, 0});
    Release();
    RunFor(0.5f);
    // The tilt means something only if the holder has really taken the juice, so the test stops
    // here otherwise.
    ASSERT_TRUE(Find("Cup holder").Get<MWSocket>()->Contains(Thing("Juice")));
    // The room gives MWCGarageJuiceSocket no settings, so the 40 degrees are its own default.
    EXPECT_NEAR(Thing("Juice").LocalRotation(), 40, 0.5f);
    // Two taps: the first turns the light on from its inactive start, the second turns it off.
    for (bool lit : {true, false}) {
        Tap({-4, 2});
        EXPECT_EQ(Find("Work lamp/Light").ActiveSelf(), lit);
    }
}

TEST_F(GarageProps, TheTowTrucksCraneShowsOnePicture) {
    Room(R"(
- name: Truck
  MWCGarageTowTruck: {craneUp: ./Up, craneDown: ./Down}
  children: [{name: Up}, {name: Down, active: false}]
)");
    auto& truck = Component<MWCGarageTowTruck>("Truck");
    // The room starts with Up showing, so going down first makes both calls a real change. No
    // frames run before the checks, so each call must switch both pictures at once.
    truck.CraneDown();
    EXPECT_FALSE(Find("Truck/Up").ActiveSelf());
    EXPECT_TRUE(Find("Truck/Down").ActiveSelf());
    truck.CraneUp();
    EXPECT_TRUE(Find("Truck/Up").ActiveSelf());
    EXPECT_FALSE(Find("Truck/Down").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
