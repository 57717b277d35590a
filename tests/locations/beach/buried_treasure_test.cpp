// The buried treasure under real digs with the shovel: three digs uncover the chest and one back buries it shut, the
// piles' pictures move stage by stage, and a dig or a save before the sand has settled settles it at once.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"
#include "locations/beach/beach/buried_treasure.hpp"
#include "locations/beach/beach/sunken_chest.hpp"
#include "locations/beach/beach/treasure_chest.hpp"
#include "sand_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The covering pile on the left over the chest, the heap on the right (off until the first dig), the shovel in its
// place at the far left; the chest holds a gem.
constexpr const char* TreasureRoom = R"(
- name: Shovel place
  at: [-5, -2.5]
  use: toys/socket
  with: {id: 900, tag: Test\Shovel, size: [1.2, 1.2]}
  children:
    - {name: Shovel, use: toys/draggable, with: {id: 901, picture: "emoji:🥄", size: [0.6, 1], tags: [{socketTag: {name: Test\Shovel}}, {socketTag: {name: Test\Sand}}]}}
- name: Treasure
  MWCBuriedTreasure:
    rAnim: {_target: ., _typeId: "Engine:Mirrowen.Engine.StateMachine"}
    rTargetSandPile: {_target: ./Left, _typeId: "Game:Mirrowen.Core.MWSocket"}
    rDestinationSandPile: {_target: ./Right, _typeId: "Game:Mirrowen.Core.MWSocket"}
    rTreasureSocket: {_target: ./Hole, _typeId: "Game:Mirrowen.Core.MWSocket"}
    rShovelDefaultPosition: {_target: "/Shovel place", _typeId: "Game:Mirrowen.Core.MWSocket"}
    rTreasureChest: {_target: ./Hole/Chest, _typeId: "Engine:Mirrowen.Engine.Transform"}
    rTargetSprites: [{_target: ./Left/L0}, {_target: ./Left/L1}, {_target: ./Left/L2}]
    rDestinationSprites: [{_target: ./Right/R0}, {_target: ./Right/R1}, {_target: ./Right/R2}]
  StateMachine:
    machineName: Digging
    startState: Still
    states: [{name: Still}, {name: left_treasure_chest_shovel}, {name: right_treasure_chest_shovel}]
  children:
    - name: Hole
      at: [-1, -2.5]
      use: toys/socket
      with: {id: 902, tag: Test\Treasure, size: [1.6, 1]}
      children:
        - name: Chest
          layer: 8
          Rigidbody2D: {bodyType: Kinematic}
          BoxCollider2D: [{size: [1.2, 0.9]}, {size: [1.2, 0.9], isTrigger: true}]
          MWPhysics: {placementLayers: [9]}
          MWIdentifier: {ID: 903}
          MWDraggableObject: {socketTags: [{socketTag: {name: Test\Treasure}}]}
          MWEObjectAnimation: {objects: [./Sprites/Shut, ./Sprites/Open], frameSpeed: 0.05}
          MWCTreasureChest: {}
          children:
            - name: Sprites
              MWSprites: {}
              children: [{name: Shut, SpriteRenderer: {sprite: "emoji:🧰"}}, {name: Open, active: false, SpriteRenderer: {sprite: "emoji:🧰"}}]
            - name: Inside
              layer: 8
              BoxCollider2D: {size: [1, 0.5], offset: [0, 100], isTrigger: true}
              MWIdentifier: {ID: 904}
              MWSocket: {socketTag: {name: Test\Loot}, maxAcceptedItems: 2}
              children:
                - {name: Gem, use: toys/draggable, with: {id: 905, picture: "emoji:💎", size: [0.4, 0.4], tags: [{socketTag: {name: Test\Loot}}]}}
    - name: Left
      at: [-1, -2.3]
      layer: 8
      BoxCollider2D: {size: [2, 1.4], isTrigger: true}
      MWIdentifier: {ID: 906}
      MWSocket: {socketTag: {name: Test\Sand}, maxAcceptedItems: 0}
      children: [{name: L0}, {name: L1, active: false}, {name: L2, active: false}]
    - name: Right
      at: [3, -2.3]
      layer: 8
      BoxCollider2D: {size: [2, 1.4], isTrigger: true, enabled: false}
      MWIdentifier: {ID: 907}
      MWSocket: {socketTag: {name: Test\Sand}, maxAcceptedItems: 0}
      children: [{name: R0, active: false}, {name: R1, active: false}, {name: R2, active: false}]
)";

class BuriedTreasureTest : public SandTest {
protected:
    BuriedTreasureTest() {
        Room(TreasureRoom);
        Frames(10);
        treasure = &Component<MWCBuriedTreasure>("Treasure");
        EXPECT_TRUE(treasure->Ready());
    }
    // The shovel taken from its place and let go over a pile.
    void Dig(Vec2 pile) {
        Press(Thing("Shovel").WorldPosition());
        DragTo(Thing("Shovel").WorldPosition() + Vec2{0, 1});
        BringTo(Thing("Shovel"), pile);
        Release();
    }
    void DigAndSettle(Vec2 pile) {
        Dig(pile);
        RunFor(2);
    }
    // Which stage each pile shows, as "L1 R0"; "-" for none.
    std::string Piles() {
        std::string s;
        for (const char* pile : {"L", "R"}) {
            std::string shown = "-";
            for (int i = 0; i < 3; ++i)
                if (Named(pile + std::to_string(i)).ActiveSelf())
                    shown = (shown == "-" ? "" : shown + "+") + std::to_string(i);
            s += std::string(s.empty() ? "" : " ") + pile + shown;
        }
        return s;
    }
    bool ChestTouchable() { return Named("Chest").Get<Core::MWPhysics>()->DraggableCollider()->Enabled(); }
    bool On(const char* pile) { return Named(pile).Get<Engine::Collider2D>()->Enabled(); }
    const Vec2 left{-1, -2.3f}, right{3, -2.3f};
    MWCBuriedTreasure* treasure = nullptr;
};

