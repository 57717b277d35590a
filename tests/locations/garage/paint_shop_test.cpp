// The paint shop under real touches: the colour arrows of a paint spot, the spray gun on a car, stickers on the car
// and on the shelf, the shelf's arrows and its gift sticker.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "locations/garage/car/paint.hpp"
#include "locations/garage/paint_shop/spray_gun.hpp"
#include "locations/garage/paint_shop/stickers.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A white car on the right with its body on the cars' layer and its sticker place; the colour arrows of its spot,
// bound to it; the spray gun (red paint) and a sticker on the floor on the left.
constexpr const char* PaintRoom = R"(
- name: Car
  at: [3, 0]
  MWCGarageCarColor: {color: [1, 1, 1, 1], sprites: ["./Body#SpriteRenderer"]}
  children:
    - {name: Body, layer: 29, BoxCollider2D: {size: [4, 2], isTrigger: true}, SpriteRenderer: {sprite: "emoji:🚗"}}
    - name: StickerSocket
      at: [0.5, 0.5]
      layer: 8
      BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
      MWIdentifier: {ID: 65990}
      MWSocket: {socketTag: {name: Garage\CarSticker}, GoToAnchorX: true, GoToAnchorY: true}
      MWCGarageStickerSocket: {stickerClosed: "./Closed#SpriteRenderer", stickerOpen: "./Open#SpriteRenderer", socket: ".#MWSocket"}
      children: [{name: Closed, SpriteRenderer: {}}, {name: Open, SpriteRenderer: {}}]
- name: Colours
  MWCGarageColorPicker: {colors: [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1], [1, 1, 0, 1], [0, 1, 1, 1]], left: "/Back#MWClickableObject", right: "/On#MWClickableObject"}
