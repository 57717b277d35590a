// The kitchen's machines under real taps and frames: the oven that cooks what it holds once its door is shut, and
// the blender that turns the foods in its cup into a drink of their mixed colour.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/food/food.hpp"
#include "extensions/liquids/cup.hpp"
#include "house_fixture.hpp"
#include "locations/house/kitchen/oven_button.hpp"
#include "locations/shared/smoothie_machine.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;
using Extensions::MWEFoodItem;

// Builds an oven or a blender from YAML text, works it by taps and direct socket drops, and checks
// its state after measured stretches of time. Each fixture has a Build that a test calls first,
// because the scene varies from test to test and the pointers to the machine are filled there; the
// saved-oven test loads its own room instead. The oven tests follow the door: shutting it on
// contents starts the cooking and opening it cancels. The blender tests follow a string of events
// that grows as mixing starts and ends.
class Oven : public HouseTest {
protected:
    // An oven with a lamp, its door at (0, 0) and its inside holding `inside` (YAML of the socket's children).
    void Build(const std::string& inside, const std::string& mould = "") {
        // Both arguments are pasted into the YAML as they are. The items of inside need eight
        // spaces of indentation to become children of Inside, and mould must end with a comma
        // because rOvenLights follows it in the same map.
        Room(R"(
- name: Oven
  MWCHomeOvenButton: {rOvenDoor: ./Door, ovenSocket: ./Inside, )" +
             mould + R"(
                      rOvenLights: [{Light: ./Lamp, EnableWhenOn: true}, {Light: ./Dark, EnableWhenOn: false}]}
  children:
    - {name: Lamp, active: false}
    - {name: Dark}
    - name: Door
      layer: 8
      BoxCollider2D: {size: [2, 1.5], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
      children:
        - {name: Shut}
        - {name: Open, active: false}
    - name: Inside
      at: [0, 2.5]
      layer: 8
      BoxCollider2D: {size: [2, 1], isTrigger: true}
      MWSocket: {socketTag: {name: Kitchen\Oven}, maxAcceptedItems: 3}
      children:
)" + inside);
        oven = Find("Oven").Get<MWCHomeOvenButton>().Get();
    }
    bool Cooked(const char* path) { return Find(path).Get<MWEFoodItem>()->isCooked; }
    // Null until Build has run.
    MWCHomeOvenButton* oven = nullptr;
};

constexpr const char* TwoFoods = R"(
        - {use: food/food, with: {name: Bread, picture: art/food/bread_0, cook: CookWithColor}}
        - {use: food/food, at: [0.6, 0], with: {name: Cookie, cook: CookWithColor}}
)";

TEST_F(Oven, ShuttingTheDoorCooksEverythingInsideAfterFourSeconds) {
    Build(TwoFoods);
    Tap({0, 0}); // open
    RunFor(0.3f);
    EXPECT_FALSE(oven->isOn);
    Tap({0, 0}); // shut
    RunFor(0.3f);
    ASSERT_TRUE(oven->isOn);
    EXPECT_TRUE(Find("Oven/Lamp").ActiveSelf());
    EXPECT_FALSE(Find("Oven/Dark").ActiveSelf());
    // With the 0.3 s before it this makes 3.5 s since the door was tapped shut, just under the
    // four seconds; the next second brings it to 4.5 and past them.
    RunFor(3.2f);
    EXPECT_FALSE(Cooked("Oven/Inside/Bread"));
    RunFor(1.f);
    EXPECT_TRUE(Cooked("Oven/Inside/Bread"));
    EXPECT_TRUE(Cooked("Oven/Inside/Cookie"));
    EXPECT_FALSE(oven->isOn);
    EXPECT_FALSE(Find("Oven/Lamp").ActiveSelf());
    EXPECT_TRUE(Find("Oven/Dark").ActiveSelf());
}

TEST_F(Oven, OpeningTheDoorEarlyCancelsTheCooking) {
    Build(TwoFoods);
    Tap({0, 0});
    RunFor(0.3f);
    Tap({0, 0});
    RunFor(2.f);
    ASSERT_TRUE(oven->isOn);
    Tap({0, 0});
    // The door was tapped shut about 6 s ago by the end of this, so a countdown that had survived
    // the opening would have cooked the food by then.
    RunFor(4.f);
    EXPECT_FALSE(oven->isOn);
    EXPECT_FALSE(Cooked("Oven/Inside/Bread"));
    EXPECT_FALSE(Cooked("Oven/Inside/Cookie"));
}

