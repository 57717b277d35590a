// The popcorn counter and the drinks corner: the popcorn machine fills an empty box in the chosen colour and lets go
// of it (and of itself) before a save; the straw holder counts its straws; the drinks tap fills cups, counts its
// fills and refills itself.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/popcorn_box.hpp"
#include "extensions/liquids/cup.hpp"
#include "locations/cinema/drinks_room/drinks_tap.hpp"
#include "locations/cinema/drinks_room/fridge.hpp"
#include "locations/cinema/popcorn_room/cash_drawer.hpp"
#include "locations/cinema/popcorn_room/popcorn_machine.hpp"
#include "locations/cinema/popcorn_room/straw_holder.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Sets up the popcorn machine, straw holder, drinks tap, fridge, till and cash box as small
// scenes, and plays taps, socket placements and elapsed time against them. A fixture or the test
// itself loads a scene, reaches components by object name and reads their state between steps. The
// waits are sums set just past or well inside a lock or timer, such as 1.05 s for a one-second
// lock, so changing a duration in a component means reworking them.
const char* const Counter = R"(
- name: Counter
  children:
    - name: Machine
      MWCCinemaPopcornMachine: {redButton: "./Red#MWClickableObject", yellowButton: "./Yellow#MWClickableObject", redSprite: "emoji:🍿", yellowSprite: "emoji:🧀", popcornSocket: "./Shelf#MWSocket", anim: "./Case#Animator"}
      children:
        - name: Case
          at: [0, 3]
          layer: 8
          BoxCollider2D: {size: [2, 1], isTrigger: true}
          MWClickableObject: {actAsBackground: false}
          Animator: {controller: {name: Lid, defaultState: Open, states: [{name: Open, clip: {name: Open, length: 0.2}}, {name: Close, clip: {name: Close, length: 0.2}}]}}
        - {name: Red, use: toys/tappable, at: [-4, 2], with: {picture: "emoji:🔴", size: [0.8, 0.8]}}
        - {name: Yellow, use: toys/tappable, at: [-2, 2], with: {picture: "emoji:🟡", size: [0.8, 0.8]}}
        - {name: Shelf, use: toys/socket, at: [0, 0], with: {id: 98, tag: Stores\PopcornTray, size: [1.4, 1.4]}}
    - name: Box
      use: stores/popcorn_box
      at: [4, -3]
      with: {id: 99}
      children:
        - {name: Red part, layer: 8, BoxCollider2D: {size: [0.3, 0.3], isTrigger: true, enabled: false}}
        - {name: Yellow part, layer: 8, BoxCollider2D: {size: [0.3, 0.3], isTrigger: true, enabled: false}}
)";

// Gives both tests short names for the parts of the scene. Whether the box can be lifted is read
// from its draggable collider, which is off while the machine holds it.
class PopcornTest : public PooledLocationTest {
protected:
    void SetUp() override { Room(Counter); }
    MWCCinemaPopcornMachine& Machine() { return Component<MWCCinemaPopcornMachine>("Machine"); }
    Extensions::MWEPopcornBox& Box() { return Component<Extensions::MWEPopcornBox>("Box"); }
    bool Lifts() { return Thing("Box").Physics()->DraggableCollider()->Enabled(); }
    bool Part(const char* name) { return Named(name).Get<Engine::Collider2D>()->Enabled(); }
    // Places the box without a drag and allows a second for it to be received, since the machine
    // does not start with an empty shelf.
    void Shelve() {
        ASSERT_TRUE(Component<MWSocket>("Shelf").Receive(Thing("Box")));
        RunFor(1);
    }
};

// The level is 1 at the tap and rises about once a second: 4 at 3.05 s, 5 at 4.05 s. Box and lock
// are free again at level 5, but isPlaying lasts until 5 s, so the two are checked at separate
// times.
TEST_F(PopcornTest, AColourButtonFillsAnEmptyBoxToFullInFourSecondsAndOnlyItsColourAnswers) {
    Tap({-4, 2});
    EXPECT_FALSE(Machine().isPlaying) << "no box on the shelf";
    Shelve();
    Tap({-4, 2});
    EXPECT_TRUE(Machine().isPlaying);
    EXPECT_EQ(Box().currLevel, 1);
    EXPECT_FALSE(Lifts()) << "held while it fills";
    EXPECT_TRUE(Machine().MachineLocked());
    Tap({-2, 2});
    RunFor(3.05f);
    EXPECT_EQ(Box().currLevel, 4);
    EXPECT_EQ(Machine().selectedPopcornColor, MWCCinemaPopcornMachine::whatPopCornIsSelected::red)
        << "yellow pressed mid-fill changes nothing";
    RunFor(1);
    EXPECT_EQ(Box().currLevel, 5);
    // Box and machine keep the colour in enums of their own, two distinct types with the same
    // name, so the machine's choice has to reach the box as a separate value.
    EXPECT_EQ(Box().selectedPopcorn, Extensions::MWEPopcornBox::whatPopCornIsSelected::red);
    EXPECT_TRUE(Lifts());
    EXPECT_FALSE(Machine().MachineLocked());
    EXPECT_TRUE(Part("Red part"));
    EXPECT_FALSE(Part("Yellow part"));
    EXPECT_TRUE(Machine().isPlaying);
    RunFor(1);
    EXPECT_FALSE(Machine().isPlaying) << "ready again 5 s after the start";
    // The machine is ready and the box still on the shelf, so what refuses this tap is the box's
    // level of 5, not the lock or an empty shelf.
    Tap({-2, 2});
    EXPECT_FALSE(Machine().isPlaying) << "a box with popcorn in it does not fill";
}

