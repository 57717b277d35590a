// The baking room's cake machine under real touches: the bowl's batter poured in or kept, the arrows going round
// their choices, the bake and the cake it gives, and a bake a save interrupted.
#include <gtest/gtest.h>

#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/recipes/recipe_machine.hpp"
#include "locations/bakery/baking_room/cake_machine.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A bowl of finished batter on the floor and a stone beside it; the machine with its batter socket on the left, its
// two pairs of arrows on the right, the bake button and the lamp, and its output; two bread types, the first with
// two cakes, the second with one, each cake in a spawner that puts it into the output.
constexpr const char* MachineRoom = R"(
- name: Bowl
  use: toys/draggable
  at: [-5, -2.8]
  with: {id: 901, picture: "emoji:🥣", size: [1, 1], tags: [{socketTag: {name: Bakery\Batter}}]}
  MWECrafting: {fillObject: ./Batter, recipes: [{name: cake, ingredients: [{name: flour}]}], lastRecipe: 0, canCraft: false}
  children: [{name: Batter, SpriteRenderer: {sprite: "emoji:🟡", color: "#F0C040"}}]
- name: Stone
  use: toys/draggable
  at: [-3, -2.8]
  with: {id: 902, picture: "emoji:🪨", size: [1, 1], tags: [{socketTag: {name: Bakery\Batter}}, {socketTag: {name: Kitchen\CakeToDecorate}}]}
- name: Machine
  MWCBakeryCakeMachine:
    sock: "./Batter socket#MWSocket"
    psInst: "./Stream#MWEInstantiateParticleSystem"
    puffInst: "./Puff#MWEInstantiateParticleSystem"
    changeBread: "./Type arrows#MWClickableObject"
    changeBreadResults: "./Cake arrows#MWClickableObject"
    prepareFood: "./Bake#MWClickableObject"
    readySwitch: ./Lamp
    breadTypeSR: "./Type#SpriteRenderer"
    breadResultSR: "./Cake#SpriteRenderer"
    leftButtonAnimation: ./Hint left
    rightButtonAnimation: ./Hint right
    processButtonAnimatio: ./Hint bake
    targetSock: {_target: ./Output, _objectId: 903, _typeId: "Game:Mirrowen.Core.MWSocket"}
    breads:
      - breadType: "emoji:🍰"
        breadSpawnerAndSprite:
          - {breadresult: "emoji:🎂", clickSpawner: {_target: /Spawners/Round}}
          - {breadresult: "emoji:🧁", clickSpawner: {_target: /Spawners/Small}}
      - breadType: "emoji:🍞"
        breadSpawnerAndSprite: [{breadresult: "emoji:🥖", clickSpawner: {_target: /Spawners/Long}}]
  children:
    - {name: Batter socket, use: toys/socket, at: [-4, 1], with: {id: 904, tag: Bakery\Batter, size: [2, 2], capacity: 0}}
    - {name: Stream, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}
    - {name: Puff, MWEInstantiateParticleSystem: {sprite: "emoji:☁️", loop: false}}
    - {name: Type arrows, at: [2, 2], layer: 8, BoxCollider2D: {size: [1, 2], isTrigger: true, enabled: false}, MWClickableObject: {actAsBackground: false}}
    - {name: Cake arrows, at: [4.5, 2], layer: 8, BoxCollider2D: {size: [1, 2], isTrigger: true, enabled: false}, MWClickableObject: {actAsBackground: false}}
    - {name: Type, at: [2, -0.5], SpriteRenderer: {enabled: false}}
    - {name: Cake, at: [4.5, -0.5], SpriteRenderer: {enabled: false}}
    - {name: Hint left, at: [2, 3.4], SpriteRenderer: {sprite: "emoji:👆"}}
    - {name: Hint right, at: [4.5, 3.4], SpriteRenderer: {sprite: "emoji:👆"}}
    - {name: Hint bake, at: [0, -1], SpriteRenderer: {sprite: "emoji:👆"}}
    - name: Bake
      at: [0, -2]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      children: [{name: Pressed, active: false}, {name: Idle}]
    - {name: Lamp, at: [0, 3], children: [{name: Ready}, {name: Working, active: false}]}
    - {name: Output, use: toys/socket, at: [-2, 0], with: {id: 903, tag: Kitchen\CakeToDecorate, size: [1.2, 1.2]}}
