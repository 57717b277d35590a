// The selling room's spawner and socket add-ons: a tray that takes things by their names in any case, what a spawner
// hands out popping in, pale previews of a carried thing on the free places it may go to, the muffin stand's places
// and a cake that comes back into its box.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/bakery/selling_room/big_cake_plate.hpp"
#include "locations/bakery/selling_room/cup_previews.hpp"
#include "locations/bakery/selling_room/gift_tray.hpp"
#include "locations/bakery/selling_room/pop_in.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A single room holds every add-on beside the spawner or socket it changes, and the fixture builds
// it again for each test along with a pool manager. The two name filters are asked directly
// through the socket's interrogation event, with no carrying, while the pop-in and the previews
// are driven by real touches. The muffin stand runs on its own timer, and the cake box is called
// from code. The checks read scales, parents, child counts and sprites, so the object names and
// the order of the lists in the room text are part of what is tested.
constexpr const char* AddOnsRoom = R"(
- name: Tray
  at: [-3, 1]
  layer: 8
  BoxCollider2D: {size: [1, 0.6], isTrigger: true}
  MWSocket: {socketTag: {name: Test\Tray}}
  MWCSocketAcceptByString: {types: [loaf, Slice]}
- name: Big cake plate
  at: [-5, 1]
  layer: 8
  BoxCollider2D: {size: [1, 0.6], isTrigger: true}
  MWSocket: {socketTag: {name: Test\Tray}}
  MWCBigCakeSockets: {}
- name: Box
  at: [3, 1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  MWCScaleOnSpawn: {}
  children:
    - name: Pool
      children: [{name: Bun, use: toys/draggable, with: {id: 760, picture: "emoji:🥯", size: [0.6, 0.6]}}]
- {name: Place A, at: [-5, -1], MWSocket: {socketTag: {name: Test\Tray}}}
- {name: Place B, at: [-4, -1], MWSocket: {socketTag: {name: Test\Tray}, maxAcceptedItems: 0}}
- name: Place C
  at: [-3, -1]
  MWSocket: {socketTag: {name: Test\Tray}}
  children: [{name: Held, use: toys/draggable, with: {id: 761, picture: "emoji:🍞", tags: [{socketTag: {name: Test\Tray}}]}}]
- name: Previews
  MWCSocketItemPreviewer:
    previewItems: [{socketItem: /Ground/Cup, sockets: ["/Place A#MWSocket", "/Place B#MWSocket", "/Place C#MWSocket"]}]
- name: Muffins
  at: [0, 2.5]
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./A, ./B], TimeBetweenSpawnsStart: 0.1, TimeBetweenSpawnsEnd: 0.1}
  MWCBakeryMuffinSpawnerFix: {}
  children:
    - {name: A, at: [-1, 0]}
    - {name: B, at: [1, 0]}
    - name: Pool
      children:
        - {name: Muffin 1, use: toys/draggable, with: {id: 770, picture: "emoji:🧁", size: [0.5, 0.5]}}
        - {name: Muffin 2, use: toys/draggable, with: {id: 771, picture: "emoji:🧁", size: [0.5, 0.5]}}
        - {name: Muffin 3, use: toys/draggable, with: {id: 772, picture: "emoji:🧁", size: [0.5, 0.5]}}
- name: Cake box
  at: [5, 2.5]
  MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false}
  MWCBakeryResetCakeBackInSpwner: {}
  children:
    - name: Pool
      children:
        - name: Cake
          layer: 8
          Rigidbody2D: {bodyType: Kinematic}
          BoxCollider2D: [{size: [1, 0.2]}, {size: [1.2, 1], isTrigger: true}]
          MWPhysics: {placementLayers: [9]}
          MWIdentifier: {ID: 780}
          MWDraggableObject: {}
          children:
            - name: Sprites
              MWSprites: {}
              children:
                - {name: Top, children: [{name: Top place, MWSocket: {socketTag: {name: Test\Deco}}, SpriteRenderer: {sprite: "emoji:⭐"}}]}
                - {name: Left, SpriteRenderer: {sprite: "emoji:🌸"}}
                - {name: Right, SpriteRenderer: {sprite: "emoji:🌸"}}
                - {name: Body, SpriteRenderer: {sprite: "emoji:🎂"}}