// The Saving hook is raised by hand 1.05 s into a fill, at level 2. The machine has to end the
// fill on the spot, so that the box's collider is on again at the moment of saving.
TEST_F(PopcornTest, ASaveMidFillLeavesTheBoxAtItsLevelFreeToLiftAndTheMachineUnlocked) {
    Shelve();
    Tap({-4, 2});
    RunFor(1.05f);
    ASSERT_EQ(Box().currLevel, 2);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Machine().isPlaying);
    EXPECT_TRUE(Lifts());
    EXPECT_TRUE(Named("Case").Get<Engine::Collider2D>()->Enabled()) << "the machine's own lock is not saved";
    // Four more seconds would have taken an uninterrupted fill to 5, so a level still at 2 shows
    // that the remaining steps were cancelled.
    RunFor(4);
    EXPECT_EQ(Box().currLevel, 2);
}

// A raw string keeps the backslash in tags such as Cinema\Straws as typed; in an ordinary literal
// it would start an escape. strawToDisable starts at 2, the index of the last picture, which is
// the first to go.
const char* const Straws = R"(
- name: Holder
  layer: 8
  BoxCollider2D: {size: [1.2, 1.6], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWSocket: {socketTag: {name: Cinema\Straws}, maxAcceptedItems: -1, GoToAnchorX: true, GoToAnchorY: true}
  MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  MWCCinemaStrawHolder: {strawSprites: ["./P0#SpriteRenderer", "./P1#SpriteRenderer", "./P2#SpriteRenderer"], strawToDisable: 2}
  children:
    - name: Pool
      children:
        - {name: S0, use: toys/draggable, with: {id: 90, picture: "emoji:🥢", size: [0.4, 0.8], tags: [{socketTag: {name: Cinema\Straws}}]}}
        - {name: S1, use: toys/draggable, with: {id: 91, picture: "emoji:🥢", size: [0.4, 0.8], tags: [{socketTag: {name: Cinema\Straws}}]}}
        - {name: S2, use: toys/draggable, with: {id: 92, picture: "emoji:🥢", size: [0.4, 0.8], tags: [{socketTag: {name: Cinema\Straws}}]}}
    - {name: P0, SpriteRenderer: {}}
    - {name: P1, SpriteRenderer: {}}
    - {name: P2, SpriteRenderer: {}}
)";

class StrawTest : public PooledLocationTest {};

// strawToDisable is the index of the last picture still shown, or -1 when none is. Taking a straw
// hides the picture at that index and steps down; putting one back steps up and shows the picture
// there. It stays between -1 and 2.
TEST_F(StrawTest, EachStrawTakenHidesOnePictureAndEachPutBackShowsOneWithoutRunningPastTheLast) {
    Room(Straws);
    auto& holder = Component<MWCCinemaStrawHolder>("Holder");
    // One character per picture in the order P0, P1, P2, so "||." means that P2 alone is hidden.
    auto shown = [&] {
        std::string s;
        for (const char* p : {"P0", "P1", "P2"})
            s += Named(p).Get<Engine::SpriteRenderer>()->Enabled() ? '|' : '.';
        return s;
    };
    auto& spawner = Component<Core::MWClickSpawner>("Holder");
    const Ref<MWDraggableObject> straw(&Thing("S0"));
    for (int i = 0; i < 3; ++i)
        spawner.CallOnDraggableSpawned(straw);
    EXPECT_EQ(shown(), "...");
    EXPECT_EQ(holder.strawToDisable, -1);
    spawner.CallOnDraggableSpawned(straw);
    EXPECT_EQ(holder.strawToDisable, -1) << "none left to hide";
    struct Step {
        bool putBack;
        const char* pictures;
        int index;
    };
    // Starts from index -1. The edges are a return at -1, which must show P0, and a return at 2,
    // which must change nothing; the take after that must still hide P2 and give 1.
    for (const Step& s : {Step{true, "|..", 0}, Step{false, "...", -1}, Step{true, "|..", 0}, Step{true, "||.", 1},
                          Step{true, "|||", 2}, Step{true, "|||", 2}, Step{false, "||.", 1}}) {
        if (s.putBack)
            spawner.OnDraggableAdded.Raise(Ref<MWBehaviour>(&spawner), Ref<MWBehaviour>(straw));
        else
            spawner.CallOnDraggableSpawned(straw);
        EXPECT_EQ(shown(), s.pictures);
        EXPECT_EQ(holder.strawToDisable, s.index);
    }
}

