// The garden bed under real frames and touches: holes dug by a tap, sown from a seed bag held over them, grown by
// watering until what grew can be picked, withered when left dry and cleared by a tap; the bag's previews; the pool
// of pickable things reclaiming what lies about longest.
#include <gtest/gtest.h>

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"
#include "extensions/garden/flower.hpp"
#include "extensions/garden/seed_bag.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "extensions/things_fixture.hpp"
#include "extensions/toolkit/tidies_the_floor.hpp"

namespace Mirrowen::Extensions::Testing {

class GardenBedTest : public ThingsTest {
protected:
    GardenBedTest() {
        Room(R"(
- name: Bed
  children:
  - {name: Flower seeds, use: garden/flower_seed_bag, at: [-7, -2.7], with: {id: 1}}
  - {name: Carrot seeds, use: garden/vegetable_seed_bag, at: [-5.5, -2.7], with: {id: 2}}
  - {name: Hole 1, use: garden/seed_hole, at: [-3, -3.3], with: {id: 10, dying: 20}}
  - {name: Hole 2, use: garden/seed_hole, at: [-1, -3.3], with: {id: 11, dying: 20}}
  - {name: Hole 3, use: garden/seed_hole, at: [1, -3.3], with: {id: 12, dying: 20}}
  - {name: Pot hole, use: garden/seed_hole, at: [3, -3.3], with: {id: 13, tag: Garden\Pot}}
  - {name: Flower basket, use: garden/flower_pickings, at: [0, -9], with: {a: 20, b: 21, c: 22, d: 23, e: 24, f: 25}}
  - {name: Vegetable basket, use: garden/vegetable_pickings, at: [0, -9], with: {a: 30, b: 31, c: 32, d: 33, e: 34, f: 35}}
)");
    }
    MWESeedHole& Hole(std::string_view name) { return *Find("Bed/" + std::string(name)).Get<MWESeedHole>(); }
    MWESeedBag& Bag(std::string_view name) { return *Thing(name).Get<MWESeedBag>(); }
    static bool Shown(const Ref<Engine::SpriteRenderer>& r) { return r && r->Owner().ActiveInHierarchy(); }
    void Dig(std::string_view hole) {
        Tap(Vec2{Hole(hole).WorldPositionX(), Hole(hole).WorldPositionY()});
        Frames(1);
    }
    // Presses the bag, carries it so that it stands `offset` from the hole's middle, waits there, and puts it back
    // where it lay, out of the way of the bed.
    void SowFrom(std::string_view bag, std::string_view hole, Vec2 offset = {0.2f, 0.9f}, float wait = 1.5f) {
        MWESeedBag& b = Bag(bag);
        const Vec2 home = b.WorldPosition();
        Hold(home, Hole(hole).WorldPosition() + offset);
        HoldThingAt(b, Hole(hole).WorldPosition() + offset);
        RunFor(wait);
        HoldThingAt(b, home);
        Release();
    }
    void Water(MWESeedHole& hole, int frames) {
        for (int i = 0; i < frames; ++i) {
            hole.Grow();
            Frames(1);
        }
    }
    std::vector<Ref<Core::MWDraggableObject>> Picked(MWESeedHole& hole) {
        std::vector<Ref<Core::MWDraggableObject>> items;
        for (Ref<Core::MWDraggableObject>& d : hole.Owner().GetAllInChildren<Core::MWDraggableObject>())
            items.push_back(d);
        return items;
    }
};

TEST_F(GardenBedTest, ATapDigsAClosedHoleAndADigClearsWhatGrewThere) {
    MWESeedHole& hole = Hole("Hole 1");
    ASSERT_FALSE(hole.isPlowed);
    EXPECT_TRUE(Shown(hole.dirt));
    Dig("Hole 1");
    EXPECT_TRUE(hole.isPlowed);
    EXPECT_FALSE(Shown(hole.dirt));
    SowFrom("Flower seeds", "Hole 1");
    ASSERT_TRUE(hole.hasPlant);
    EXPECT_FALSE(hole.isPlowed) << "sowing closes the hole over the seed";
    EXPECT_EQ(Picked(hole).size(), 3u) << "one hidden flower per slot waits in the hole";
    Dig("Hole 1");
    EXPECT_TRUE(hole.isPlowed);
    EXPECT_FALSE(hole.hasPlant);
    EXPECT_FALSE(Shown(hole.plant));
    EXPECT_TRUE(Picked(hole).empty()) << "the flowers go back to their basket";
}

TEST_F(GardenBedTest, APressedBagPreviewsOnlyInOpenEmptyHolesOfItsKind) {
    Dig("Hole 1");
    Dig("Hole 2");
    SowFrom("Carrot seeds", "Hole 2");
    Dig("Pot hole");
    MWESeedBag& bag = Bag("Flower seeds");
    TouchScript::Down(1, Pixel(bag.WorldPosition()));
    Frames(3);
    EXPECT_TRUE(Shown(Hole("Hole 1").plantPreview));
    EXPECT_EQ(Hole("Hole 1").plantPreview->GetSprite(), bag.growSprites.back());
    EXPECT_EQ(Hole("Hole 1").flowersPreview[1]->GetSprite(), bag.flowerSprite);
    EXPECT_FALSE(Shown(Hole("Hole 2").plantPreview)) << "sown";
    EXPECT_FALSE(Shown(Hole("Hole 3").plantPreview)) << "closed";
    EXPECT_FALSE(Shown(Hole("Pot hole").plantPreview)) << "another kind of hole";
    TouchScript::Up(1, Pixel(bag.WorldPosition()));
    Frames(2);
    EXPECT_FALSE(Shown(Hole("Hole 1").plantPreview));
}

TEST_F(GardenBedTest, ABagPoursOnItsLeftSideOnly) {
    struct Case {
        float dx; // the bag's place from the hole's middle
        bool sows;
    } cases[] = {{0, true}, {0.5f, true}, {-0.1f, true}, {-0.3f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        Dig("Hole 1");
        SowFrom("Flower seeds", "Hole 1", {c.dx, 0.9f});
        EXPECT_EQ(Hole("Hole 1").hasPlant, c.sows);
        EXPECT_EQ(Bag("Flower seeds").LocalRotation(), 0) << "a bag let go stands up";
        Dig("Hole 1"); // clears it for the next case
    }
}

// Frame by frame at 60 frames a second: the bag tilts a thirtieth of the way on its first frame and stands at its
// full angle on the frame its half second is up, counting that first; the hole is sown on the next. The tilt back
// begins 0.35 s later and is upright and done on the same counts.
TEST_F(GardenBedTest, EachTiltOfTheBagEndsOnTheFrameItsHalfSecondIsUp) {
    Dig("Hole 1");
    MWESeedBag& bag = Bag("Flower seeds");
    const Vec2 over = Hole("Hole 1").WorldPosition() + Vec2{0.2f, 0.9f};
    Hold(bag.WorldPosition(), over);
    HoldThingAt(bag, over);
    ASSERT_TRUE(bag.IsPouring());
    ASSERT_EQ(bag.Get<Core::MWDraggableObject>()->Sprites()->LocalRotation(), 0) << "still in its first pause";
    int frame = 0, tilted = 0, full = 0, sown = 0, back = 0, upright = 0, done = 0;
    while (frame < 200 && !done) {
        Frames(1);
        const float angle = bag.Get<Core::MWDraggableObject>()->Sprites()->LocalRotation();
        if (!tilted && angle == 0)
            continue;
        ++frame;
        if (frame == 1) {
            EXPECT_NEAR(angle, 45.f / 30, 1e-3f);
        }
        if (!full && angle == 45)
            full = frame;
        if (!sown && Hole("Hole 1").hasPlant)
            sown = frame;
        if (sown && !back && angle < 45)
            back = frame;
        if (back && !upright && angle == 0)
            upright = frame;
        if (!bag.IsPouring())
            done = frame;
        tilted = 1;
    }
    Release();
    EXPECT_EQ(full, 30);
    EXPECT_EQ(sown, 31);
    EXPECT_EQ(back, sown + 21);
    EXPECT_EQ(upright, back + 29);
    EXPECT_EQ(done, upright + 1);
}

TEST_F(GardenBedTest, OneCarrySowsEveryOpenHoleItPassesOver) {
    Dig("Hole 1");
    Dig("Hole 2");
    MWESeedBag& bag = Bag("Carrot seeds");
    Hold(bag.WorldPosition(), Hole("Hole 1").WorldPosition() + Vec2{0.2f, 0.9f});
    HoldThingAt(bag, Hole("Hole 1").WorldPosition() + Vec2{0.2f, 0.9f});
    RunFor(1.5f);
    EXPECT_TRUE(Hole("Hole 1").hasPlant);
    HoldThingAt(bag, Hole("Hole 2").WorldPosition() + Vec2{0.2f, 0.9f});
    RunFor(1.5f);
    EXPECT_TRUE(Hole("Hole 2").hasPlant);
    Release();
}

TEST_F(GardenBedTest, OneGrowthPictureGrowsBySizeAndTheFlowersBecomePickable) {
    MWESeedHole& hole = Hole("Hole 1");
    Dig("Hole 1");
    SowFrom("Flower seeds", "Hole 1");
    ASSERT_FALSE(hole.growBySprites);
    Water(hole, 20);
    EXPECT_LT(hole.plant->GetTransform().LocalScale().x, 1);
    EXPECT_LT(hole.flowers[0]->GetTransform().LocalScale().x, 0.02f) << "flowers wait for the plant's full size";
    Water(hole, 200);
    ASSERT_TRUE(hole.isGrown);
    EXPECT_EQ(hole.plant->GetTransform().LocalScale().x, 1);
    std::vector<Ref<Core::MWDraggableObject>> flowers = Picked(hole);
    ASSERT_EQ(flowers.size(), 3u);
    for (std::size_t i = 0; i < flowers.size(); ++i) {
        const Vec3 slot = hole.flowers[i]->GetTransform().Position();
        EXPECT_NEAR(flowers[i]->WorldPositionY(), slot.y, 1e-3f) << "each flower takes its slot's place";
        EXPECT_EQ(hole.flowers[i]->GetSprite(), nullptr);
        EXPECT_TRUE(flowers[i]->Get<MWEFlowerItem>());
    }
    Bring(*flowers[0], {6, -2.9f});
    EXPECT_EQ(flowers[0]->GetTransform().Parent()->Owner().Get<MWESeedHole>(), nullptr) << "a flower was picked";
}

TEST_F(GardenBedTest, SeveralGrowthPicturesChangeEveryLimitOfStepsAndEndOneStepAfterTheLast) {
    MWESeedHole& hole = Hole("Hole 2");
    Dig("Hole 2");
    SowFrom("Carrot seeds", "Hole 2");
    ASSERT_TRUE(hole.growBySprites);
    const int limit = hole.spriteSwitchLimit;
    hole._currentGrowValue = 0;
    Water(hole, limit - 1);
    EXPECT_EQ(hole.currentGrowthSprite, 0);
    Water(hole, 1);
    EXPECT_EQ(hole.currentGrowthSprite, 1);
    EXPECT_EQ(hole.plant->GetSprite(), hole.localGrowSprites[1]);
    Water(hole, limit);
    EXPECT_EQ(hole.currentGrowthSprite, 2);
    EXPECT_FALSE(hole.isGrown);
    Water(hole, 1);
    EXPECT_TRUE(hole.isGrown);
    for (Ref<Core::MWDraggableObject>& carrot : Picked(hole))
        EXPECT_TRUE(carrot->Get<MWEFoodItem>()) << "carrots can be eaten";
}

TEST_F(GardenBedTest, APlantLeftDryWithersAndATapClearsItHalfASecondLater) {
    MWESeedHole& hole = Hole("Hole 3");
    Dig("Hole 3");
    SowFrom("Flower seeds", "Hole 3");
    RunFor(25);
    EXPECT_FALSE(hole.isDead) << "a sown hole waits for its first watering";
    Water(hole, 1);
    RunFor(19);
    EXPECT_FALSE(hole.isDead);
    RunFor(1.5f);
    ASSERT_TRUE(hole.isDead);
    EXPECT_TRUE(Picked(hole).empty()) << "unpicked flowers wither with it";
    EXPECT_TRUE(hole.deadPlant->Owner().ActiveSelf());
    Tap(hole.deadPlant->WorldPosition());
    RunFor(0.3f);
    EXPECT_TRUE(hole.isDead);
    RunFor(0.4f);
    EXPECT_FALSE(hole.hasPlant);
    EXPECT_FALSE(hole.deadPlant->Owner().ActiveSelf());
    EXPECT_FALSE(hole.isPlowed) << "clearing leaves the hole closed";
}

TEST_F(GardenBedTest, AShortPoolTakesBackTheThingsLeftLyingLongestButNeverOnesInAHole) {
    Dig("Hole 1");
    SowFrom("Flower seeds", "Hole 1");
    Water(Hole("Hole 1"), 400);
    ASSERT_TRUE(Hole("Hole 1").isGrown);
    std::vector<Ref<Core::MWDraggableObject>> flowers = Picked(Hole("Hole 1"));
    ASSERT_EQ(flowers.size(), 3u);
    // Two are picked and left on the floor, the older first; the third stays on the plant.
    Bring(*flowers[0], {5, -2.9f});
    RunFor(1);
    Bring(*flowers[1], {6.5f, -2.9f});
    RunFor(1);
    // Three flowers are out, three left in the basket; sowing asks for four.
    Dig("Hole 2");
    SowFrom("Flower seeds", "Hole 2");
    EXPECT_FALSE(flowers[0]->Owner().ActiveInHierarchy() &&
                 flowers[0]->GetTransform().Parent()->Owner().Get<MWESeedHole>().Get() == nullptr)
        << "the flower left lying longest went back to its basket";
    EXPECT_TRUE(flowers[1]->Owner().ActiveInHierarchy());
    EXPECT_EQ(flowers[2]->GetTransform().Parent(), &Hole("Hole 1").GetTransform()) << "one on a plant stays";
    EXPECT_EQ(Picked(Hole("Hole 2")).size(), 3u);
}

TEST_F(GardenBedTest, WhatAShortPoolGaveGrowsWhereItsFlowerPictureStood) {
    Hole("Hole 1").dyingTime = 600; // it holds its flowers for the whole test
    Dig("Hole 1");
    SowFrom("Flower seeds", "Hole 1");
    Water(Hole("Hole 1"), 400);
    ASSERT_TRUE(Hole("Hole 1").isGrown);
    Bring(*Picked(Hole("Hole 1"))[0], {5, -2.9f});
    Dig("Hole 2");
    SowFrom("Flower seeds", "Hole 2");
    // The basket is empty now but for the flower lying on the floor: the third hole gets one flower for three slots.
    // The slots are drawn in a new order at each sowing, so a few sowings cover the ways they can fall.
    MWESeedHole& hole = Hole("Hole 3");
    for (int round = 0; round < 6; ++round) {
        Dig("Hole 3");
        SowFrom("Flower seeds", "Hole 3");
        Water(hole, 400);
        ASSERT_TRUE(hole.isGrown);
        std::vector<Ref<Core::MWDraggableObject>> grown = Picked(hole);
        ASSERT_EQ(grown.size(), 1u) << "round " << round;
        int pictures = 0;
        bool inPlace = false;
        for (Ref<Engine::SpriteRenderer>& slot : hole.flowers) {
            pictures += slot->Enabled() && slot->GetSprite() ? 1 : 0;
            if (slot->Enabled())
                inPlace = std::abs(grown[0]->WorldPositionY() - slot->GetTransform().Position().y) < 1e-3f;
        }
        EXPECT_EQ(pictures, 0) << "round " << round << ": a flower picture is left with nothing to pick";
        EXPECT_TRUE(inPlace) << "round " << round << ": the flower stays hidden below the bed";
    }
}

} // namespace Mirrowen::Extensions::Testing