- name: Ground
  at: [0, -3.4]
  children:
    - {name: Cup, use: toys/draggable, at: [4, 0.4], with: {id: 762, picture: "emoji:🥤", size: [0.6, 0.6]}}
    - {name: Big LOAF, use: toys/draggable, at: [2, 0.4], with: {id: 763, picture: "emoji:🍞", size: [0.6, 0.6]}}
    - {name: Cookie, use: toys/draggable, at: [0, 0.4], with: {id: 764, picture: "emoji:🍪", size: [0.6, 0.6]}}
    - {name: Birthday BigCake, use: toys/draggable, at: [-2, 0.4], with: {id: 765, picture: "emoji:🎂", size: [0.6, 0.6]}}
    - {name: Birthday Bigcake, use: toys/draggable, at: [-4, 0.4], with: {id: 766, picture: "emoji:🎂", size: [0.6, 0.6]}}
)";

class SpawnerAddOnsTest : public LocationTest {
protected:
    // The manager has to be awake before the room is built, because the box, the muffin stand and
    // the cake box all work from pools. The frames after it let the components start and hook
    // themselves to their sockets and spawners.
    SpawnerAddOnsTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        Room(AddOnsRoom);
        Frames(5);
    }
    ~SpawnerAddOnsTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    // The fixture owns this from its constructor to its destructor, which destroys it explicitly.
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(SpawnerAddOnsTest, TheTrayTakesThingsByTheirNamesInAnyCase) {
    MWSocket& tray = Component<MWSocket>("Tray");
    struct Case {
        const char* thing;
        bool refused;
    };
    // The event answers true to refuse. "Big LOAF" passes because it contains "loaf" when case is
    // ignored, so the name need not match as a whole; "Cookie" contains neither "loaf" nor "slice"
    // and is refused.
    for (const Case c : {Case{"Big LOAF", false}, Case{"Cookie", true}})
        EXPECT_EQ(tray.draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing(c.thing)), {}), c.refused)
            << c.thing;
    // An empty list means that no name matches, not that there is no filter: the same loaf that
    // was taken a moment ago is now refused.
    Component<MWCSocketAcceptByString>("Tray").types.clear();
    EXPECT_TRUE(tray.draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing("Big LOAF")), {}))
        << "with no names it takes nothing";
}

TEST_F(SpawnerAddOnsTest, TheBigCakePlateTakesOnlyWhatIsNamedABigCakeInTheseVeryLetters) {
    MWSocket& plate = Component<MWSocket>("Big cake plate");
    struct Case {
        const char* thing;
        bool refused;
    };
    // The first two names differ only in the case of one letter, and that alone turns the answer.
    // Unlike the tray, the plate compares case, though here too the words may stand within a
    // longer name.
    for (const Case c : {Case{"Birthday BigCake", false}, Case{"Birthday Bigcake", true}, Case{"Big LOAF", true}})
        EXPECT_EQ(plate.draggableIgnoreInterogations.Invoke(Ref<MWDraggableObject>(&Thing(c.thing)), {}), c.refused)
            << c.thing;
}