TEST_F(BuriedTreasureTest, ThreeDigsUncoverTheChestAndThreeBackBuryItAsAtTheStart) {
    EXPECT_FALSE(ChestTouchable()) << "buried at the start";
    EXPECT_FALSE(On("Right"));
    struct Step {
        bool left;
        int count;
        const char* piles;
        bool chest, leftOn, rightOn;
    };
    const Step steps[] = {
        {true, 1, "L1 R0", false, true, true},  {true, 2, "L2 R1", false, true, true},
        {true, 2, "L- R2", true, false, true},  {false, 1, "L2 R1", false, true, true},
        {false, 0, "L1 R0", false, true, true}, {false, 0, "L0 R-", false, true, false},
        {true, 1, "L1 R0", false, true, true},
    };
    for (const Step& step : steps) {
        DigAndSettle(step.left ? left : right);
        SCOPED_TRACE(step.piles);
        EXPECT_EQ(treasure->count, step.count);
        EXPECT_EQ(Piles(), step.piles);
        EXPECT_EQ(ChestTouchable(), step.chest);
        EXPECT_EQ(On("Left"), step.leftOn);
        EXPECT_EQ(On("Right"), step.rightOn);
        EXPECT_TRUE(Thing("Shovel").HaveASocketParent()) << "the shovel is back in its place";
    }
}

// The sand moves on its time: the shovel vanishes at once, the covering stage goes after 0.4 s, the heap shows
// after a second, and the shovel is back after 1.85 s.
TEST_F(BuriedTreasureTest, ADigMovesTheSandOnItsTimeAndGivesTheShovelBack) {
    Dig(left);
    EXPECT_TRUE(treasure->ShovelHidden());
    EXPECT_EQ(Piles(), "L0+1 R-");
    EXPECT_TRUE(On("Right")) << "diggable at once";
    RunFor(0.4f);
    EXPECT_EQ(Piles(), "L1 R-");
    RunFor(0.6f);
    EXPECT_EQ(Piles(), "L1 R0");
    EXPECT_TRUE(treasure->ShovelHidden());
    RunFor(0.85f);
    EXPECT_FALSE(treasure->ShovelHidden());
    EXPECT_TRUE(Named("Shovel place").Get<MWSocket>()->Contains(Thing("Shovel")));
}

// A save just after a dig puts the piles as they were going to settle, not as they stood, and the shovel back.
TEST_F(BuriedTreasureTest, ASaveBeforeTheSandSettledSavesItSettled) {
    Dig(left);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_EQ(Piles(), "L1 R0");
    EXPECT_FALSE(treasure->ShovelHidden());
    EXPECT_TRUE(Named("Shovel place").Get<MWSocket>()->Contains(Thing("Shovel")));
    RunFor(2);
    EXPECT_EQ(Piles(), "L1 R0") << "nothing left to change later";
}

// A tap opens the uncovered chest and shows its gem; a dig back shuts it, the gem hidden and out of reach, and the
// inside takes nothing while shut.
TEST_F(BuriedTreasureTest, TheUncoveredChestOpensAndADigBackShutsItWithItsLoot) {
    for (int i = 0; i < 3; ++i)
        DigAndSettle(left);
    auto& chest = Component<MWCTreasureChest>("Chest");
    auto gem = [&] { return Named("Gem").Get<Core::MWPhysics>()->DraggableCollider()->Enabled(); };
    EXPECT_FALSE(gem());
    EXPECT_FLOAT_EQ(Named("Inside").Get<Engine::Collider2D>()->Offset().y, 100);
    Tap(Thing("Chest").WorldPosition());
    RunFor(0.5f);
    EXPECT_TRUE(chest.IsOpen());
    EXPECT_TRUE(gem());
    EXPECT_NEAR(Named("Inside").Get<Engine::Collider2D>()->Offset().y, 0.1139594f, 1e-6);
    DigAndSettle(right);
    EXPECT_FALSE(chest.IsOpen());
    EXPECT_FALSE(gem());
    EXPECT_FLOAT_EQ(Named("Inside").Get<Engine::Collider2D>()->Offset().y, 100);
    EXPECT_FALSE(ChestTouchable());
}

// The sunken chest comes to the front while open and goes back to its own place when shut.
TEST_F(SandTest, TheSunkenChestIsDrawnInFrontWhileOpen) {
    Room(R"(
- name: Chest
  layer: 8
  BoxCollider2D: {size: [1.3, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SortingGroup: {sortingOrder: 6}
  MWEClickObjectAnimation: {objects: [./Shut, ./Open], frameSpeed: 0.05}
  MWCBeachTreasureChestHelper: {}
  children: [{name: Shut}, {name: Open, active: false}]
)");
    auto order = [&] { return Named("Chest").Get<Engine::SortingGroup>()->SortingOrder(); };
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_TRUE(Named("Open").ActiveSelf());
    EXPECT_EQ(order(), 14);
    Tap({0, 0});
    RunFor(0.3f);
    EXPECT_TRUE(Named("Shut").ActiveSelf());
    EXPECT_EQ(order(), 6);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