const char* const Corner = R"(
- name: Corner
  children:
    - name: Tap
      at: [0, 2]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCCinemaWaterFiller: {_socket: "../Cup place#MWSocket", liquidColor: "#F59A42", sound: sounds/pour, soundWithNoGlass: sounds/water_run, liquidLevel: ../Gauge}
    - {name: Gauge, at: [3, 2]}
    - {name: Cup place, use: toys/socket, at: [0, -2.5], with: {id: 93, tag: Consumables\Dispenser, size: [1.6, 1.2]}}
    - {name: Cup, use: food/cup, at: [4, -3], scale: 0.6, MWIdentifier: {ID: 94}}
    - {name: Spoon, use: toys/draggable, at: [-4, -3], with: {id: 95, picture: "emoji:🥄", size: [0.6, 0.6], tags: [{socketTag: {name: Consumables\Dispenser}}]}}
)";

// Tap() here returns the component and hides the fixture's Tap that takes a point, so Pour has to
// name LocationTest::Tap to touch the scene. The gauge is read as its object's vertical scale, 1
// when full and 0 when empty.
class DrinksTapTest : public PooledLocationTest {
protected:
    void SetUp() override { Room(Corner); }
    MWCCinemaWaterFiller& Tap() { return Component<MWCCinemaWaterFiller>("Tap"); }
    Extensions::MWECup& Cup() { return Component<Extensions::MWECup>("Cup"); }
    float Gauge() { return Named("Gauge").GetTransform().LocalScale().y; }
    void Pour() { LocationTest::Tap({0, 2}); }
};

// The spoon carries the same Consumables\Dispenser tag as the place, so its refusal comes from a
// check beyond the tag. The cup starts filling as soon as it is placed, without a tap, and the
// count stays at 10.
TEST_F(DrinksTapTest, ACupPutUnderItFillsWithoutUsingAFillAndOnlyCupsGoUnderIt) {
    EXPECT_FALSE(Component<MWSocket>("Cup place").Receive(Thing("Spoon")));
    ASSERT_TRUE(Component<MWSocket>("Cup place").Receive(Thing("Cup")));
    RunFor(1);
    EXPECT_TRUE(Tap().Sounding());
    EXPECT_EQ(Tap().CurrentLevel(), 10);
    RunFor(30);
    EXPECT_TRUE(Cup().IsFilled());
    EXPECT_FALSE(Tap().Sounding()) << "full, it stops";
    // The red part of liquidColor is F5, or 245 / 255, about 0.961, so the cup took its colour
    // from the tap.
    EXPECT_NEAR(Cup().color.r, 0xF5 / 255.f, 1e-3f);
}

// A fill is used by a tap that pours into a cup with room left, not by one that pours onto the
// tray: the first ten taps leave the count at 10, the second ten bring it to 0.
TEST_F(DrinksTapTest, TenPoursEmptyItAndHalfAMinuteLaterItIsFullAgain) {
    for (int i = 0; i < 10; ++i) {
        Pour();
        EXPECT_TRUE(Tap().isOn);
        RunFor(1.1f);
        EXPECT_FALSE(Tap().isOn) << "a pour lasts a second";
    }
    EXPECT_EQ(Tap().CurrentLevel(), 10) << "poured onto the tray, nothing is used";
    ASSERT_TRUE(Component<MWSocket>("Cup place").Receive(Thing("Cup")));
    RunFor(0.5f);
    for (int i = 0; i < 10; ++i) {
        // Stopping the cup and setting scale to 0 gives the next pour an empty cup. Otherwise it
        // could fill up over the rounds, and a full cup stops the tap.
        Cup().StopFilling();
        Cup().scale = 0;
        Pour();
        RunFor(1.1f);
    }
    EXPECT_EQ(Tap().CurrentLevel(), 0);
    EXPECT_NEAR(Gauge(), 0, 1e-4f);
    Pour();
    EXPECT_FALSE(Tap().isOn) << "empty, it does not pour";
    RunFor(30);
    EXPECT_EQ(Tap().CurrentLevel(), 10);
    EXPECT_NEAR(Gauge(), 1, 1e-4f);
}