// The empty list keeps the YAML valid while giving the socket no children. The door is opened and
// shut just as in the cooking test, so the missing contents alone keep the oven off.
TEST_F(Oven, AnEmptyOvenStaysOff) {
    Build("        []\n");
    Tap({0, 0});
    RunFor(0.3f);
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_FALSE(oven->isOn);
    EXPECT_TRUE(Find("Oven/Dark").ActiveSelf());
}

// The mould must hear OnTrigger first and isTrue second: Raw has no transition for isTrue, so the
// wrong order or a single event would not end in Baked. It is the oven's sole content, which is
// enough to start the baking.
TEST_F(Oven, TheCookieMouldHearsThatItsBakingIsDone) {
    Build(R"(
        - name: Mould
          use: toys/draggable
          with: {id: 77, picture: "emoji:🍪", tags: []}
          StateMachine:
            machineName: Bake
            startState: Raw
            states:
              - {name: Raw, transitions: [{event: OnTrigger, to: Heard}]}
              - {name: Heard, transitions: [{event: isTrue, to: Baked}]}
              - {name: Baked}
)",
          "cookieMold: ./Inside/Mould,");
    Tap({0, 0});
    RunFor(0.3f);
    Tap({0, 0});
    RunFor(4.5f);
    EXPECT_EQ(Find("Oven/Inside/Mould").Get<Engine::StateMachine>()->ActiveStateName(), "Baked");
}

// The oven has no door or lights here, so isOn alone sets off the cooking. At 0.2 s the bread is
// already done, which shows that the four seconds are not counted afresh.
TEST_F(Oven, ARoomSavedWithTheOvenOnCooksAtOnceOnReturn) {
    Room(R"(
- name: Oven
  MWCHomeOvenButton: {ovenSocket: ./Inside, isOn: true}
  children:
    - name: Inside
      layer: 8
      BoxCollider2D: {size: [2, 1], isTrigger: true}
      MWSocket: {socketTag: {name: Kitchen\Oven}}
      children:
        - {use: food/food, with: {name: Bread, picture: art/food/bread_0, cook: CookWithColor}}
)");
    RunFor(0.2f);
    EXPECT_TRUE(Cooked("Oven/Inside/Bread"));
    EXPECT_FALSE(Find("Oven").Get<MWCHomeOvenButton>()->isOn);
}

class Blender : public HouseTest {
protected:
    // A blender at (4, 0) with a cup and two fruits beside it; a mix lasts its sound's length.
    void Build(bool autoStart = true) {
        Room(R"(
- name: Blender
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1.5, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCSmoothieMachine: {mixerSocket: ./Mixer, foodSocket: ./Mixer/Jug, onSound: sounds/whirr, autoStart: )" +
             std::string(autoStart ? "true" : "false") + R"(, rRuningAnimation: ./Running}
  children:
    - name: Running
      MWEObjectAnimation: {objects: [./A, ./B], loop: true}
      children: [{name: A, SpriteRenderer: {sprite: "emoji:🌀"}}, {name: B, active: false, SpriteRenderer: {sprite: "emoji:🌀"}}]
    # The cup stands under the jug; what the jug holds is below the cup's place.
    - name: Mixer
      at: [0, 1.5]
      layer: 8
      BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
      MWSocket: {socketTag: {name: Kitchen\BlenderCup}}
      children:
        - name: Jug
          at: [0, 2]
          layer: 8
          BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
          MWSocket: {socketTag: {name: Kitchen\Blender}, maxAcceptedItems: 2}
- {use: food/food, at: [-4, -3.4], with: {name: Red, crumbs: "#FF0000"}, MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\Blender}}]}}
- {use: food/food, at: [-2, -3.4], with: {name: Yellow, crumbs: "#FFFF00"}, MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\Blender}}]}}
- name: Cup
  use: food/cup
  at: [0, -3.4]
  with: {level: 0}
  MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\BlenderCup}}]}
)");
        machine = Find("Blender").Get<MWCSmoothieMachine>().Get();
        cup = Find("Cup").Get<Extensions::MWECup>();
        jug = Find("Blender/Mixer/Jug").Get<Core::MWSocket>();
        // Both listeners append to one string, so a single comparison checks the order and the
        // number of the events: a second start would read "start start ".
        machine->OnStartMixing.Add(machine, [this] { events += "start "; });
        machine->OnEndMixing.Add(machine, [this] { events += "end "; });
    }
    // Puts the cup under the blender and both foods into its jug, as a finger would leave them.
    void Fill() {
        // The cup goes in before the foods, so that with autoStart it is already in place when
        // they arrive. A frame after each drop lets the sockets settle it.
        Find("Blender/Mixer").Get<Core::MWSocket>()->Receive(*cup->Get<Core::MWDraggableObject>(), false, true);
        Frames(1);
        jug->Receive(*Find("Red").Get<Core::MWDraggableObject>(), false, true);
        Frames(1);
        jug->Receive(*Find("Yellow").Get<Core::MWDraggableObject>(), false, true);
        Frames(1);
    }
    MWCSmoothieMachine* machine = nullptr;
    Ref<Extensions::MWECup> cup;
    Ref<Core::MWSocket> jug;
    std::string events;
};

