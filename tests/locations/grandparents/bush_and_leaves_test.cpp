// The yard's bush, planted from its seedling, grown, trimmed and planted again, and the leaf pile that blows away and
// builds up again.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "locations/grandparents/yard/bush_seedling.hpp"
#include "locations/grandparents/yard/leaf_pile.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The seedling at (-3, 0) beside its hole at (0, 0); the scissors' place over the hole; a seed bag aside.
class BushTest : public LocationTest {
protected:
    // The hole starts undug and empty, and Trim starts with its collider off, so whatever a test
    // later finds planted or switched on came from the components at work or from the test itself.
    void SetUp() override {
        Room(R"(
- name: Yard
  children:
    - name: Hole
      layer: 8
      BoxCollider2D: {size: [1.6, 1.6], isTrigger: true}
      MWSocket: {socketTag: {name: Garden\SeedHole}}
      MWESeedHole: {plant: "./Plant#SpriteRenderer", plantPreview: "./Preview#SpriteRenderer", DefaultPlantScale: 0.1}
      children:
        - {name: Plant, active: false, SpriteRenderer: {sprite: "emoji:🌰"}}
        - {name: Preview, active: false, SpriteRenderer: {sprite: "emoji:🌰"}}
    - name: Seedling
      at: [-3, 0]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCGrandparentsBushSeedling:
        seedHole: "../Hole#MWESeedHole"
        scissorHoverSocket: "../Trim#MWSocket"
        plantingSound: sounds/dig
        growSprites: ["emoji:🌱", "emoji:🌿", "emoji:🌳"]
        cutSprites: ["emoji:🟢", "emoji:💚", "emoji:⭐"]
      children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🌱"}}]
    - {name: Trim, at: [0, 1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true, enabled: false}, MWSocket: {socketTag: {name: Garden\BushTrim}}}
    - {name: Seeds, use: garden/flower_seed_bag, at: [5, 0], with: {id: 701}}
)");
        bush = &Component<MWCGrandparentsBushSeedling>("Seedling");
        hole = &Component<Extensions::MWESeedHole>("Hole");
    }
    // Both the picture and the tap collider must be on. A false result therefore only tells that
    // at least one of them is off.
    bool SeedlingShown() {
        return Named("Picture").ActiveSelf() && Component<Engine::BoxCollider2D>("Seedling").Enabled();
    }
    // Trimming is offered through the collider of the socket that the seedling names as
    // scissorHoverSocket, so that collider's state stands for the offer.
    bool Trimmable() { return Component<Engine::BoxCollider2D>("Trim").Enabled(); }
    Ref<Engine::Sprite> PlantSprite() { return hole->plant->GetSprite(); }

    MWCGrandparentsBushSeedling* bush = nullptr;
    Extensions::MWESeedHole* hole = nullptr;
};

TEST_F(BushTest, ATapPlantsItOnlyInADugHoleWhereItGrowsThroughTheBushPictures) {
    Tap({-3, 0});
    EXPECT_FALSE(hole->hasPlant) << "the hole is not dug yet";
    EXPECT_TRUE(SeedlingShown());

    // The flags are written straight into the fields: no digging is played, and SetWasTrimmed with
    // its effects is passed by. wasTrimmed starts true so that the check further down can see
    // planting clear it.
    hole->isPlowed = true;
    bush->wasTrimmed = true;
    Tap({-3, 0});
    EXPECT_TRUE(hole->hasPlant);
    EXPECT_FALSE(SeedlingShown());
    EXPECT_TRUE(Playing(bush->plantingSound));
    EXPECT_TRUE(hole->plant->Owner().ActiveSelf());
    EXPECT_TRUE(hole->growBySprites);
    EXPECT_EQ(hole->localGrowSprites, bush->growSprites);
    EXPECT_EQ(hole->currentGrowthSprite, 0);
    EXPECT_EQ(PlantSprite(), bush->growSprites.front());
    // The room gave the hole a scale of 0.1, so reading 1 here shows that planting the bush
    // replaced the hole's own value.
    EXPECT_FLOAT_EQ(hole->DefaultPlantScale, 1);
    EXPECT_FALSE(bush->wasTrimmed) << "planting clears the trimmed flag";
    EXPECT_FALSE(Trimmable()) << "not grown yet";

    // Growth is also set by hand. The bush gets two frames to notice it and switch the trimming
    // place on.
    hole->isGrown = true;
    Frames(2);
    EXPECT_TRUE(Trimmable());
}

