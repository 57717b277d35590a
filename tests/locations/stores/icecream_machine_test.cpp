// The soft-serve machine: its buttons mix the cream colour, its lever pours three scoops on an empty cone while the
// cone cannot be lifted, and a save mid-pour finishes the cone. The cone box hands out empty cones.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"
#include "locations/stores/candy_store/icecream_machine.hpp"
#include "locations/stores/stores_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using CreamColor = MWCStoresIcecreamMachine::CreamColor;

// The machine's own trigger box is shifted by (2, 1) from its root, so the lever is tapped beside
// the buttons, which stand at y 3. BLUE comes first in icecreamTypes because the save test relies
// on it as the type poured for a colour without one. PURPLE names three different pictures, so a
// scoop poured in the wrong order is noticed. The box's spare cone is set up in state 5, already
// full.
constexpr const char* Machine = R"(
- name: Machine
  at: [0, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], offset: [2, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStoresIcecreamMachine:
    icecreamTypes:
      - {icecreamColor: BLUE, sprites: [art/stores/candy_store_1/scoop_blue, art/stores/candy_store_1/scoop_blue, art/stores/candy_store_1/scoop_blue]}
      - {icecreamColor: PURPLE, sprites: [art/stores/candy_store_1/scoop_purple, art/stores/candy_store_1/scoop_red, art/stores/candy_store_1/scoop_rainbow]}
    coneSocket: ./Holder
    liquidAnim: ./Stream
    machineOn: ./On
    machineOff: ./Off
    blueOn: ./Blue/Lit
    blueOff: ./Blue/Picture
    yellowOn: ./Yellow/Lit
    yellowOff: ./Yellow/Picture
    redOn: ./Red/Lit
    redOff: ./Red/Picture
    liquidSprites: [art/stores/candy_store_1/cream_1, art/stores/candy_store_1/cream_2, art/stores/candy_store_1/cream_3]
    blueClick: ./Blue
    yellowClick: ./Yellow
    redClick: ./Red
    onSound: sounds/pour
  children:
    - {name: On, active: false}
    - {name: Off}
    - {name: Blue, use: toys/tappable, at: [-2, 3], with: {picture: "emoji:⚪", size: [0.8, 0.8]}, children: [{name: Lit, active: false}]}
    - {name: Yellow, use: toys/tappable, at: [-1, 3], with: {picture: "emoji:⚪", size: [0.8, 0.8]}, children: [{name: Lit, active: false}]}
    - {name: Red, use: toys/tappable, at: [0, 3], with: {picture: "emoji:⚪", size: [0.8, 0.8]}, children: [{name: Lit, active: false}]}
    - name: Stream
      at: [0, -0.247]
      SpriteRenderer: {sprite: art/stores/candy_store_1/cream_1}
      Animator: {controller: {name: Cream, defaultState: Default, states: [{name: Default}, {name: Flowing}]}}
    - {name: Holder, use: toys/socket, at: [0, -2], with: {id: 71291, tag: Food\SoftServeCone, size: [1.2, 1.4]}}
- name: Cone box
  use: toys/spawner
  at: [4, -2]
  with: {picture: "emoji:📦", tag: Food\ConeBox}
  MWCStoresConeSpawnerHelper: {}
  children:
    - name: Pool
      children:
        - {name: Spare cone, use: stores/cone, with: {id: 71292, state: 5}}
- {name: Cone, use: stores/cone, at: [-4, -3.3], with: {id: 71293}}
)";

// These points repeat the scene's positions: the lever is the machine's collider offset and the
// others are the buttons' at values. Move one there and it must move here too.
const Vec2 Lever{2, 1}, Blue{-2, 3}, Yellow{-1, 3}, Red{0, 3};