TEST_F(Blender, TwoFruitsMakeADrinkOfTheirMixedColour) {
    Build(false);
    // Taken before the mix, which may destroy the fruit; the Ref can still be tested for null
    // afterwards.
    Ref<MWEFoodItem> red = Find("Red").Get<MWEFoodItem>();
    Fill();
    RunFor(0.5f);
    EXPECT_EQ(events, "") << "without autoStart only a tap mixes";
    ASSERT_EQ(Find("Blender/Mixer").Get<Core::MWSocket>()->Count(), 1);
    ASSERT_EQ(jug->Count(), 2);
    Tap({4, 0});
    EXPECT_EQ(events, "start ");
    EXPECT_TRUE(machine->IsMixing());
    // The machine and the cup both lose their touch while the mix runs, so a finger can neither
    // start a second one nor pull the cup away.
    EXPECT_FALSE(Find("Blender").Get<Engine::Collider2D>()->Enabled());
    EXPECT_FALSE(cup->Get<Core::MWDraggableObject>()->Physics()->DraggableCollider()->Enabled());
    EXPECT_TRUE(Find("Blender/Running").ActiveSelf());
    // A save in the middle of a mix never stores the machine or the cup untouchable.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(Find("Blender").Get<Engine::Collider2D>()->Enabled());
    RunFor(4.f);
    EXPECT_EQ(events, "start end ");
    EXPECT_FALSE(Find("Blender/Running").ActiveSelf());
    EXPECT_TRUE(cup->IsFilled());
    // Red (1, 0, 0) and Yellow (1, 1, 0) average to (1, 0.5, 0), which the three channels are
    // compared with.
    EXPECT_NEAR(cup->color.r, 1, 0.02);
    EXPECT_NEAR(cup->color.g, 0.5, 0.02);
    EXPECT_NEAR(cup->color.b, 0, 0.02);
    EXPECT_TRUE(!red || !red->Owner().ActiveInHierarchy()) << "the fruit went into the drink";
}

// Two foods arrive but one start is expected, so the second must not begin another mix.
TEST_F(Blender, FoodArrivingInTheCupStartsTheMixWithAutoStart) {
    Build();
    Fill();
    EXPECT_EQ(events, "start ");
    RunFor(4.f);
    EXPECT_EQ(events, "start end ");
}

// The cup is in place but the jug holds no food, so the tap must raise neither event.
TEST_F(Blender, AnEmptyCupIsNotMixed) {
    Build(false);
    Find("Blender/Mixer").Get<Core::MWSocket>()->Receive(*cup->Get<Core::MWDraggableObject>(), false, true);
    Frames(1);
    Tap({4, 0});
    RunFor(0.5f);
    EXPECT_EQ(events, "");
}

} // namespace
} // namespace Mirrowen::Locations::Testing