TEST_F(SpawnerAddOnsTest, WhatTheSpawnerHandsOutGrowsFromNothingToItsSize) {
    // The finger is put down and held by hand so that the bun can be looked at two frames into its
    // growth, while its scale is still under one half.
    TouchScript::Down(1, Pixel({3, 1}));
    Frames(2);
    ASSERT_TRUE(Named("Bun").ActiveInHierarchy()) << "handed out";
    // What grows is the sprites object under the bun, so the scale has to be read there and not on
    // the bun itself.
    Ref<MWSprites> sprites = Thing("Bun").Sprites();
    EXPECT_LT(sprites->GetTransform().LocalScale().x, 0.5f);
    TouchScript::Up(1, Pixel({3, 1}));
    RunFor(0.35f);
    EXPECT_NEAR(sprites->GetTransform().LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(sprites->GetTransform().LocalScale().y, 1, 1e-3);
}

TEST_F(SpawnerAddOnsTest, ACarriedThingShowsOnEveryFreePlaceAndFreshAtEachPickUp) {
    MWCSocketItemPreviewer& previewer = Component<MWCSocketItemPreviewer>("Previews");
    // The second round finds leftovers: previews kept from the first pick-up would bring the count
    // above two, and previews not made again would leave it at none.
    for (int round = 0; round < 2; ++round) {
        Press(Thing("Cup").WorldPosition());
        DragTo({1, 0});
        // A and B (which holds nothing it could count), not C, which holds bread.
        ASSERT_EQ(previewer.generatedPreviews.size(), 2u) << "round " << round;
        // The previews follow the order of the sockets in the room text, so the first belongs to
        // Place A at x = -5.
        EXPECT_NEAR(previewer.generatedPreviews[0]->GetTransform().Position().x, -5, 1e-3);
        Release();
        Frames(2);
        EXPECT_TRUE(previewer.generatedPreviews.empty());
        // The list being empty is not enough, since the preview objects could live on without it.
        // They hang under the previewer, so it must have no children left either.
        EXPECT_EQ(Named("Previews").GetTransform().ChildCount(), 0);
    }
}

TEST_F(SpawnerAddOnsTest, TheMuffinStandFillsItsFirstPlaceOnceAndThenOnlyItsSecond) {
    // The stand hands out a muffin every 0.1 seconds, so one second is ample to fill both places,
    // and the first two muffins go out in the order of the pool.
    RunFor(1);
    EXPECT_TRUE(Named("Muffin 1").GetTransform().IsChildOf(&Named("A").GetTransform()));
    EXPECT_TRUE(Named("Muffin 2").GetTransform().IsChildOf(&Named("B").GetTransform()));
    // Both places are emptied alike, so whatever differs afterwards comes from the add-on. The
    // second wait again gives the spawner time for several tries.
    Thing("Muffin 1").DestroyMe();
    Thing("Muffin 2").DestroyMe();
    RunFor(1);
    EXPECT_EQ(Named("A").GetTransform().ChildCount(), 0) << "the first place is never filled again";
    // The check counts children and names no muffin, because either the third one or one that has
    // gone back to the pool may fill the place.
    EXPECT_EQ(Named("B").GetTransform().ChildCount(), 1);
}

TEST_F(SpawnerAddOnsTest, ACakeBackInItsBoxShowsNothingOfItsPlacesAndKeepsItsTouchArea) {
    Core::MWClickSpawner& box = Component<Core::MWClickSpawner>("Cake box");
    Ref<MWDraggableObject> cake;
    // The cake box has neither a collider nor a clickable, so no tap could open it; the item is
    // asked for directly and comes back through the reference.
    ASSERT_TRUE(box.GenerateNewItem(cake));
    Frames(2);
    // For a thing from a pool this means going back into the box, not the end of the object, which
    // is why the cake can still be used below.
    cake->DestroyMe();
    Frames(2);
    // The sprites of the top place and of the two sides are taken away while the objects stay, so
    // the cake comes out bare the next time. The body is checked as well, to show that not every
    // sprite is cleared.
    EXPECT_FALSE(Named("Top place").Get<Engine::SpriteRenderer>()->GetSprite());
    EXPECT_FALSE(Named("Left").Get<Engine::SpriteRenderer>()->GetSprite());
    EXPECT_FALSE(Named("Right").Get<Engine::SpriteRenderer>()->GetSprite());
    EXPECT_TRUE(Named("Body").Get<Engine::SpriteRenderer>()->GetSprite()) << "the cake itself keeps its look";
    // The cake has two boxes, a flat solid one 1 wide and a trigger 1.2 wide. The width tells them
    // apart: 1.2 means that the draggable collider is still the trigger. The cast gives null for
    // any other kind of collider, and the assertion then stops the test.
    auto* touch = dynamic_cast<Engine::BoxCollider2D*>(cake->Physics()->DraggableCollider().Get());
    ASSERT_TRUE(touch);
    EXPECT_NEAR(touch->Size().x, 1.2f, 1e-4) << "in the hidden box it keeps its touch area";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