class IcecreamMachineTest : public StoresTest {
protected:
    void SetUp() override {
        Room(Machine);
        Frames(2);
    }
    MWCStoresIcecreamMachine& Icecream() { return Component<MWCStoresIcecreamMachine>("Machine"); }
    Extensions::MWEFoodItem& Cone() { return Component<Extensions::MWEFoodItem>("Cone"); }
    Color StreamTint() { return Named("Stream").Get<Engine::SpriteRenderer>()->GetColor(); }
    // Read from the collider the cone is dragged by: the machine holds a cone by switching that
    // collider off, and the cone stays in view all the while.
    bool ConeLiftable() { return Thing("Cone").Physics()->DraggableCollider()->Enabled(); }
    // An ASSERT in a helper returns from the helper alone. The test body goes on after a refused
    // cone and then fails at its own checks.
    void PutConeIn() {
        ASSERT_TRUE(Component<MWSocket>("Holder").Receive(Thing("Cone")));
        RunFor(0.6f); // the cone's way into the holder
    }
    // Takes an index into the cone's parts, not the number of the scoop. Part 2 is the empty cone
    // of state 2 and the scoops are parts 3, 4 and 5, so the first scoop is Scoop(3).
    Ref<Engine::Sprite> Scoop(int i) {
        return Cone().foodGameObjects[static_cast<std::size_t>(i)]->Get<Engine::SpriteRenderer>()->GetSprite();
    }
};

// One machine serves all the cases, so a button left lit would be mixed into the next case's
// colour.
TEST_F(IcecreamMachineTest, TheButtonsMixTheCreamColourAndTintTheStream) {
    struct Case {
        std::vector<Vec2> taps;
        CreamColor colour;
        int r, g, b;
    };
    // Colours are given from 0 to 255, while the stream's tint runs from 0 to 1; hence the factor
    // 255 and the tolerance of half a step below. In the last case the second tap on Blue puts it
    // out again, which leaves no colour and a black tint.
    const Case cases[] = {
        {{Blue}, CreamColor::BLUE, 25, 171, 255},
        {{Red}, CreamColor::RED, 255, 0, 0},
        {{Yellow}, CreamColor::YELLOW, 255, 241, 25},
        {{Blue, Yellow}, CreamColor::GREEN, 51, 255, 75},
        {{Blue, Red}, CreamColor::PURPLE, 209, 27, 75},
        {{Yellow, Red}, CreamColor::ORANGE, 255, 152, 0},
        {{Blue, Yellow, Red}, CreamColor::RAINBOW, 255, 255, 255},
        {{Blue, Blue}, CreamColor::NONE, 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (const Vec2& at : c.taps)
            Tap(at);
        EXPECT_EQ(Icecream().currentColor, c.colour);
        const Color tint = StreamTint();
        EXPECT_NEAR(tint.r * 255, c.r, 0.5f);
        EXPECT_NEAR(tint.g * 255, c.g, 0.5f);
        EXPECT_NEAR(tint.b * 255, c.b, 0.5f);
        // The stream stays opaque even when no colour is chosen and the tint is black.
        EXPECT_EQ(tint.a, 1);
        // Every toggle put out again for the next case.
        for (const auto& [on, at] :
             {std::pair{&Icecream().blue, Blue}, {&Icecream().yellow, Yellow}, {&Icecream().red, Red}})
            if (*on)
                Tap(at);
    }
    // The loop has left the three buttons out, so this one tap lights Blue: its lit picture must
    // take the place of the plain one, not lie over it.
    Tap(Blue);
    EXPECT_TRUE(Named("Machine/Blue/Lit").ActiveSelf());
    EXPECT_FALSE(Named("Machine/Blue/Picture").ActiveSelf());
}

TEST_F(IcecreamMachineTest, TheLeverPoursThreeScoopsOnAnEmptyConeThatCannotBeLiftedMeanwhile) {
    PutConeIn();
    // Counts the event over the whole pour. It has to come once for the finished cone, not once
    // for a scoop.
    int made = 0;
    Icecream().OnIceCreamMade.Add(nullptr, [&] { ++made; });
    Tap(Blue);
    Tap(Red);
    Tap(Lever);
    EXPECT_TRUE(Icecream().IsOn());
    EXPECT_TRUE(Named("On").ActiveSelf());
    EXPECT_FALSE(ConeLiftable());
    // A second lever tap and a colour tap during the pour change nothing.
    Tap(Lever);
    // Red is lit already, so a tap that got through would put it out and turn PURPLE into BLUE.
    Tap(Red);
    EXPECT_EQ(Icecream().currentColor, CreamColor::PURPLE);
    // The three taps took 10 frames since the pour began.
    RunFor(0.55f);
    EXPECT_EQ(Cone().currentState, 2);
    // The checks on both sides of this wait pin the first scoop to a window of 0.15 s.
    RunFor(0.15f);
    EXPECT_EQ(Cone().currentState, 3);
    RunFor(1.6f);
    EXPECT_EQ(Cone().currentState, 5);
    EXPECT_FALSE(ConeLiftable()) << "the machine settles for 0.3 s";
    RunFor(0.3f);
    EXPECT_FALSE(Icecream().IsOn());
    EXPECT_TRUE(ConeLiftable());
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(Named("Off").ActiveSelf());
    // The stream is drawn in to nothing by its height; it is not hidden as an object.
    EXPECT_EQ(Named("Stream").GetTransform().LocalScale().y, 0);
    // The second type is the purple one. Its picture i belongs on cone part 3 + i, which the loop
    // checks in order.
    const auto& purple = Icecream().icecreamTypes[1].sprites;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Scoop(3 + i), purple[static_cast<std::size_t>(i)]) << i;
    // A full cone is not poured on again.
    Tap(Lever);
    EXPECT_FALSE(Icecream().IsOn());
}