- name: Spawners
  at: [6, 3]
  children:
    - name: Round
      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: /Machine/Output, generateInPointer: false}
      children: [{name: Pool, children: [{name: Round cake, use: toys/draggable, with: {id: 911, picture: "emoji:🎂", size: [0.8, 0.8], tags: [{socketTag: {name: Kitchen\CakeToDecorate}}]}}]}]
    - name: Small
      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: /Machine/Output, generateInPointer: false}
      children: [{name: Pool, children: [{name: Small cake, use: toys/draggable, with: {id: 912, picture: "emoji:🧁", size: [0.8, 0.8], tags: [{socketTag: {name: Kitchen\CakeToDecorate}}]}}]}]
    - name: Long
      MWClickSpawner: {poolTransform: ./Pool, spawnTarget: /Machine/Output, generateInPointer: false}
      children: [{name: Pool, children: [{name: Long loaf, use: toys/draggable, with: {id: 913, picture: "emoji:🥖", size: [0.8, 0.8], tags: [{socketTag: {name: Kitchen\CakeToDecorate}}]}}]}]
)";

class CakeMachineTest : public LocationTest {
protected:
    void Start(const std::string& extra = {}) {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        Room(std::string(MachineRoom) + extra);
        Frames(3);
    }
    ~CakeMachineTest() override {
        if (pools) {
            Engine::DestroyImmediate(*pools);
            Core::MWPoolManager::Instance = nullptr;
        }
    }
    MWCBakeryCakeMachine& Machine() { return Component<MWCBakeryCakeMachine>("Machine"); }
    Extensions::MWECrafting& Bowl() { return Component<Extensions::MWECrafting>("Bowl"); }
    bool Streaming() { return Component<Extensions::MWEInstantiateParticleSystem>("Stream").isPlaying; }
    // Lifts the bowl from the floor and holds it over the batter socket.
    void HoldBowlOverSocket() {
        Press({-5, -2.8f});
        RunFor(0.3f);
        DragTo({-4, 1});
        BringTo(Thing("Bowl"), {-4, 1});
    }
    void PourBatter() {
        HoldBowlOverSocket();
        RunFor(2.2f);
        Release();
        RunFor(1.5f);
    }
    float Angle(const char* name) { return Named(name).GetTransform().EulerAngles().z; }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(CakeMachineTest, ABowlTakenAwaySoonerKeepsItsBatterAndHeldTwoSecondsEmptiesIntoTheMachine) {
    Start();
    HoldBowlOverSocket();
    EXPECT_NEAR(Thing("Bowl").WorldPosition().x, -3.6f, 0.01f) << "pinned beside the socket";
    RunFor(0.7f);
    EXPECT_FALSE(Streaming()) << "the stream waits a second";
    RunFor(0.6f);
    EXPECT_TRUE(Streaming());
    EXPECT_NEAR(Angle("Bowl"), 30, 1);
    DragTo({-4, -1.5f}); // away, before the two seconds
    EXPECT_FALSE(Streaming());
    RunFor(1.5f);
    EXPECT_NEAR(Angle("Bowl"), 0, 0.5f);
    EXPECT_TRUE(Bowl().GetLastRecipe()) << "the bowl keeps its batter";
    EXPECT_FALSE(Machine().hasAccepted);

    // Held again, the two seconds start over.
    DragTo({-4, 1});
    BringTo(Thing("Bowl"), {-4, 1});
    RunFor(1.6f);
    EXPECT_TRUE(Bowl().GetLastRecipe());
    RunFor(0.6f);
    EXPECT_FALSE(Bowl().GetLastRecipe()) << "emptied and its recipe forgotten";
    EXPECT_FALSE(Named("Batter").ActiveSelf());
    EXPECT_TRUE(Machine().hasAccepted);
    EXPECT_EQ(Component<Extensions::MWEInstantiateParticleSystem>("Stream").ParticleSystem()->startColor,
              Component<Engine::SpriteRenderer>("Batter").GetColor());
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Type").Enabled());
    EXPECT_NEAR(Named("Type").GetTransform().LocalScale().x, 1.1f, 0.15f) << "growing in";
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Named("Type").GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(Machine().HintsPulsing());
    Release();
    RunFor(1.3f);
    EXPECT_NEAR(Angle("Bowl"), 0, 0.5f);
}

TEST_F(CakeMachineTest, OnlyAFinishedBowlPours) {
    Start();
    // A stone is not sensed at all; a bowl with nothing made is not taken.
    Press({-3, -2.8f});
    RunFor(0.3f);
    DragTo({-4, 1});
    RunFor(2.5f);
    Release();
    EXPECT_FALSE(Machine().hasAccepted);
    Bowl().ResetLastRecipe();
    HoldBowlOverSocket();
    RunFor(2.5f);
    EXPECT_FALSE(Machine().Pouring());
    EXPECT_FALSE(Machine().hasAccepted);
    EXPECT_FALSE(Streaming());
}

TEST_F(CakeMachineTest, TheArrowsGoRoundAndEachTypeKeepsItsOwnCake) {
    Start();
    PourBatter();
    auto& machine = Machine();
    struct Step {
        Vec2 at;
        int type, cake0;
    };
    // Upper half forward, lower half back; the cake arrows change only the type shown.
    const Step steps[] = {
        {{4.5f, 2.5f}, 0, 1}, // type 0: the second cake
        {{2, 2.5f}, 1, 1},    // next type
        {{2, 2.5f}, 0, 1},    // next after the last is the first; type 0 kept its cake
        {{2, 1.5f}, 1, 1},    // back before the first is the last
        {{4.5f, 1.5f}, 1, 1}, // type 1 has one cake: it stays
    };
    for (const Step& s : steps) {
        Tap(s.at);
        RunFor(0.5f);
        EXPECT_EQ(machine.currentBreadIndex, s.type) << "after a tap at " << s.at.x << "," << s.at.y;
        EXPECT_EQ(machine.breads[0].currentBreadResultIndex, s.cake0);
    }
    EXPECT_EQ(machine.breads[1].currentBreadResultIndex, 0);
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Cake").GetSprite(),
              machine.breads[1].breadSpawnerAndSprite[0].breadresult);
}

