// The reception's colour changer and phone charger, and the props room's trampoline that lets its jumpers fall
// when it is picked up.
#include <gtest/gtest.h>

#include "engine/machine/state_machine.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/danceschool/dance_school_fixture.hpp"
#include "locations/danceschool/props_room/trampoline.hpp"
#include "locations/danceschool/reception/colour_changer.hpp"
#include "locations/danceschool/reception/phone_charger.hpp"
#include "locations/shared/trampoline.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The tap box is on Flower while the colour is on its child, so the tests ask Flower whether it
// takes taps and Petals for the colour.
constexpr const char* Flower = R"(
- name: Flower
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCDanceSchoolColorChanger: {coloringDuration: 0.5}
  children: [{name: Petals, SpriteRenderer: {sprite: "emoji:🌸"}}]
)";

// The fade takes its duration in steps of 0.02 s and takes no tap until it ends on the drawn colour.
TEST_F(DanceSchoolTest, TheFlowerFadesToADrawnColourOverItsDurationAndTakesNoTapMeanwhile) {
    // Each colour takes three draws, red, green and blue. They are scripted before the room loads
    // because the first three are used up at its start; later they would come too late to fix the
    // starting colour.
    Engine::ScriptDraws({1, 1, 1, 0, 0.5, 1}); // white at the start, then a green-blue
    Room(Flower);
    RunFor(0.6f);
    auto& petals = Component<Engine::SpriteRenderer>("Petals");
    EXPECT_NEAR(petals.GetColor().r, 1, 0.05f);
    Tap({0, 0});
    EXPECT_FALSE(Tappable("Flower"));
    RunFor(0.18f); // with the tap's own frames, half of its duration
    // Red runs from 1 to 0 in 0.5 s, so a step of 0.02 s moves it by 0.04. The tolerance of 0.1
    // allows for about two steps either way.
    EXPECT_NEAR(petals.GetColor().r, 0.5f, 0.1f) << "half way after half its duration";
    EXPECT_FALSE(Tappable("Flower"));
    // Brings the run to at least 0.53 s, just past the 0.5 s fade.
    RunFor(0.35f);
    // The last colour set is the one of the last step before the end.
    EXPECT_NEAR(petals.GetColor().r, 0, 0.1f);
    // Green falls from 1 to 0.5 while blue stays at 1 throughout, so the three channels together
    // tell the drawn colour from the white before it.
    EXPECT_NEAR(petals.GetColor().g, 0.5f, 0.1f);
    EXPECT_NEAR(petals.GetColor().b, 1, 0.1f);
    EXPECT_TRUE(Tappable("Flower"));
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
}

// Both phones fit the socket by their tag, but just one has a state machine. The event name "True"
// is quoted because plain YAML would read it as a boolean.
constexpr const char* Charger = R"(
- name: Charger
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWIdentifier: {ID: 78960}
  MWSocket: {socketTag: {name: DanceSchool\Charger}, maxAcceptedItems: 2, objectsSplits: 2}
  MWCDanceSchoolIphoneCharger: {}
- name: Phone
  use: toys/draggable
  at: [-3, -3]
  with: {id: 78961, picture: "emoji:📱", tags: [{socketTag: {name: DanceSchool\Charger}}]}
  StateMachine:
    machineName: Charging
    startState: Idle
    states:
      - {name: Idle, transitions: [{event: Open, to: Charging}]}
      - {name: Charging, transitions: [{event: "True", to: Idle}]}
- {name: Toy phone, use: toys/draggable, at: [3, -3], with: {id: 78962, picture: "emoji:☎️", tags: [{socketTag: {name: DanceSchool\Charger}}]}}
)";

TEST_F(DanceSchoolTest, TheChargerTellsAPhoneItWasPutOnAndTakenOff) {
    Room(Charger);
    auto& charger = Component<MWSocket>("Charger");
    auto& machine = Component<Engine::StateMachine>("Phone");
    ASSERT_TRUE(charger.Receive(Thing("Toy phone"))) << "a phone without a machine is simply held";
    RunFor(0.5f);
    // The toy phone stays in the socket, which holds two, so the real one is told even when it is
    // not the first to arrive.
    ASSERT_TRUE(charger.Receive(Thing("Phone")));
    RunFor(0.5f);
    // Open is the one way out of Idle, so being in Charging shows that the charger sent it. In the
    // same way, Idle after the removal shows that "True" was sent.
    EXPECT_EQ(machine.ActiveStateName(), "Charging");
    charger.Remove(Thing("Phone"));
    Frames(2);
    EXPECT_EQ(machine.ActiveStateName(), "Idle");
}

// The dolls start as children of Bed, Anna and Ben directly and Cara beneath an inactive object.
// That difference decides who is dropped.
constexpr const char* Trampoline = R"(
- name: Trampoline
  use: toys/draggable
  at: [0, -3]
  with: {id: 78963, picture: "emoji:🟦", size: [3, 0.6]}
  MWCDanceSchoolTrampoline: {col: ./Bed}
  children:
    - name: Bed
      at: [0, 0.4]
      layer: 9
      EdgeCollider2D: {points: [[-1.5, 0], [1.5, 0]]}
      MWPlacementCollider: {}
      MWCHomeJump: {placement: ".#MWPlacementCollider", limit: 2}
      children:
        - {name: Anna, use: characters/girl, at: [-0.8, 0], MWIdentifier: {ID: 78964}}
        - {name: Ben, use: characters/boy, at: [0.8, 0], MWIdentifier: {ID: 78965}}
        - {name: Asleep, active: false, children: [{name: Cara, use: characters/girl, MWIdentifier: {ID: 78966}}]}
)";

TEST_F(DanceSchoolTest, PickingUpTheTrampolineDropsItsJumpersButNotOneInAnInactivePart) {
    WakePoses();
    Room(Trampoline);
    Engine::EdgeCollider2D& bed = Component<Engine::EdgeCollider2D>("Bed");
    // Pressed and held without moving: the jumpers must already fall at the pick-up, before a drag
    // begins.
    Press({0, -3});
    RunFor(0.4f);
    EXPECT_FALSE(bed.Enabled());
    EXPECT_TRUE(Component<MWCHomeJump>("Bed").Items().empty());
    // The bed outlives the test's steps, so this pointer stays good while the dolls change
    // parents.
    const Engine::Transform* bedPlace = &Named("Bed").GetTransform();
    EXPECT_FALSE(Named("Anna").GetTransform().IsChildOf(bedPlace)) << "dropped where she was";
    EXPECT_FALSE(Named("Ben").GetTransform().IsChildOf(bedPlace));
    EXPECT_TRUE(Named("Cara").GetTransform().IsChildOf(bedPlace)) << "an inactive part keeps its doll";
    // The bed stays closed for the whole carry and opens again at the release, with no frames run
    // here in between.
    DragTo({2, -2});
    EXPECT_FALSE(bed.Enabled());
    Release();
    EXPECT_TRUE(bed.Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
