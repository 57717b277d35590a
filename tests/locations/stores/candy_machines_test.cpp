// The candy store's popcorn and cotton-candy machines: a box dropped on the tray fills by itself, a tap meanwhile
// changes nothing, and a save mid-fill leaves the box where it got to and liftable; a bare stick held over the
// running cotton-candy machine for a second gets candy, one taken away sooner stays bare.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/food/food.hpp"
#include "extensions/food/popcorn_box.hpp"
#include "locations/stores/candy_store/cotton_candy_machine.hpp"
#include "locations/stores/candy_store/popcorn_machine.hpp"
#include "locations/stores/stores_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Checks two machines that work over time, by running the clock to chosen moments and reading the
// box's level, the stick's state and which colliders are enabled. The popcorn tests start with a
// fill already under way, because SetUp puts the box on the tray and waits for the first portion.
// The cotton-candy tests drag nothing: they raise the bowl's enter and leave events themselves,
// after SetUp has let the machine settle.
constexpr const char* Popcorn = R"(
- name: Machine
  at: [0, 0]
  MWCStoresSimplePopcornMachine: {popcornButton: ./Button, popcornSocket: ./Tray, machineOn: ./On, machineOff: ./Off}
  children:
    - {name: Button, use: toys/tappable, at: [3, 2], with: {picture: "emoji:🔘", size: [0.8, 0.8]}}
    - {name: On, active: false}
    - {name: Off}
    - {name: Tray, use: toys/socket, at: [0, -2], with: {id: 71391, tag: Stores\PopcornTray, size: [1.3, 1.3]}}
- {name: Box, use: stores/popcorn_box, at: [-4, -3.4], with: {id: 71392}}
)";

class PopcornMachineTest : public StoresTest {
protected:
    void SetUp() override {
        Room(Popcorn);
        Frames(2);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // box on the tray.
        ASSERT_TRUE(Component<MWSocket>("Tray").Receive(Thing("Box")));
        RunFor(0.55f); // the box's way onto the tray, and the first portion
    }
    MWCStoresSimplePopcornMachine& Machine() { return Component<MWCStoresSimplePopcornMachine>("Machine"); }
    int Level() { return Component<Extensions::MWEPopcornBox>("Box").currLevel; }
    // Whether the box can be picked up is read from its draggable collider, which is off while the
    // box fills.
    bool Liftable() { return Thing("Box").Physics()->DraggableCollider()->Enabled(); }
};

TEST_F(PopcornMachineTest, AnEmptyBoxOnTheTrayFillsByItselfAndATapMeanwhileChangesNothing) {
    EXPECT_TRUE(Machine().isPlaying);
    EXPECT_TRUE(Named("Machine/On").ActiveSelf());
    EXPECT_EQ(Level(), 1);
    EXPECT_FALSE(Liftable());
    Tap({3, 2});
    RunFor(1.f);
    EXPECT_EQ(Level(), 2) << "the tap started no second fill";
    // Portions come about a second apart: level 1 at 0.55 s, level 2 at 1.55 s and level 5 at 4.55
    // s after the box was received.
    RunFor(3.f);
    EXPECT_EQ(Level(), 5);
    EXPECT_TRUE(Liftable());
    // The box can be lifted as soon as it is full, while the machine is given another 0.6 s before
    // it must be idle.
    RunFor(0.6f);
    EXPECT_FALSE(Machine().isPlaying);
    EXPECT_TRUE(Named("Machine/Off").ActiveSelf());
    Tap({3, 2});
    EXPECT_FALSE(Machine().isPlaying) << "a full box is not filled again";
}

TEST_F(PopcornMachineTest, ASaveMidFillLeavesTheBoxAtItsLevelLiftableAndTheMachineIdle) {
    RunFor(1.f);
    ASSERT_EQ(Level(), 2);
    // No time runs between this event and the checks below, so the fill has to be cut while the
    // event is being handled, not on a later frame.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(Machine().isPlaying);
    EXPECT_TRUE(Named("Machine/Off").ActiveSelf());
    EXPECT_TRUE(Liftable());
    // The three missing portions would need about three seconds, so five are enough for a leftover
    // step to show.
    RunFor(5.f);
    EXPECT_EQ(Level(), 2) << "no step of the cut fill comes later";
}

// The machine's own collider lies two units to the right of the bowl, so a tap at (2, 0) reaches
// the switch and not the bowl. Both sticks begin in state 0 with the same picture.
constexpr const char* Cotton = R"(
- name: Machine
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], offset: [2, 0], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStoresCottonCandyMachine: {hoverArea: ./Bowl, isOn: true}
  children:
    - {name: Bowl, at: [0, 2], layer: 8, BoxCollider2D: {size: [2, 1.4], isTrigger: true}, MWHovering: {hoverTag: {name: Food\CottonCandyBowl}}}
- name: 88_food_cotton
  use: food/food
  at: [-4, -3.4]
  with: {name: 88_food_cotton, picture: art/stores/candy_store_2/stick, bites: [art/stores/candy_store_2/cotton_candy, art/stores/candy_store_2/cotton_candy_bitten, art/stores/candy_store_2/stick]}
  MWIdentifier: {ID: 71393}
  MWEFoodItem: {currentState: 0}
- name: Pencil
  use: food/food
  at: [-2, -3.4]
  with: {name: Pencil, picture: art/stores/candy_store_2/stick, bites: [art/stores/candy_store_2/cotton_candy, art/stores/candy_store_2/stick]}
  MWIdentifier: {ID: 71394}
  MWEFoodItem: {currentState: 0}
)";

class CottonCandyTest : public StoresTest {
protected:
    void SetUp() override {
        Room(Cotton);
        RunFor(1.1f); // the look follows the switch a second after the start
    }
    // The stick itself stays where it lies; listeners only get the event, with the bowl as sender
    // and the bowl's centre as the position.
    void Over(const char* stick, bool entering) {
        auto& hover = Component<MWHovering>("Bowl");
        auto& event = entering ? hover.OnDraggableEnterRegion : hover.OnDraggableLeaveRegion;
        event.Raise(Ref<MWBehaviour>(&hover), Ref<MWDraggableObject>(&Thing(stick)), Vec2{0, 2});
    }
    int State(const char* stick) { return Component<Extensions::MWEFoodItem>(stick).currentState; }
};

TEST_F(CottonCandyTest, AStickHeldOverTheBowlForASecondGetsCandyAndOneTakenAwaySoonerStaysBare) {
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Bowl").Enabled());
    Over("88_food_cotton", true);
    RunFor(0.5f);
    Over("88_food_cotton", false);
    // By now 1.5 s have passed since the stick entered, so a countdown that outlived the leave
    // event would already have given it candy.
    RunFor(1.f);
    EXPECT_EQ(State("88_food_cotton"), 0) << "taken away before the second was over";
    Over("88_food_cotton", true);
    RunFor(1.05f);
    EXPECT_EQ(State("88_food_cotton"), 2);
    // Another stick, not a candy stick by its name, gets nothing.
    Over("Pencil", true);
    RunFor(1.05f);
    EXPECT_EQ(State("Pencil"), 0);
}

TEST_F(CottonCandyTest, SwitchedOffTheBowlSensesNothing) {
    // The collider is checked straight after the tap, without the second's wait that SetUp allows
    // for the look.
    Tap({2, 0});
    EXPECT_FALSE(Component<MWCStoresCottonCandyMachine>("Machine").isOn);
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Bowl").Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