TEST_F(BushTest, TrimmedItTakesACutShapeAndTheHoleClearedShowsTheSeedlingAgain) {
    hole->isPlowed = true;
    Tap({-3, 0});
    hole->isGrown = true;
    Frames(2);
    int raised = 0;
    // The counter is attached after planting, so it counts only what the two SetWasTrimmed calls
    // below raise.
    bush->OnTrimmed.Add(bush, [&raised] { ++raised; });

    bush->SetWasTrimmed(false);
    EXPECT_EQ(raised, 0) << "untrimming raises nothing";
    EXPECT_TRUE(Trimmable());

    // The next random draw is fixed at 2, which picks the third cut picture, the star. No draws
    // left afterwards proves that the trim really used it, so the picture did not match by chance.
    Engine::ScriptDraws({2});
    bush->SetWasTrimmed(true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Engine::ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(PlantSprite(), bush->cutSprites[2]);
    EXPECT_FALSE(Trimmable());

    // An emptied hole is imitated by clearing the flag and hiding the plant's picture. Nothing
    // calls the bush, so it has to find the change by itself within the two frames.
    hole->hasPlant = false;
    hole->plant->Owner().SetActive(false);
    Frames(2);
    EXPECT_TRUE(SeedlingShown()) << "ready to be planted anew";
}

TEST_F(BushTest, ABushTrimmedBeforeItHasGrownStillTakesACutShape) {
    hole->isPlowed = true;
    Tap({-3, 0});
    Engine::ScriptDraws({0});
    // isGrown is still false here. The cut picture must change at once, without waiting for
    // growth, and the draw of 0 selects the first one.
    bush->SetWasTrimmed(true);
    EXPECT_EQ(PlantSprite(), bush->cutSprites[0]);
    // Growth comes after the trim this time. In the first test the same step switches the trimming
    // place on; here the trimmed flag must hold it back.
    hole->isGrown = true;
    Frames(2);
    EXPECT_FALSE(Trimmable()) << "a trimmed bush is not offered for trimming again";
}

TEST_F(BushTest, SeedBagsPassOverTheBushHoleAndShowNoPreviewThere) {
    auto& socket = Component<MWSocket>("Hole");
    // The bag comes from a prefab, so its draggable is looked up through the children. The
    // assertion ends the test before a null pointer could be dereferenced below.
    auto* bag = Named("Seeds").GetInChildren<MWDraggableObject>().Get();
    ASSERT_NE(bag, nullptr);
    // The socket's question is asked directly, with no drag played. True means that the socket is
    // to be ignored for this bag.
    EXPECT_TRUE(socket.draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(bag), Vec2{0, 0}));
    // The preview is switched on by hand, and the bush must hide it within two frames. Doing this
    // twice tells a lasting watch from a single hiding at the start.
    hole->plantPreview->Owner().SetActive(true);
    Frames(2);
    EXPECT_FALSE(hole->plantPreview->Owner().ActiveSelf());
    hole->plantPreview->Owner().SetActive(true);
    Frames(2);
    EXPECT_FALSE(hole->plantPreview->Owner().ActiveSelf()) << "it keeps watching";
}

// A grown bush stored untrimmed can be trimmed after a load; one stored trimmed cannot.
TEST_F(BushTest, ALoadedGrownBushIsOfferedForTrimmingOnlyWhenItWasNotTrimmed) {
    // The untrimmed case runs first and must switch the place on; the trimmed case must leave it
    // off. Both set the fields as a load would leave them and then raise the Loaded moment.
    for (const bool trimmed : {false, true}) {
        hole->hasPlant = true;
        hole->isGrown = true;
        bush->wasTrimmed = trimmed;
        Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
        Frames(2);
        EXPECT_EQ(Trimmable(), !trimmed) << trimmed;
        // The first pass leaves the collider on. Switching it off again gives the second pass the
        // room's starting state, so the trimmed case is not judged by what the untrimmed one left
        // behind.
        Core::MWUtilities::ComponentSetActive<Engine::Collider2D>(&Named("Trim"), false);
    }
}

