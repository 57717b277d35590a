// The yard's smaller toys: the windmill, the rooster, the goat and its wool, the laying hen, the chopping block, the
// sprinkler and the seed bed.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"
#include "extensions/garden/seed_bag.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "locations/farm/touch_area.hpp"
#include "locations/farm/yard/chopping_block.hpp"
#include "locations/farm/yard/goat.hpp"
#include "locations/farm/yard/hen.hpp"
#include "locations/farm/yard/rooster.hpp"
#include "locations/farm/yard/seed_bed.hpp"
#include "locations/farm/yard/sprinkler.hpp"
#include "locations/farm/yard/windmill.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A base for tests that describe a few yard objects as text, let the room build them, then act on
// them with taps, drags and passing time. Objects are looked up by the names given in the text, so
// a name used for a lookup has to be kept in step with the scene.
class YardToysTest : public PooledLocationTest {
protected:
    // The things become children of Yard, so their list items must be indented by two spaces to
    // line up with the children key. It also puts Yard at the head of full paths such as
    // "Yard/Goat/Sprites/Picture".
    std::string Scene(const std::string& things) { return "- name: Yard\n  children:\n" + things; }
};

TEST_F(YardToysTest, TheWindmillTurnsATurnASecondWhileOnAndOneSavedTurningStartsQuietly) {
    // The mill has no position of its own, so it stands at the origin, and a tap at {0, 0} lands
    // in the middle of its circle.
    Room(Scene(R"(
  - name: Mill
    layer: 8
    CircleCollider2D: {radius: 1, isTrigger: true}
    MWClickableObject: {actAsBackground: false}
    MWCFarmHouseWindMill: {isOn: true, loopSound: sounds/wind_loop}
)"));
    MWCFarmHouseWindMill& mill = Component<MWCFarmHouseWindMill>("Mill");
    EXPECT_TRUE(mill.IsTurning());
    EXPECT_FALSE(mill.IsSounding()) << "a mill saved on turns without its sound";
    RunFor(0.5f);
    // At 360 degrees a second the tolerance of 10 degrees is worth about 0.03 s, so a frame more
    // or less does not fail the check.
    EXPECT_NEAR(mill.LocalRotation(), 179.5f, 10) << "half a turn in half a second";
    Tap({0, 0});
    EXPECT_FALSE(mill.isOn);
    // The angle is read after the tap, so whatever the mill turned while the tap was handled is
    // already in it. From here on even a tiny change would fail the exact comparison.
    const float stopped = mill.LocalRotation();
    RunFor(0.5f);
    EXPECT_EQ(mill.LocalRotation(), stopped) << "still where it stopped";
    Tap({0, 0});
    EXPECT_TRUE(mill.IsSounding());
    EXPECT_TRUE(mill.IsTurning());
}

TEST_F(YardToysTest, TheRoosterCrowsTwiceThroughHisPicturesDeafUntilDone) {
    Room(Scene(R"(
  - name: Rooster
    layer: 8
    BoxCollider2D: {size: [1, 1], isTrigger: true}
    MWClickableObject: {actAsBackground: false}
    MWCFarmHouseRooster: {states: [art/farm/yard/rooster_0, art/farm/yard/rooster_1, art/farm/yard/rooster_0, art/farm/yard/rooster_1], roosterSR: ./Picture}
    children: [{name: Picture, SpriteRenderer: {sprite: art/farm/yard/rooster_0}}]
)"));
    MWCFarmHouseRooster& rooster = Component<MWCFarmHouseRooster>("Rooster");
    Tap({0, 0});
    EXPECT_TRUE(rooster.IsCrowing());
    EXPECT_FALSE(Named("Rooster").Get<Engine::BoxCollider2D>()->Enabled()) << "a tap meanwhile does nothing";
    // Each picture stands for 0.2 s: 4 pictures x 2 rounds x 0.2 s = 1.6 s. The check at 1.45 s
    // falls before the end, and the one 0.3 s later, at 1.75 s, falls after it.
    RunFor(1.45f);
    EXPECT_TRUE(rooster.IsCrowing()) << "four pictures twice take 1.6 s";
    RunFor(0.3f);
    EXPECT_FALSE(rooster.IsCrowing());
    EXPECT_TRUE(Named("Rooster").Get<Engine::BoxCollider2D>()->Enabled());
    // The crow ends on rooster_1 but the first picture is rooster_0, so this shows that he is put
    // back to rest and does not just stop at the last picture.
    EXPECT_EQ(Named("Picture").Get<Engine::SpriteRenderer>()->GetSprite(), rooster.states.front());
}

TEST_F(YardToysTest, EachTuftTakenThinsTheGoatsCoatAndEachGivenBackThickensIt) {
    // The last two stages share a picture, so going from index 3 to 2 changes the number but not
    // the look. The pool holds four tufts for three steps down, which leaves one tuft to try the
    // lower limit.
    Room(Scene(R"(
  - name: Goat
    use: toys/draggable
    at: [0, -3]
    with: {id: 1, picture: art/farm/yard/goat_2, size: [1.6, 1.2]}
    MWCFarmHouseGoat: {stages: [art/farm/yard/goat_0, art/farm/yard/goat_1, art/farm/yard/goat_2, art/farm/yard/goat_2], index: 3}
    children:
      - name: Coat
        layer: 8
        MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
        children:
          - name: Pool
            children:
              - {name: Wool 1, use: toys/draggable, with: {id: 2, picture: "emoji:☁️", size: [0.5, 0.5]}}
              - {name: Wool 2, use: toys/draggable, with: {id: 3, picture: "emoji:☁️", size: [0.5, 0.5]}}
              - {name: Wool 3, use: toys/draggable, with: {id: 4, picture: "emoji:☁️", size: [0.5, 0.5]}}
              - {name: Wool 4, use: toys/draggable, with: {id: 5, picture: "emoji:☁️", size: [0.5, 0.5]}}
)"));
    MWCFarmHouseGoat& goat = Component<MWCFarmHouseGoat>("Goat");
    Core::MWClickSpawner& coat = Component<Core::MWClickSpawner>("Coat");
    // The index goes 3, 2, 1, 0 and then stays at 0 for the fourth tuft, which empties the pool.
    for (int i = 0; i < 4; ++i)
        coat.GenerateNewItem();
    Frames(2);
    EXPECT_EQ(goat.index, 0) << "three tufts bring it to the barest coat; a fourth leaves it there";
    EXPECT_EQ(Named("Yard/Goat/Sprites/Picture").Get<Engine::SpriteRenderer>()->GetSprite(), goat.stages[0]);
    EXPECT_FALSE(Thing("Wool 1").GetTransform().Parent() == &Named("Coat").GetTransform()) << "the tuft falls free";
    Thing("Wool 1").DestroyMe();
    Frames(2);
    // Three tufts are still out, yet the index is 1 and not 3 - 3 = 0. The goat steps up from
    // where the limit held it; it does not work the index out from the number of missing tufts.
    EXPECT_EQ(goat.index, 1);
    EXPECT_EQ(Named("Yard/Goat/Sprites/Picture").Get<Engine::SpriteRenderer>()->GetSprite(), goat.stages[1]);
}

TEST_F(YardToysTest, TheHenLaysOnTheThirdPortionEatenAndAPortionTakenAwayDoesNotCount) {
    // The sack's pool holds a single corn, so the same object serves as every portion and the
    // reference taken below stays good throughout. It has to be back in the pool before the sack
    // can hand it out again.
    Room(Scene(R"(
  - name: Hen
    at: [0, 0]
    MWCFarmHouseHen: {}
    children:
      - name: Beak
        layer: 8
        BoxCollider2D: {size: [1, 1], isTrigger: true}
        MWHovering: {hoverTag: {name: Animals\AnimalMouth}}
      - name: Nest
        at: [0, -2]
        MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
        children:
          - name: Pool
            children: [{name: Egg, use: toys/draggable, with: {id: 6, picture: "emoji:🥚", size: [0.5, 0.5]}}]
  - name: Sack
    at: [4, -2.5]
    MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
    children:
      - name: Pool
        children: [{name: Corn, use: food/food, with: {picture: "emoji:🌽", bites: ["emoji:🌽", "emoji:🌽"]}, MWIdentifier: {ID: 7}, MWEFoodItem: {destroyAfterLastState: true}}]
)"));
    MWCFarmHouseHen& hen = Component<MWCFarmHouseHen>("Hen");
    Extensions::MWEFoodItem& corn = Component<Extensions::MWEFoodItem>("Corn");
    // A portion taken away before its last bite does not count.
    Component<Core::MWClickSpawner>("Sack").GenerateNewItem();
    Frames(2);
    Press(corn.WorldPosition());
    // This point is inside the beak's box, which reaches 0.5 to each side of the hen's middle. The
    // finger stays down, so the corn is held there and not dropped.
    BringTo(corn, {0, -0.2f});
    RunFor(0.6f);
    BringTo(corn, {4, -1});
    Release();
    // The wait is as long as the one that lets a whole portion be eaten below, so a meal that went
    // on away from the beak would show up in the count.
    RunFor(3);
    EXPECT_EQ(hen.count, 0);
    Thing("Corn").DestroyMe();
    Frames(2);
    // A portion held at the beak is eaten; its last bite counts.
    for (int portion = 1; portion <= 3; ++portion) {
        Component<Core::MWClickSpawner>("Sack").GenerateNewItem();
        Frames(2);
        Press(corn.WorldPosition());
        BringTo(corn, {0, -0.2f});
        RunFor(3);
        Release();
        RunFor(1);
        // The third portion lays the egg and sets the count back to 0, so only the first two can
        // be compared with their number. The zero after the loop would also fit a hen that had
        // eaten nothing, which is why the egg is checked with it.
        if (portion < 3) {
            EXPECT_EQ(hen.count, portion);
        }
    }
    EXPECT_EQ(hen.count, 0);
    EXPECT_TRUE(Named("Egg").ActiveInHierarchy()) << "an egg on the third portion";
}

TEST_F(YardToysTest, TheSprinklerGrowsTheHolesWithinThreeUnitsAndItsListIsFoundAfreshAtEachStart) {
    // The sprinkler and both holes share the same height, so the distances are simply 2.9 and
    // 3.05, one on each side of the limit of 3. The basket paths climb two levels, from the hole
    // through Beds to Yard.
    LoadRoom(Scene(R"(
  - name: Beds
    children:
      - {name: Near, use: garden/seed_hole, at: [2.9, -3.3], with: {id: 10, flowers: ../../Flower basket, vegetables: ../../Vegetable basket}}
      - {name: Far, use: garden/seed_hole, at: [-3.05, -3.3], with: {id: 11, flowers: ../../Flower basket, vegetables: ../../Vegetable basket}}
  - {name: Flower basket, use: garden/flower_pickings, at: [0, -9], with: {a: 20, b: 21, c: 22, d: 23, e: 24, f: 25}}
  - {name: Vegetable basket, use: garden/vegetable_pickings, at: [0, -9], with: {a: 30, b: 31, c: 32, d: 33, e: 34, f: 35}}
  - {name: Seeds, use: garden/vegetable_seed_bag, at: [5, 2], with: {id: 40}}
  - name: Sprinkler
    at: [0, -3.3]
    layer: 8
    BoxCollider2D: {size: [1, 1], isTrigger: true}
    MWClickableObject: {actAsBackground: false}
    MWCFarmHouseWaterSpray: {seedAreas: ../Beds, loopSound: sounds/watering}
)"));
    // A list saved by an earlier start, which used to be added to at every start.
    MWCFarmHouseWaterSpray& sprinkler = Component<MWCFarmHouseWaterSpray>("Sprinkler");
    // The list is filled before the frames below run the start. Adding the two holes to these two
    // entries would give four, whereas a fresh search gives two.
    sprinkler.seedAreaSockets = {Ref<MWSocket>(&Component<MWSocket>("Near")),
                                 Ref<MWSocket>(&Component<MWSocket>("Far"))};
    Frames(3);
    // Far is listed as well, although it is out of reach: the distance matters when the water
    // falls, not when the list is made.
    EXPECT_EQ(sprinkler.seedAreaSockets.size(), 2u);
    for (const char* hole : {"Near", "Far"}) {
        Component<Extensions::MWESeedHole>(hole).ShowSeedHole();
        // Planting has to succeed in both holes. In an empty hole the zero growth expected of Far
        // further down would prove nothing about distance.
        ASSERT_TRUE(Component<Extensions::MWESeedHole>(hole).PlantSeed(*Thing("Seeds").Get<Extensions::MWESeedBag>()));
    }
    Tap({0, -3.3f});
    EXPECT_TRUE(sprinkler.isOn);
    RunFor(1);
    // One second holds 1 / 0.05 = 20 steps, and each adds 1 to the value. The margin of 2 allows
    // for steps that fall at the edges of the second.
    EXPECT_NEAR(Component<Extensions::MWESeedHole>("Near")._currentGrowValue, 20, 2) << "a step every 0.05 s";
    EXPECT_EQ(Component<Extensions::MWESeedHole>("Far")._currentGrowValue, 0) << "3.05 units away";
    Tap({0, -3.3f});
    EXPECT_FALSE(sprinkler.isOn) << "a tap while it sprays stops it";
    // This third tap starts a new spray, so the 7.6 s below are counted from here and pass its 7.5
    // s by a little.
    Tap({0, -3.3f});
    RunFor(7.6f);
    EXPECT_FALSE(sprinkler.isOn) << "a spray lasts 7.5 s";
}

TEST_F(YardToysTest, ATapDigsTheBedAnotherFillsItInButNotOverALivingPlant) {
    // The socket is saved with room for 0 items, which is the state of a bed that has not been
    // dug. The same object carries the click area, the socket and the seed area.
    Room(Scene(R"(
  - name: Bed
    layer: 8
    BoxCollider2D: {size: [1.8, 0.8], isTrigger: true}
    MWClickableObject: {actAsBackground: false}
    MWSocket: {socketTag: {name: Farm\SeedBed}, maxAcceptedItems: 0}
    MWCFarmHouseSeedArea: {clickable: ., digHoleSound: sounds/dig}
    children:
      - {name: Soil, SpriteRenderer: {sprite: art/farm/yard/bed_soil}}
)"));
    MWCFarmHouseSeedArea& bed = Component<MWCFarmHouseSeedArea>("Bed");
    Tap({0, 0});
    EXPECT_TRUE(bed.isPlowed);
    // Digging changes three things together: the flag, the room in the socket and the soil
    // picture. The second tap has to put back each of them, or the bed would look filled in and
    // still take plants.
    EXPECT_EQ(Component<MWSocket>("Bed").maxAcceptedItems, MWCFarmHouseSeedArea::DugCapacity);
    EXPECT_FALSE(Named("Soil").Get<Engine::SpriteRenderer>()->Enabled());
    Tap({0, 0});
    EXPECT_FALSE(bed.isPlowed);
    EXPECT_EQ(Component<MWSocket>("Bed").maxAcceptedItems, 0);
    EXPECT_TRUE(Named("Soil").Get<Engine::SpriteRenderer>()->Enabled());
}

// A block with its log, axe and stick, built anew for each test. The block stands at {0, -3}, so
// its top socket is at {0, -3 + 0.3} = {0, -2.7} and the axe place at {0, -3 + 1.8} = {0, -1.2}.
// The helpers below aim at these points, so moving the block or its sockets means changing them
// too.
struct ChopTest : YardToysTest {
    void SetUp() override {
        std::string pieces;
        // The three spawners stand at x = -1, 0 and 1 above the block. Their text is indented as
        // children of Block, so it must go in after Swing and before Pile, or the ./Piece paths
        // would not find them.
        for (int i = 1; i <= 3; ++i)
            pieces += "      - name: Piece " + std::to_string(i) + R"(
        at: [)" + std::to_string(i - 2) +
                      R"(, 1]
        MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
        children: [{name: Pool, children: [{name: Split )" +
                      std::to_string(i) + ", use: toys/draggable, with: {id: " + std::to_string(50 + i) +
                      R"(, picture: "emoji:🪵", size: [0.5, 0.5]}}]}]
)";
        Room(Scene(R"(
  - name: Block
    at: [0, -3]
    MWCLogAndAxeSocket: {axeSocket: ./Swing, logorAxeSocket: ./Top, logSpawner1: ./Piece 1, logSpawner2: ./Piece 2, logSpawner3: ./Piece 3, resetPosForAxe: 10, axePosInLogSock: [0.2, 0.5], axePosInAxeSock: [0.3, 0.3], chopSound: sounds/axe_chop}
    children:
      - name: Top
        at: [0, 0.3]
        layer: 8
        BoxCollider2D: {size: [1.5, 0.8], isTrigger: true}
        MWSocket: {socketTag: {name: Farm\Block}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
      - name: Swing
        at: [0, 1.8]
        layer: 8
        BoxCollider2D: {size: [1.5, 1.2], isTrigger: true}
        MWSocket: {socketTag: {name: Farm\Swing}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
)" + pieces + R"(
  - name: Pile
    at: [-5, -3]
    MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
    children: [{name: Pool, children: [{name: Log_big, use: toys/draggable, with: {id: 60, picture: "emoji:🪵", size: [1, 0.7], tags: [{socketTag: {name: Farm\Block}}]}}]}]
  - {name: Axe_1, use: toys/draggable, at: [4, -3], with: {id: 61, picture: "emoji:🪓", size: [0.8, 0.8], tags: [{socketTag: {name: Farm\Block}}, {socketTag: {name: Farm\Swing}}]}}
  - {name: Stick, use: toys/draggable, at: [5.5, -3], with: {id: 62, picture: "emoji:🥢", size: [0.8, 0.8], tags: [{socketTag: {name: Farm\Block}}]}}
)"));
        // The log begins inside the pile's pool and must be handed out before a test can carry it.
        // The axe and the stick lie in the room from the start.
        Component<Core::MWClickSpawner>("Pile").GenerateNewItem();
        Frames(2);
    }
    MWCLogAndAxeSocket& Block() { return Component<MWCLogAndAxeSocket>("Block"); }
    bool SwingOpen() { return Named("Swing").Get<Engine::BoxCollider2D>()->Enabled(); }
    void LayTheLog() { Carry(Thing("Log_big").WorldPosition(), {0, -2.7f}); }
    // The axe is brought but not let go, so a test that calls this has to end with Release().
    void BringTheAxe() {
        Press(Thing("Axe_1").WorldPosition());
        BringTo(Thing("Axe_1"), {0, -1.2f});
    }
};

TEST_F(ChopTest, OnlyAxesAndBigLogsGoOnTheBlockAndTheAxePlaceOpensForALog) {
    EXPECT_FALSE(SwingOpen());
    // The stick carries the same Block tag as the log, so its refusal is the block's own choice
    // and not a tag that fails to match.
    Carry(Thing("Stick").WorldPosition(), {0, -2.7f});
    EXPECT_EQ(Component<MWSocket>("Top").Count(), 0) << "a stick is not sensed";
    LayTheLog();
    ASSERT_EQ(Component<MWSocket>("Top").Count(), 1);
    // The axe place opens and closes through its collider, which was off while the block was
    // empty.
    EXPECT_TRUE(SwingOpen());
}

TEST_F(ChopTest, OneSwingSplitsTheLogIntoThreePieces) {
    LayTheLog();
    BringTheAxe();
    ASSERT_TRUE(Block().IsChopping());
    EXPECT_FALSE(TouchArea(Thing("Log_big"))->Enabled()) << "the log stays put during the swing";
    RunFor(2);
    EXPECT_FALSE(Block().IsChopping());
    EXPECT_FALSE(Thing("Log_big").Owner().ActiveInHierarchy()) << "the big log is gone";
    for (const char* piece : {"Split 1", "Split 2", "Split 3"})
        EXPECT_TRUE(Named(piece).ActiveInHierarchy()) << piece;
    Release();
}

TEST_F(ChopTest, TakingTheAxeAwayDuringTheSwingLeavesTheLogWhole) {
    LayTheLog();
    Carry(Thing("Axe_1").WorldPosition(), {0, -1.2f}); // put on the axe place, it swings
    ASSERT_TRUE(Block().IsChopping());
    // Here the axe was let go on its place first, so this press has to pick it up from the middle
    // of the swing. The new point is 4 units to the side, well outside the axe place, which
    // reaches 0.75.
    Press(Thing("Axe_1").WorldPosition());
    BringTo(Thing("Axe_1"), {4, -2});
    EXPECT_FALSE(Block().IsChopping());
    // The 10 is resetPosForAxe from the scene.
    EXPECT_NEAR(Thing("Axe_1").LocalRotation(), 10, 1e-3f) << "back at its rest angle";
    // Two seconds are enough for a full chop in the test above, so a swing that went on without
    // the axe would have split the log by now.
    RunFor(2);
    EXPECT_TRUE(Thing("Log_big").Owner().ActiveInHierarchy());
    EXPECT_TRUE(TouchArea(Thing("Log_big"))->Enabled()) << "the log can be taken again";
    Release();
}

// A save during the swing used to keep the log untouchable for good: the chop is finished first.
TEST_F(ChopTest, ASaveDuringTheSwingFinishesTheChop) {
    LayTheLog();
    BringTheAxe();
    RunFor(0.5f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // This is checked before another frame runs, so the chop has to be finished inside the Saving
    // call itself and cannot wait for its remaining time.
    EXPECT_FALSE(Block().IsChopping());
    Frames(2);
    EXPECT_FALSE(Thing("Log_big").Owner().ActiveInHierarchy());
    // The log is already put away, but its touch area must be on again, or the next log handed out
    // from the pile could not be picked up.
    EXPECT_TRUE(TouchArea(Thing("Log_big"))->Enabled());
    EXPECT_TRUE(Named("Split 2").ActiveInHierarchy());
    Release();
}

} // namespace
} // namespace Mirrowen::Locations::Testing