// A tap starts a pour when none is running and ends one that is. The first takes the count from 10
// to 9; the next, 0.3 s later, falls inside the one-second pour and so stops it.
TEST_F(DrinksTapTest, ASecondTapWithinTheSecondStopsThePourAtOnceAndAFullCupStopsARunningTap) {
    ASSERT_TRUE(Component<MWSocket>("Cup place").Receive(Thing("Cup")));
    RunFor(0.5f);
    Cup().StopFilling();
    Pour();
    ASSERT_TRUE(Tap().isOn);
    EXPECT_EQ(Tap().CurrentLevel(), 9) << "a tap while the cup is not yet full pours again and uses a fill";
    RunFor(0.3f);
    Pour();
    EXPECT_FALSE(Tap().isOn);
    EXPECT_FALSE(Tap().Sounding());
    const float stopped = Cup().scale;
    RunFor(1);
    EXPECT_NEAR(Cup().scale, stopped, 1e-4f) << "the cup's filling stopped with it";

    Pour();
    ASSERT_TRUE(Tap().isOn);
    RunFor(60);
    EXPECT_TRUE(Cup().IsFilled());
    EXPECT_FALSE(Tap().isOn);
    EXPECT_FALSE(Tap().Sounding());
}

TEST_F(DrinksTapTest, ATapThatStopsThePourOfTheLastFillStopsItAtOnceAndCancelsItsRefill) {
    ASSERT_TRUE(Component<MWSocket>("Cup place").Receive(Thing("Cup")));
    RunFor(0.5f);
    // fill is the count before the tap, so ten taps run it from 10 to 0. The last round skips the
    // wait to leave its pour running; after 1.1 s it would be over, and the next tap would find
    // nothing to stop.
    for (int fill = 10; fill >= 1; --fill) {
        Cup().StopFilling();
        Cup().scale = 0;
        Pour();
        if (fill > 1)
            RunFor(1.1f);
    }
    ASSERT_TRUE(Tap().isOn);
    ASSERT_EQ(Tap().CurrentLevel(), 0);
    RunFor(0.3f);
    Pour();
    EXPECT_FALSE(Tap().isOn) << "the last pour stops at once";
    EXPECT_FALSE(Tap().Sounding());
    // This is longer than the half minute a refill takes, so a count of 0 means the refill is
    // gone, not late.
    RunFor(31);
    EXPECT_EQ(Tap().CurrentLevel(), 0) << "its refill was cancelled with it";
    // A tap on the empty tap asks for the refill again.
    Pour();
    EXPECT_FALSE(Tap().isOn);
    RunFor(30.5f);
    EXPECT_EQ(Tap().CurrentLevel(), 10);
}

const char* const Fridge = R"(
- name: Fridge
  children:
    - name: Doors
      MWCCinemaFridgeDoors: {leftDoor: "../Left#MWClickableObject", rightDoor: "../Right#MWClickableObject"}
    - {name: Left, at: [-2, 0], layer: 8, BoxCollider2D: {size: [1, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false}, SortingGroup: {sortingOrder: -10}}
    - {name: Right, at: [2, 0], layer: 8, BoxCollider2D: {size: [1, 2], isTrigger: true}, MWClickableObject: {actAsBackground: false}, SortingGroup: {sortingOrder: -10}}
    - name: Flap
      at: [5, 2]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCCinemaDisbaleCollider: {bCollider: "../Board#BoxCollider2D"}
    - {name: Board, at: [5, 0], BoxCollider2D: {size: [1, 0.5], isTrigger: true}}
)";

class FridgeTest : public PooledLocationTest {
protected:
    // The room as a save left it, both locks caught set.
    void SetUp() override {
        // The flags are set after loading and before the first frames, so the components start
        // with them already true. Set after Frames(2), they would be live locks and would block
        // the first taps.
        LoadRoom(Fridge);
        Component<MWCCinemaFridgeDoors>("Doors").doorIsMoving = true;
        Component<MWCCinemaDisbaleCollider>("Flap").cooldown = true;
        Frames(2);
    }
    MWCCinemaFridgeDoors& Doors() { return Component<MWCCinemaFridgeDoors>("Doors"); }
};