// Four pictures, from the bare ground (0) to the full pile (3); a step down takes 0.5 s, a step up 1 s.
class LeafPileTest : public LocationTest {
protected:
    // The pile starts at picture 2, one step below the full pile and two above the bare ground, so
    // both ends can be reached in a few seconds.
    void SetUp() override {
        Room(R"(
- name: Pile
  SpriteRenderer: {sprite: "emoji:🍂"}
  MWCGrandparentsLeafPile: {leaves: ["emoji:🟫", "emoji:🍁", "emoji:🍂", "emoji:🌰"], currentState: 2, regenerationRate: 1, blowingRate: 0.5}
)");
        pile = &Component<MWCGrandparentsLeafPile>("Pile");
    }
    Ref<Engine::Sprite> Shown() { return Component<Engine::SpriteRenderer>("Pile").GetSprite(); }

    MWCGrandparentsLeafPile* pile = nullptr;
};

TEST_F(LeafPileTest, LeftAloneItBuildsUpToTheFullPileAndStaysThere) {
    // One step up takes 1 s: at 0.9 s the pile is still at 2, and at 1.1 s it has reached 3. The 3
    // s that follow would hold three more steps, so they test that the state stops at the last
    // picture.
    RunFor(0.9f);
    EXPECT_EQ(pile->currentState, 2);
    RunFor(0.2f);
    EXPECT_EQ(pile->currentState, 3);
    EXPECT_EQ(Shown(), pile->leaves[3]);
    RunFor(3);
    EXPECT_EQ(pile->currentState, 3);
}

TEST_F(LeafPileTest, BlownItShrinksToTheBareGroundAndStaysThereWhileBlown) {
    pile->SetIsBeingBlown(true);
    // Each step down takes 0.5 s, so the state is 1 after 0.55 s and 0 after 1.05 s. The next 2 s
    // have room for four more steps, which must not take it below 0.
    RunFor(0.55f);
    EXPECT_EQ(pile->currentState, 1);
    RunFor(0.5f);
    EXPECT_EQ(pile->currentState, 0);
    EXPECT_EQ(Shown(), pile->leaves[0]);
    RunFor(2);
    EXPECT_EQ(pile->currentState, 0);
    pile->SetIsBeingBlown(false);
    RunFor(1.05f);
    EXPECT_EQ(pile->currentState, 1) << "it builds up again";
}

TEST_F(LeafPileTest, SettingTheSameValueAgainStartsTheWaitAnewAndRaisesEveryTime) {
    int raised = 0;
    pile->OnBoolChanged.Add(pile, [&raised] { ++raised; });
    pile->SetIsBeingBlown(true);
    RunFor(0.4f);
    // The second call comes 0.4 s into the first 0.5 s wait. After another 0.4 s the new wait is
    // still short of its end, though 0.8 s have passed in all; 0.15 s more completes it.
    pile->SetIsBeingBlown(true);
    EXPECT_EQ(raised, 2);
    RunFor(0.4f);
    EXPECT_EQ(pile->currentState, 2) << "the wait started anew";
    RunFor(0.15f);
    EXPECT_EQ(pile->currentState, 1);
}

TEST_F(LeafPileTest, ASaveStoresItNotBlownWhileTheShrinkingGoesOn) {
    int raised = 0;
    pile->SetIsBeingBlown(true);
    // The counter is attached after blowing has begun, so a count of 0 means that the save cleared
    // the flag without raising the event.
    pile->OnBoolChanged.Add(pile, [&raised] { ++raised; });
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(pile->IsBeingBlown());
    EXPECT_EQ(raised, 0);
    // The flag now reads false, yet the wait begun before the save still ends in a step down, from
    // 2 to 1, and not in a step up to 3.
    RunFor(0.55f);
    EXPECT_EQ(pile->currentState, 1);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