// First a colour without a cone, then a cone without a colour: the second tap on Blue puts the
// button out again. A refused pour must not leave the cone held.
TEST_F(IcecreamMachineTest, TheLeverRefusesNoConeAndNoColour) {
    Tap(Blue);
    Tap(Lever);
    EXPECT_FALSE(Icecream().IsOn()) << "no cone";
    PutConeIn();
    Tap(Blue);
    Tap(Lever);
    EXPECT_FALSE(Icecream().IsOn()) << "no colour";
    EXPECT_TRUE(ConeLiftable());
}

TEST_F(IcecreamMachineTest, ASaveMidPourFinishesTheConeAndLeavesItLiftable) {
    PutConeIn();
    Tap(Yellow);
    Tap(Lever);
    RunFor(1.f); // one scoop on
    // No frame runs between this call and the checks, so the two missing scoops, the release of
    // the cone and the switching off must all happen inside the hook.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(Cone().currentState, 5);
    EXPECT_TRUE(ConeLiftable());
    EXPECT_FALSE(Icecream().IsOn());
    // A colour with no cream type of its own pours the type used last: the first.
    EXPECT_EQ(Scoop(5), Icecream().icecreamTypes[0].sprites[2]);
    // Longer than what was left of the pour, so a routine still alive would have shown itself by
    // now.
    RunFor(3.f);
    EXPECT_EQ(Cone().currentState, 5) << "the cut routine adds nothing later";
}

TEST_F(IcecreamMachineTest, TheConeBoxHandsOutAnEmptyCone) {
    RunFor(0.5f); // past the box's pause
    Ref<MWDraggableObject> spawned;
    ASSERT_TRUE(Component<Core::MWClickSpawner>("Cone box").GenerateNewItem(spawned));
    Frames(2);
    Extensions::MWEFoodItem& cone = *spawned->Get<Extensions::MWEFoodItem>();
    // The cone in the box's pool is set up full, in state 5. State 2 here shows that a cone is
    // emptied on its way out.
    EXPECT_EQ(cone.currentState, 2);
    EXPECT_TRUE(cone.foodGameObjects[2]->ActiveSelf());
    EXPECT_FALSE(cone.foodGameObjects[3]->ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