TEST_F(FridgeTest, OneDoorMovesAtATimeAndALockSavedMidSwingDoesNotHoldAfterALoad) {
    Tap({2, 0});
    EXPECT_TRUE(Doors().rightDoorOpen) << "the saved lock was cleared at start";
    EXPECT_EQ(Named("Right").Get<Engine::SortingGroup>()->SortingOrder(), -8);
    Tap({-2, 0});
    EXPECT_FALSE(Doors().leftDoorOpen) << "within the right door's second";
    RunFor(1.05f);
    Tap({-2, 0});
    EXPECT_TRUE(Doors().leftDoorOpen);
    RunFor(0.5f);
    Tap({2, 0});
    EXPECT_TRUE(Doors().rightDoorOpen) << "the left door locks for 1.1 s";
    // With the 0.5 s before, 1.2 s have passed since the left door was tapped, so its 1.1 s lock
    // is over and the next tap shuts the right door.
    RunFor(0.7f);
    Tap({2, 0});
    EXPECT_FALSE(Doors().rightDoorOpen);
    EXPECT_EQ(Named("Right").Get<Engine::SortingGroup>()->SortingOrder(), -10);
}

// The board's collider starts on. The second tap follows at once and is dropped; the third, 1.05 s
// later, is accepted and switches the collider on again.
TEST_F(FridgeTest, TheFlapSwitchesItsColliderOncePerSecond) {
    auto board = [&] { return Named("Board").Get<Engine::Collider2D>()->Enabled(); };
    Tap({5, 2});
    EXPECT_FALSE(board()) << "the first tap switches it off, the saved cooldown cleared";
    Tap({5, 2});
    EXPECT_FALSE(board());
    RunFor(1.05f);
    Tap({5, 2});
    EXPECT_TRUE(board());
}

class TillTest : public PooledLocationTest {};

// With nrOfClicks at 3, three taps are only counted and the one after them opens the drawer.
// Opening locks it for half a second, which the 0.6 s wait steps over, and then a single tap shuts
// it.
TEST_F(TillTest, TheDrawerOpensOnTheFourthTapWithABillAndTheNextTapShutsIt) {
    Room(R"(
- name: Till
  children:
    - name: Drawer
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCCinemaPlayAnim: {spawner: "../Bills#MWClickSpawner", nrOfClicks: 3}
    - name: Bills
      at: [3, 0]
      MWSocket: {socketTag: {name: Cinema\Till}, maxAcceptedItems: -1}
      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: ./Out, generateInPointer: false}
      children:
        - name: Pool
          children:
            - {name: Bill, use: toys/draggable, with: {id: 96, picture: "emoji:💵", size: [0.6, 0.4], tags: [{socketTag: {name: Cinema\Till}}]}}
        - {name: Out}
)");
    auto& till = Component<MWCCinemaPlayAnim>("Drawer");
    for (int i = 0; i < 3; ++i) {
        Tap({0, 0});
        EXPECT_FALSE(till.isOpen) << "tap " << i + 1;
    }
    Tap({0, 0});
    EXPECT_TRUE(till.isOpen);
    // spawnTarget points at Out, so the spawned bill is found as its child.
    EXPECT_EQ(Named("Out").GetTransform().ChildCount(), 1) << "a bill comes out";
    Tap({0, 0});
    EXPECT_TRUE(till.isOpen) << "locked for half a second";
    RunFor(0.6f);
    Tap({0, 0});
    EXPECT_FALSE(till.isOpen);
    RunFor(0.6f);
    for (int i = 0; i < 3; ++i)
        Tap({0, 0});
    EXPECT_FALSE(till.isOpen);
    Tap({0, 0});
    EXPECT_TRUE(till.isOpen) << "shut, it counts the four taps again";
}

// The turn is read from the transform of the bill's sprites, a frame after spawning, and compared
// with the component's own Angle, so the expected value follows that constant.
TEST_F(TillTest, TheCashBoxsBillsComeOutTurned) {
    Room(R"(
- name: Cash box
  use: toys/spawner
  with: {picture: "emoji:💰", size: [1, 1], tag: Cinema\CashBox}
  MWCCinemaBillSpawnerFixer: {}
  children:
    - name: Pool
      children:
        - {name: Bill, use: toys/draggable, with: {id: 97, picture: "emoji:💵", size: [0.6, 0.4], tags: [{socketTag: {name: Cinema\CashBox}}]}}
)");
    ASSERT_TRUE(Component<Core::MWClickSpawner>("Cash box").GenerateNewItem());
    Frames(1);
    EXPECT_NEAR(Thing("Bill").Sprites()->GetTransform().LocalEulerAngles().z, MWCCinemaBillSpawnerFixer::Angle, 1e-3f);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
