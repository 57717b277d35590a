// The bathroom's laundry and its small things: the washing machine washes for five seconds only with clothes in the
// drum and its door shut, taking no taps meanwhile, and a save or a switch-off finishes the wash; its door shows the
// drum's inside as it opens and hides it as it shuts; the detergent tray opens while detergent is held over it; the
// soap dish keeps soap only; the air conditioning blows at one tap and stops at the next; the cabinet is drawn in
// front while its door stands open.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/apartment/bathroom/air_conditioning.hpp"
#include "locations/apartment/bathroom/bathroom_cabinet.hpp"
#include "locations/apartment/bathroom/soap_holder.hpp"
#include "locations/apartment/bathroom/washing_machine.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using LaundryTest = LocationTest;

// --- The washing machine. Its start button at (3, 2), its door at (-3, 2); children 4 and 5 are the lights.

class WashingMachineTest : public LocationTest {
protected:
    // The component's entry names the two sounds and the clothes socket but not the button, drum,
    // door or lights. Those depend on their place among the children, counted from 0: button 1,
    // drum 2, door 3, lights 4 and 5. A child put in between would shift them. The scene also
    // stores the light as on, so a light that is off at the start is the machine's own doing.
    WashingMachineTest() {
        Room(R"(
- name: Machine
  MWCApartmentWashingMachine: {washingSound: sounds/wash_hum, dingSound: sounds/wash_done, clothesSocket: ./Inside}
  children:
    - {name: Body}
    - {name: Button, at: [3, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Drum, active: false, MWEObjectAnimation: {objects: [./A, ./B], loop: true, circularPlay: true}, children: [{name: A}, {name: B, active: false}]}
    - {name: Door, at: [-3, 2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWEClickObjectAnimation: {objects: [./Shut, ./Ajar, ./Open], frameSpeed: 0.05}, children: [{name: Shut}, {name: Ajar, active: false}, {name: Open, active: false}]}
    - {name: Light on}
    - {name: Light off, active: false}
    - {name: Inside, at: [0, -1], active: false, layer: 8, BoxCollider2D: {size: [2, 2], isTrigger: true}, MWSocket: {socketTag: {name: Apartment\Washer}, maxAcceptedItems: 2}}
- {name: Shirt, use: toys/draggable, at: [-5, -3], with: {id: 9851, picture: "emoji:👕", tags: [{socketTag: {name: Apartment\Washer}}]}}
)");
    }
    MWCApartmentWashingMachine& Machine() { return Component<MWCApartmentWashingMachine>("Machine"); }
    Extensions::MWEClickObjectAnimation& Door() { return Component<Extensions::MWEClickObjectAnimation>("Door"); }
    void TapDoor() {
        Tap({-3, 2});
        // Three frames at a frameSpeed of 0.05 take about 0.15 seconds, so 0.3 leaves room to
        // spare. Tests that add up wash times have to count this wait too.
        RunFor(0.3f); // the door's three frames
    }
    // Leaves the machine ready to wash: shirt inside, door at frame 0. The inside has to be
    // showing before the shirt goes in, hence the order of open, receive, shut. A failed ASSERT
    // ends this helper but not the test that called it.
    void LoadShirt() {
        TapDoor(); // open: the inside shows
        ASSERT_TRUE(Named("Inside").ActiveSelf());
        ASSERT_TRUE(Component<MWSocket>("Inside").Receive(Thing("Shirt"), false, true));
        TapDoor(); // shut: the inside hides, the shirt with it
        ASSERT_FALSE(Named("Inside").ActiveSelf());
        ASSERT_EQ(Door().index, 0);
    }
    // Both lights have to agree: the "on" picture shown and the "off" picture hidden. A false
    // answer therefore means no more than that this pair is not complete.
    bool LightOn() { return Named("Light on").ActiveSelf() && !Named("Light off").ActiveSelf(); }
};

TEST_F(WashingMachineTest, TheDoorShowsTheInsideAsItOpensAndHidesItAsItShuts) {
    TapDoor();
    EXPECT_EQ(Door().index, 2);
    EXPECT_TRUE(Named("Open").ActiveSelf());
    EXPECT_TRUE(Named("Inside").ActiveSelf());
    TapDoor();
    EXPECT_TRUE(Named("Shut").ActiveSelf());
    EXPECT_FALSE(Named("Inside").ActiveSelf());
    TapDoor();
    EXPECT_TRUE(Named("Inside").ActiveSelf()) << "opened a second time";
}

TEST_F(WashingMachineTest, NoWashWithAnEmptyDrumOrAnOpenDoor) {
    EXPECT_FALSE(LightOn()) << "the machine starts with its light off";
    Tap({3, 2});
    EXPECT_FALSE(Machine().Washing()) << "an empty drum";
    TapDoor();
    // The shirt is in but the door is left open, so this second try fails for the door alone, as
    // the first failed for the empty drum.
    ASSERT_TRUE(Component<MWSocket>("Inside").Receive(Thing("Shirt"), false, true));
    Tap({3, 2});
    EXPECT_FALSE(Machine().Washing()) << "the door stands open";
    EXPECT_FALSE(LightOn());
}

TEST_F(WashingMachineTest, AWashTakesFiveSecondsAndTakesNoTapsMeanwhile) {
    LoadShirt();
    Tap({3, 2});
    EXPECT_TRUE(Machine().Washing());
    EXPECT_TRUE(LightOn());
    EXPECT_TRUE(Named("Drum").ActiveSelf());
    EXPECT_TRUE(Component<Extensions::MWEObjectAnimation>("Drum").isPlaying);
    EXPECT_TRUE(Sounding(Machine().washingSound));
    // The tap must be ignored, yet the helper still uses up 0.3 seconds of the wash. With the 4.5
    // run below that makes 4.8, just before the end at five seconds; the 0.4 after that reaches
    // 5.2, just past it.
    TapDoor();
    EXPECT_EQ(Door().index, 0) << "the door stays shut";
    EXPECT_FALSE(Named("Inside").ActiveSelf());
    RunFor(4.5f);
    EXPECT_TRUE(LightOn());
    EXPECT_FALSE(Sounding(Machine().dingSound));
    RunFor(0.4f);
    EXPECT_FALSE(Machine().Washing());
    EXPECT_FALSE(LightOn());
    // The drum is hidden and its animation set back to frame 0, so that the next wash starts from
    // the first picture.
    EXPECT_FALSE(Named("Drum").ActiveSelf());
    EXPECT_EQ(Component<Extensions::MWEObjectAnimation>("Drum").index, 0);
    EXPECT_TRUE(Sounding(Machine().dingSound));
    EXPECT_FALSE(Sounding(Machine().washingSound));
    EXPECT_TRUE(Door().Enabled());
    // The shirt is counted while the inside is still hidden behind the shut door: switching that
    // object off does not empty its socket.
    EXPECT_EQ(Component<MWSocket>("Inside").Count(), 1) << "the shirt comes out as it went in";
    TapDoor();
    EXPECT_TRUE(Named("Inside").ActiveSelf()) << "the door opens again";
}

TEST_F(WashingMachineTest, ASaveOrASwitchOffFinishesAWash) {
    LoadShirt();
    Tap({3, 2});
    RunFor(1);
    // Proves that the wash has really locked the door before the save. At one second of five, the
    // wash cannot have ended by itself when the checks follow.
    ASSERT_FALSE(Door().Enabled());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Frames(2);
    EXPECT_FALSE(Machine().Washing()) << "a save never stores the door and the button switched off";
    EXPECT_TRUE(Door().Enabled());
    EXPECT_TRUE(Component<MWClickableObject>("Button").Enabled());
    EXPECT_FALSE(LightOn());

    // No clothes are loaded for this second wash: the shirt is still in the drum after the first
    // was cut short.
    Tap({3, 2});
    RunFor(1);
    ASSERT_TRUE(Machine().Washing());
    // No frame runs between off and on, so the wash has to be finished within these calls. If it
    // were left to a later update, the door and the button would still be disabled at the checks.
    Named("Machine").SetActive(false);
    Named("Machine").SetActive(true);
    EXPECT_FALSE(Machine().Washing());
    EXPECT_TRUE(Door().Enabled());
    EXPECT_TRUE(Component<MWClickableObject>("Button").Enabled());
}

// --- The detergent tray on it.

TEST_F(LaundryTest, TheTrayOpensWhileDetergentIsHeldOverItAndShutsWhenLetGo) {
    // The scene stores the tray the wrong way round, with Opened active and Closed not, so the
    // first two checks show that the tray sets itself shut at the start. The detergent's entry
    // gives it a hover tag that matches the region, which reacts to something held over it and
    // keeps nothing.
    Room(R"(
- name: Tray
  MWCApartmentWashingMachineTray: {}
  children:
    - {name: Region, layer: 8, BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}, MWHovering: {hoverTag: {name: Apartment\Detergent}}}
    - {name: Closed, active: false}
    - {name: Opened}
- {name: Detergent, use: toys/draggable, at: [-4, -3], with: {id: 9852, picture: "emoji:📦"}, MWDraggableObject: {hoverTags: [{hoverTag: {name: Apartment\Detergent}}]}}
)");
    EXPECT_TRUE(Named("Closed").ActiveSelf()) << "the tray starts shut";
    EXPECT_FALSE(Named("Opened").ActiveSelf());
    Press({-4, -3});
    RunFor(0.3f);
    BringTo(Thing("Detergent"), {0, 0});
    RunFor(0.5f); // held still over the tray
    EXPECT_TRUE(Named("Opened").ActiveSelf());
    EXPECT_FALSE(Named("Closed").ActiveSelf());
    Release();
    RunFor(0.2f);
    EXPECT_TRUE(Named("Closed").ActiveSelf()) << "let go over it";
    EXPECT_FALSE(Named("Opened").ActiveSelf());
}

// --- The soap dish.

TEST_F(LaundryTest, TheSoapDishKeepsSoapOnly) {
    // All three things carry the dish's tag, so the tag cannot be what tells them apart. "soap"
    // and "Lemon Soap" even share a picture; the difference that counts is in their names, where
    // the lower-case one is refused.
    Room(R"(
- {name: Dish, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Apartment\SoapDish}}, MWCApartmentSoapHolder: {}}
- {name: Duck, use: toys/draggable, at: [-4, 2], with: {id: 9853, picture: "emoji:🦆", tags: [{socketTag: {name: Apartment\SoapDish}}]}}
- {name: soap, use: toys/draggable, at: [-2, 2], with: {id: 9854, picture: "emoji:🧼", tags: [{socketTag: {name: Apartment\SoapDish}}]}}
- {name: Lemon Soap, use: toys/draggable, at: [2, 2], with: {id: 9855, picture: "emoji:🧼", tags: [{socketTag: {name: Apartment\SoapDish}}]}}
)");
    auto& dish = Component<MWSocket>("Dish");
    for (const char* refused : {"Duck", "soap"}) {
        // The result of Receive is left unchecked on purpose of the count: what matters is that
        // the dish is empty two frames later, whether or not the thing was taken at first.
        dish.Receive(Thing(refused), false, true);
        Frames(2);
        EXPECT_EQ(dish.Count(), 0) << refused << " falls out again";
    }
    ASSERT_TRUE(dish.Receive(Thing("Lemon Soap"), false, true));
    Frames(2);
    EXPECT_EQ(dish.Count(), 1);
}