TEST_F(CakeMachineTest, TheBakeButtonBakesTheChosenCakeAfterItsDelayOnceTheMachineHoldsBatter) {
    Start();
    Tap({0, -2});
    EXPECT_FALSE(Machine().isPreparingFood) << "no batter, no bake";
    PourBatter();
    Tap({4.5f, 2.5f}); // the small cake
    RunFor(0.5f);
    // Something already lying in the output falls out first.
    Press({-3, -2.8f});
    RunFor(0.3f);
    DragTo({-2, 0});
    Release();
    RunFor(0.5f);
    ASSERT_EQ(Component<MWSocket>("Output").Count(), 1);

    Tap({0, -2});
    EXPECT_TRUE(Machine().isPreparingFood);
    EXPECT_TRUE(Named("Working").ActiveSelf());
    EXPECT_TRUE(Named("Pressed").ActiveSelf());
    Tap({2, 2.5f}); // the arrows are locked while baking
    Tap({0, -2});   // and a second press changes nothing
    EXPECT_EQ(Machine().currentBreadIndex, 0);
    RunFor(2.5f);
    EXPECT_FALSE(Named("Small cake").ActiveInHierarchy());
    RunFor(0.6f);
    auto& output = Component<MWSocket>("Output");
    ASSERT_EQ(output.Count(), 1);
    EXPECT_EQ(output.FirstChild()->Owner().Name(), "Small cake");
    EXPECT_FALSE(Machine().isPreparingFood);
    EXPECT_FALSE(Machine().hasAccepted);
    EXPECT_TRUE(Named("Ready").ActiveSelf());
    EXPECT_TRUE(Named("Idle").ActiveSelf());
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Type").Enabled()) << "the display is hidden again";
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Puff").isPlaying);
}

TEST_F(CakeMachineTest, ABakeASaveInterruptedComesOutAtStart) {
    pools = new Core::MWPoolManager();
    pools->HandleAwake();
    std::string room = MachineRoom;
    room.replace(room.find("    sock:"), 0,
                 "    isPreparingFood: true\n    hasAccepted: true\n    currentBreadIndex: 1\n");
    Room(room);
    Frames(3);
    ASSERT_EQ(Component<MWSocket>("Output").Count(), 1);
    EXPECT_EQ(Component<MWSocket>("Output").FirstChild()->Owner().Name(), "Long loaf");
    EXPECT_FALSE(Machine().isPreparingFood);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