- {name: Back, at: [-5, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: On, at: [-3, 3], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Spray gun
  at: [-4, -2.5]
  layer: 8
  Rigidbody2D: {bodyType: Kinematic}
  BoxCollider2D: [{size: [1.2, 1]}, {size: [1.2, 1], isTrigger: true}]
  MWPhysics: {placementLayers: [9, 13]}
  MWIdentifier: {ID: 65991}
  MWDraggableObject: {}
  MWCGaragePaint: {color: [1, 0, 0, 1], point: ./Nozzle, ps: "./Nozzle#MWEInstantiateParticleSystem"}
  children: [{name: Nozzle, MWEInstantiateParticleSystem: {sprite: "emoji:🔴"}}]
- {name: Sticker Star, use: garage/sticker, at: [-1.5, -2.5], with: {id: 65992, picture: "emoji:⭐"}}
- {name: Sticker Moon, use: garage/sticker, at: [1, -2.5], with: {id: 65988, picture: "emoji:🌙"}}
- {name: Other place, use: toys/socket, at: [-1, 2], with: {id: 65993, tag: Garage\CarSticker, size: [1.2, 1.2]}}
)";

// Sets up the pool manager as the garage props' fixture does, and is also the base of the shelf
// tests. A test chooses its own room, so the helpers work only once that room is loaded.
class PaintShop : public LocationTest {
protected:
    PaintShop() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~PaintShop() override {
        Engine::DestroyImmediate(*pools);
        // Clears the static pointer, which would otherwise still point at the destroyed manager
        // when the next test starts.
        Core::MWPoolManager::Instance = nullptr;
    }
    // Looks the car up on every call, so it needs PaintRoom; ShelfRoom has no Car.
    MWCGarageCarColor& Car() { return Component<MWCGarageCarColor>("Car"); }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(PaintShop, TheArrowsStepThroughFiveColoursRoundAndRound) {
    Room(PaintRoom);
    auto& picker = Component<MWCGarageColorPicker>("Colours");
    // Unbound, a press moves only the index; the car bound later changes at the next press.
    for (int press = 0; press < 2; ++press)
        Tap({-3, 3});
    // Two presses take the index from 0 to 2 while carColor is still unset, so a press without a
    // car must be harmless.
    EXPECT_EQ(picker.i, 2);
    EXPECT_EQ(Car().color, (Color{1, 1, 1, 1}));
    picker.carColor = &Car();
    // Binding alone must not paint: the car stays white although the index already stands at 2.
    Frames(2);
    EXPECT_EQ(Car().color, (Color{1, 1, 1, 1}));

    // Starting at 2, five presses visit each colour once, and the step after 4 goes round to 0.
    const int after[] = {3, 4, 0, 1, 2};
    for (int expected : after) {
        Tap({-3, 3});
        EXPECT_EQ(picker.i, expected);
        EXPECT_EQ(Car().color, picker.colors[expected]);
    }
    // Set by hand to put the picker at the lower end, where a step left has to wrap from 0 to 4
    // rather than go to -1.
    picker.i = 0;
    Tap({-5, 3});
    EXPECT_EQ(picker.i, 4) << "left from the first colour gives the last";
    // Checks the sprite as well as the car's own value: colours[4] is (0, 1, 1, 1).
    EXPECT_EQ(Component<Engine::SpriteRenderer>("Car/Body").GetColor(), (Color{0, 1, 1, 1}));
}

// Green is the channel to watch. White and red both have red at 1, so red stays put, while green
// runs from 1 down to 0 as the paint takes.
TEST_F(PaintShop, SprayingRedOnAWhiteCarMixesInALittleMoreEachFrame) {
    Room(PaintRoom);
    auto& spray = Component<Extensions::MWEInstantiateParticleSystem>("Spray gun/Nozzle");
    Press({-4, -2.5f});
    // The gun is held but still far from the car, whose body covers x 1 to 5, so nothing may spray
    // yet.
    DragTo({-4, 0}, 3);
    EXPECT_FALSE(spray.isPlaying);
    BringTo(Thing("Spray gun"), {3, 0});
    // BringTo holds three times two frames over the car; the first of them changes nothing.
    const Color first = Car().color;
    EXPECT_TRUE(spray.isPlaying);
    EXPECT_EQ(first.r, 1);
    EXPECT_LT(first.g, 1);
    float g = first.g;
    // The colour is read after every single frame, so a frame that adds no paint fails the test.
    for (int frame = 0; frame < 5; ++frame) {
        const float before = g;
        Frames(1);
        g = Car().color.g;
        EXPECT_LT(g, before) << "frame " << frame;
    }
    EXPECT_GT(g, 0.9f) << "a short stroke only tints";
    // Long enough for the mix to run practically to full red, with green under 0.01.
    Frames(200);
    EXPECT_LT(Car().color.g, 0.01f) << "a long stroke paints it through";
    EXPECT_NEAR(Component<Engine::SpriteRenderer>("Car/Body").GetColor().g, Car().color.g, 1e-5f);
    Release();
    EXPECT_FALSE(spray.isPlaying);

    // Each pick-up starts a new stroke from nothing.
    Car().color = {1, 1, 1, 1};
    // The gun was let go somewhere over the car, so its present position is read rather than its
    // place in the room.
    Press(Thing("Spray gun").WorldPosition());
    BringTo(Thing("Spray gun"), {3, 0});
    // If the amount of paint had carried over from the long stroke, these few frames would turn
    // the car almost fully red. Green above 0.95 shows that the pick-up started it again.
    EXPECT_GT(Car().color.g, 0.95f);
    Release();
}

TEST_F(PaintShop, AStickerOnTheCarsPlaceBecomesTheCarsStickerAndOnlyThere) {
    Room(PaintRoom);
    Press({-1.5f, -2.5f});
    // The sticker place is at (0.5, 0.5) inside a car at (3, 0), which makes (3.5, 0.5) in the
    // world.
    BringTo(Thing("Sticker Star"), {3.5f, 0.5f});
    Release();
    Frames(3);
    EXPECT_THROW(Named("Sticker Star"), std::runtime_error) << "the sticker is used up";
    // Closed and Open have no sprite in the room, so a sprite in each means that the place took
    // over the sticker's picture before the sticker went.
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Car/StickerSocket/Closed").GetSprite());
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Car/StickerSocket/Open").GetSprite());

    // In any other place a sticker stays a sticker.
    Press({1, -2.5f});
    // Other place accepts the same tag, Garage\CarSticker, but has no MWCGarageStickerSocket. The
    // same kind of drop therefore leaves the sticker whole, held by an ordinary socket.
    BringTo(Thing("Sticker Moon"), {-1, 2});
    Release();
    Frames(3);
    EXPECT_TRUE(Find("Other place").Get<MWSocket>()->Contains(Thing("Sticker Moon")));
}

// A shelf of three kinds, one a page, the last of them a gift; its two arrows.
constexpr const char* ShelfRoom = R"(
- name: Shelf
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [3, 1], isTrigger: true}
  MWIdentifier: {ID: 65994}
  MWSocket: {socketTag: {name: Garage\Shelf}, maxAcceptedItems: -1}
  MWCGarageStickerScroller: {scroller: ./Strip, names: [Sticker Star, Sticker Moon, Sticker Gift], pos: [[0, 0, 0], [1.3, 0, 0], [6.5, 0, 0]]}
  MWCGarageStickerGiftFixer: {giftItem: ./Strip/Sticker Gift, scroller: ./Strip}
  children:
    - name: Strip
      at: [-0.04, 0]
      children:
        - {name: Sticker Star, use: garage/sticker, with: {id: 65995, picture: "emoji:⭐"}}
        - {name: Sticker Gift, use: garage/sticker, at: [6.5, 0], with: {id: 65997, picture: "emoji:🌈"}, MWGiftItem: {type: Nothing}}
- name: Back
  at: [-5, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageScroller: {arrow: /Cover, scroller: /Shelf/Strip, right: true}
- name: Next
  at: [5, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCGarageScroller: {arrow: /Cover, scroller: /Shelf/Strip, right: false}
- {name: Cover, active: false}
- {name: Sticker Moon 2, use: garage/sticker, at: [-4, -2.5], with: {id: 65998, picture: "emoji:🌙"}}
- {name: Sticker Moon, use: garage/sticker, at: [4, -2.5], with: {id: 65999, picture: "emoji:🌙"}}
- {name: Spanner, use: toys/draggable, at: [2, -2.5], with: {id: 65989, picture: "emoji:🔧", tags: [{socketTag: {name: Garage\Shelf}}]}}
)";

// Takes the pool manager from PaintShop and adds lookups for ShelfRoom, which each test must load
// first.
class StickerShelf : public PaintShop {
protected:
    MWCGarageStickerScroller& Shelf() { return Component<MWCGarageStickerScroller>("Shelf"); }
    // The strip's local x falls as the pages go on: page p rests at -0.04 - 1.3 * p.
    float StripX() { return Find("Shelf/Strip").GetTransform().LocalPosition().x; }
};

TEST_F(StickerShelf, TheArrowsSlideTheStripAPageAtATimeBetweenItsEnds) {
    Room(ShelfRoom);
    // Lets the shelf finish its own start, which sets the strip and the counter to the first page;
    // a tap before that could be undone by it.
    RunFor(1.6f);
    // Back is the arrow with right set to true: the word is about the strip, which moves right, to
    // a larger x, to show the page before.
    Tap({-5, 3});
    RunFor(0.6f);
    EXPECT_EQ(Shelf().scrollPos, 0) << "the first page has nothing before it";
    EXPECT_NEAR(StripX(), -0.04f, 1e-4f);
    // The pages run from 0 to 5 although only three names are listed. The last follows from the
    // gift's slot at x 6.5, which is five steps of 1.3.
    for (int page = 1; page <= 5; ++page) {
        Tap({5, 3});
        EXPECT_TRUE(Find("Cover").ActiveSelf()) << "the arrows are covered while it moves";
        EXPECT_EQ(Shelf().scrollPos, page - 1) << "the page counts once the move ends";
        RunFor(0.6f);
        EXPECT_FALSE(Find("Cover").ActiveSelf());
        EXPECT_EQ(Shelf().scrollPos, page);
    }
    Tap({5, 3});
    RunFor(0.6f);
    EXPECT_EQ(Shelf().scrollPos, 5) << "the last page has nothing after it";
    // Five steps from the start: -0.04 - 6.5 = -6.54. The press before this one must not have
    // added a sixth.
    EXPECT_NEAR(StripX(), -0.04f - 5 * 1.3f, 1e-3f);
    Tap({-5, 3});
    RunFor(0.6f);
    EXPECT_EQ(Shelf().scrollPos, 4);
    EXPECT_NEAR(StripX(), -0.04f - 4 * 1.3f, 1e-3f);
}

TEST_F(StickerShelf, TheStartPutsTheStripAndItsCounterOnTheFirstPage) {
    Room(ShelfRoom);
    // A page the counter was brought back with, or the gift set, before the strip goes to its start.
    Shelf().scrollPos = 5;
    RunFor(1.6f);
    EXPECT_NEAR(StripX(), -0.04f, 1e-4f);
    EXPECT_EQ(Shelf().scrollPos, 0);
    // With the strip at its start but the counter still at 5, this tap would slide the strip one
    // step right, to about 1.26. The counter has to be reset together with the strip.
    Tap({-5, 3});
    RunFor(0.6f);
    EXPECT_NEAR(StripX(), -0.04f, 1e-4f) << "the strip stays on the shelf";
}

TEST_F(StickerShelf, TheShelfTakesItsOwnKindsEachToItsSlot) {
    Room(ShelfRoom);
    RunFor(1.6f);
    // Three cases in turn: a listed name, a listed name with a suffix, and a name not listed. The
    // spanner carries the shelf's own tag, Garage\Shelf, so the tag alone would let it in.
    for (const char* name : {"Sticker Moon", "Sticker Moon 2", "Spanner"}) {
        Press(Thing(name).WorldPosition());
        BringTo(Thing(name), {0, 1});
        Release();
        Frames(5);
    }
    Engine::Transform& strip = Find("Shelf/Strip").GetTransform();
    auto& moon = Thing("Sticker Moon");
    EXPECT_EQ(moon.GetTransform().Parent(), &strip);
    // Sticker Moon is the second entry in names, so it takes the second entry in pos, x 1.3.
    EXPECT_NEAR(moon.GetTransform().LocalPosition().x, 1.3f, 1e-4f) << "to its own slot";
    auto& suffixed = Thing("Sticker Moon 2");
    EXPECT_EQ(suffixed.GetTransform().Parent(), &strip) << "a listed name with more after it is taken";
    // Where exactly it lies does not matter, just that it was not moved to Sticker Moon's slot.
    EXPECT_GT(std::abs(suffixed.GetTransform().LocalPosition().x - 1.3f), 0.1f) << "but put in no slot";
    EXPECT_NE(Thing("Spanner").GetTransform().Parent(), &strip) << "what is no sticker is refused";
}

TEST_F(StickerShelf, WinningTheGiftStickerJumpsTheShelfToItsLastPage) {
    Room(ShelfRoom);
    auto& gift = Component<Features::MWGiftItem>("Shelf/Strip/Sticker Gift");
    RunFor(0.6f);
    EXPECT_FALSE(Find("Shelf/Strip/Sticker Gift").ActiveSelf()) << "hidden until won";
    // Brings the wait to 1.6 seconds, past the shelf's start, which would otherwise put the
    // counter back to 0 after the jump.
    RunFor(1.0f);
    gift.InstantUnlock();
    EXPECT_EQ(Shelf().scrollPos, 0) << "a gift brought back by a load moves nothing";
    // Hides the gift again so that the win below starts from the same state as a real one.
    Find("Shelf/Strip/Sticker Gift").SetActive(false);
    // Raises the event directly instead of going through InstantUnlock, which has just been shown
    // to leave the page alone.
    gift.GiftUnlocked.Raise(Ref<Features::MWGiftItem>(&gift), true);
    EXPECT_EQ(Shelf().scrollPos, 5);
    // This is the last page's place, -0.04 - 5 * 1.3 = -6.54, within the tolerance. No time runs
    // after the event, so the strip must jump there and not slide.
    EXPECT_NEAR(StripX(), -6.539948f, 1e-4f);
}

TEST_F(StickerShelf, AGiftWonBeforeTheShelfHidItStaysShown) {
    Room(ShelfRoom);
    // Unlocked right after loading, ahead of the moment when the shelf hides a gift not yet won. A
    // second later that moment has passed, and the gift must still be showing.
    Component<Features::MWGiftItem>("Shelf/Strip/Sticker Gift").InstantUnlock();
    RunFor(1.0f);
    EXPECT_TRUE(Find("Shelf/Strip/Sticker Gift").ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