// --- The air conditioning: child 2 holds its air flow.

TEST_F(LaundryTest, TheAirConditioningBlowsAtOneTapAndStopsAtTheNext) {
    // The stored isPlaying of true does not start the air, but it is kept as the value the next
    // tap turns round. The three taps therefore go true to false, false to true and true to false,
    // and the air blows after the second alone. Air has to remain the third child, since its place
    // is how it is found.
    Room(R"(
- name: Unit
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCApartmentAirConditioning: {sound: sounds/cabin_air, isPlaying: true}
  children:
    - {name: Picture}
    - {name: Lamp}
    - {name: Air, children: [{name: Flow, MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}]}
)");
    auto& unit = Component<MWCApartmentAirConditioning>("Unit");
    EXPECT_FALSE(unit.Blowing()) << "nothing blows at the start, whatever was stored";
    EXPECT_FALSE(Sounding(unit.sound));
    Tap({0, 0});
    EXPECT_FALSE(unit.isPlaying) << "a stored switch-on makes the first tap a switch-off";
    EXPECT_FALSE(unit.Blowing());
    Tap({0, 0});
    EXPECT_TRUE(unit.isPlaying);
    EXPECT_TRUE(unit.Blowing());
    RunFor(3);
    EXPECT_TRUE(Sounding(unit.sound)) << "the hum loops";
    Tap({0, 0});
    EXPECT_FALSE(unit.Blowing());
    EXPECT_FALSE(Sounding(unit.sound));
}

// --- The cabinet.

TEST_F(LaundryTest, TheCabinetIsDrawnInFrontWhileItsDoorStandsOpen) {
    Room(R"(
- name: Cabinet
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  SortingGroup: {sortingOrder: -5}
  MWClickableObject: {actAsBackground: false}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open]}
  MWCApartmentSortingGroupChanger: {sortingClosed: -5, sortingOpen: 7}
  children: [{name: Shut}, {name: Open, active: false}]
)");
    auto& group = Component<Engine::SortingGroup>("Cabinet");
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_TRUE(Named("Open").ActiveSelf());
    // The orders 7 and -5 are the entry's sortingOpen and sortingClosed. The group starts at -5,
    // so it takes the opening to show a change and the shutting to show the way back. Each wait of
    // 0.3 seconds lets the door's pictures change first.
    EXPECT_EQ(group.SortingOrder(), 7);
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_TRUE(Named("Shut").ActiveSelf());
    EXPECT_EQ(group.SortingOrder(), -5);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
