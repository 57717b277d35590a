// The small followers of the shops and the hallway: the flower counter that sets what it takes wholly on its top, the
// bird and the bubbles that follow a tap's water, the pictures of stocks that empty and fill again, and the
// lipsticks that come back upright.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/liquids/tap.hpp"
#include "locations/beautycontest/flower_shop/counter.hpp"
#include "locations/beautycontest/flower_shop/flower_tap.hpp"
#include "locations/beautycontest/hallway/sweets_jar.hpp"
#include "locations/beautycontest/hallway/water_cooler.hpp"
#include "locations/beautycontest/makeup_store/lipstick_stand.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Counters 2 wide and 1 high (y -0.5 to 0.5 about their place), each with a half-unit bulb whose grip is 1 x 1.
std::string Counter(const std::string& name, float x, const std::string& keeper) {
    // Builds the scene text of one counter and its bulb, with keeper pasted in as the settings of
    // the component under test. The IDs follow from x: at -4 the counter gets 9360 and the bulb
    // 9460, at 0 they are 9400 and 9500. Two counters exactly ten units apart would share one, the
    // left one's bulb with the right one itself, so keep them closer. The bulbs all wait at the
    // same place, away from the counters.
    return "- name: " + name + "\n  at: [" + std::to_string(x) + R"(, 0]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWIdentifier: {ID: )" +
           std::to_string(9300 + static_cast<int>(x * 10 + 100)) +
           R"(}
  MWSocket: {socketTag: {name: Test\Counter}, MoveToAnimation: false, MakeShureIsInsideCollider: true}
  MWCBeautyContestMakeSureIsInsideCollider: )" +
           keeper + "\n- name: " + name + R"( bulb
  use: toys/draggable
  at: [-9, -2]
  with: {id: )" +
           std::to_string(9400 + static_cast<int>(x * 10 + 100)) +
           R"(, picture: art/beautycontest/entrance/bulb, size: [1, 1], tags: [{socketTag: {name: Test\Counter}}]}
)";
}

// Hands bulbs to the counter's socket directly instead of dragging them, so a test can choose the
// exact place at which one arrives.
class CounterTest : public LocationTest {
protected:
    // Puts the counter's bulb at a place and lets the counter take it; its place after the counter's frame.
    Vec2 Receive(const std::string& counter, Vec2 at) {
        auto& bulb = Thing(counter + " bulb");
        // The place has to be set before the socket takes the bulb, since the correction starts
        // from where the bulb is at that moment. No frame runs before the result is returned.
        bulb.SetWorldPosition(at);
        Component<Core::MWSocket>(counter).Receive(bulb);
        return bulb.WorldPosition();
    }
    Vec2 GripSize(const std::string& counter) {
        // A grip that is not a box gives a size of zero, which fails the comparison in the test
        // instead of reaching through a null pointer.
        auto* box = dynamic_cast<Engine::BoxCollider2D*>(Thing(counter + " bulb").Physics()->DraggableCollider().Get());
        return box ? box->Size() : Vec2{};
    }
};

TEST_F(CounterTest, WhatStandsOutOfTheCounterIsMovedInOnlyAlongTheCorrectedDirections) {
    Room(Counter("Upright", -4, "{vertical: true, horizontal: false}") +
         Counter("Sideways", 0, "{vertical: false, horizontal: true}") +
         Counter("Loose", 4, "{vertical: false, horizontal: false}"));
    Frames(1);
    // The scene text switches the socket's own keeping on, so it must be the component that
    // switched it off. Left on, it could move a bulb in a direction that is not to be corrected.
    EXPECT_FALSE(Component<Core::MWSocket>("Upright").MakeShureIsInsideCollider) << "the counter's own keeping is off";
    // The sums use the grip of 1 x 1, half a unit to each side. At y 0.3 the top is at 0.8, which
    // is 0.3 over the counter's 0.5, so y becomes 0. At x 0.8 the right edge is at 1.3, which is
    // 0.3 beyond 1, so x becomes 0.5. The grip is as high as the counter, so 0 is the one height
    // that fits.
    const struct {
        const char* counter;
        Vec2 at, expected;
    } cases[] = {
        {"Upright", {-4.2f, 0.3f}, {-4.2f, 0}},     // top 0.3 above: lowered by 0.3, x kept
        {"Upright", {-3.2f, -0.4f}, {-3.2f, 0}},    // bottom 0.4 below: raised
        {"Upright", {-4, 0}, {-4, 0}},              // inside: not moved
        {"Sideways", {0.8f, 0.4f}, {0.5f, 0.4f}},   // right edge 0.3 beyond: moved left, y kept
        {"Sideways", {-0.7f, 0.4f}, {-0.5f, 0.4f}}, // left edge 0.2 beyond: moved right
        {"Loose", {4.9f, 0.9f}, {4.9f, 0.9f}},      // nothing corrected
    };
    for (const auto& c : cases) {
        const Vec2 got = Receive(c.counter, c.at);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.counter << " " << c.at.x << "," << c.at.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.counter << " " << c.at.x << "," << c.at.y;
        EXPECT_TRUE(Thing(std::string(c.counter) + " bulb").Sprites()->Owner().ActiveSelf())
            << "shown again in the same frame";
        // The same bulb is used again by the next case for this counter, so the socket has to let
        // go of it first.
        Component<Core::MWSocket>(c.counter).Remove(Thing(std::string(c.counter) + " bulb"));
    }
}

TEST_F(CounterTest, TheGripIsRefittedToThePicturesAfterTheFrameEvenWhenNothingMoved) {
    Room(Counter("Loose", 0, "{vertical: false, horizontal: false}"));
    Frames(1);
    // The middle of a counter that corrects nothing, so a changed grip cannot come from a move.
    Receive("Loose", {0, 0});
    // Read before a frame has passed: the bulb still has the full grip of 1 x 1 from the scene,
    // which is the size the keeping inside is worked out with. The refit follows one frame later.
    EXPECT_NEAR(GripSize("Loose").x, 1, 1e-3f);
    Frames(1);
    EXPECT_NEAR(GripSize("Loose").x, 0.5f, 0.02f) << "the bulb's picture is half a unit wide";
    EXPECT_NEAR(GripSize("Loose").y, 0.5f, 0.02f);
}

// Everything here follows the one tap it hangs under. The two birds differ only in
// disabledFlipState, the mirroring for when the water is off. The dry bubbles have no particle
// effect beside them, to try the follower with nothing to play.
constexpr const char* Taps = R"(
- name: Tap
  use: food/water_tap
  at: [-3, -3]
  with: {id: 9501}
  MWIdentifier: {ID: 9502}
  children:
    - {name: Bird, at: [0, 4], MWIdentifier: {ID: 9503}, SpriteRenderer: {sprite: "emoji:🐦"}}
    - {name: Turned bird, at: [1, 4], MWIdentifier: {ID: 9504}, SpriteRenderer: {sprite: "emoji:🐦"}}
    - name: Bird watcher
      MWCBeautyContestFlipSpriteX: {disabledFlipState: false, rWaterFillerComponent: {_target: "..#MWEWaterFiller"}, rSpriteToFlip: {_target: "../Bird#SpriteRenderer"}}
    - name: Turned bird watcher
      MWCBeautyContestFlipSpriteX: {disabledFlipState: true, rWaterFillerComponent: {_target: "..#MWEWaterFiller"}, rSpriteToFlip: {_target: "../Turned bird#SpriteRenderer"}}
    - name: Bubbles
      MWCBeautyContestWaterFillerBubbles: {waterFiller: "..#MWEWaterFiller"}
      MWEInstantiateParticleSystem: {sprite: "emoji:🫧"}
    - name: Dry bubbles
      MWCBeautyContestWaterFillerBubbles: {waterFiller: "..#MWEWaterFiller"}
)";

class WaterFollowersTest : public LocationTest {};

TEST_F(WaterFollowersTest, TheBirdsAreMirroredAndTheBottleBubblesExactlyWhileTheWaterRuns) {
    Room(Taps);
    Frames(1);
    auto& tap = Component<Extensions::MWEWaterFiller>("Tap");
    auto& bird = Component<Engine::SpriteRenderer>("Tap/Bird");
    auto& turned = Component<Engine::SpriteRenderer>("Tap/Turned bird");
    // Searched for below the object, because the effect component makes the particle system itself
    // and the scene text does not name one.
    const Ref<Engine::ParticleSystem> bubbles = Named("Tap/Bubbles").GetInChildren<Engine::ParticleSystem>();
    ASSERT_TRUE(bubbles);
    EXPECT_FALSE(bird.FlipX());
    // The turned bird's resting state is mirrored, yet it is not applied at the start. The watcher
    // changes the picture when the water starts or stops and leaves it alone until then.
    EXPECT_FALSE(turned.FlipX()) << "the start leaves the mirroring as the scene drew it";
    EXPECT_FALSE(bubbles->IsPlaying());
    // While the water runs a bird has the opposite of its disabledFlipState: false gives mirrored,
    // true gives unmirrored. No frame runs before the checks, so the followers act within the
    // call.
    tap.PlayParticle();
    EXPECT_TRUE(bird.FlipX());
    EXPECT_FALSE(turned.FlipX());
    EXPECT_TRUE(bubbles->IsPlaying());
    // With the water off each bird takes its disabledFlipState itself, so the turned one ends up
    // mirrored, unlike at the start.
    tap.StopParticle();
    EXPECT_FALSE(bird.FlipX());
    EXPECT_TRUE(turned.FlipX()) << "a bird turned at rest faces back when the water stops";
    EXPECT_FALSE(bubbles->IsPlaying());
    EXPECT_FALSE(Named("Tap/Dry bubbles").GetInChildren<Engine::ParticleSystem>()) << "nothing to play, and no fault";
}

// Cups and Jar have one thing each in their pool, so the first one handed out empties them. The
// cups' picture is off in the scene and the jar's heap is on, which tells a picture that was
// switched on from one left alone. The last jar has an empty pool and its heap off.
constexpr const char* Stocks = R"(
- name: Cups
  use: toys/spawner
  at: [-3, 0]
  with: {picture: "emoji:🥤", tag: Test\Cups}
  MWIdentifier: {ID: 9601}
  MWCBeautyContestClickSpawnerPaperCup: {spawner: "./#MWClickSpawner", spriteToDisable: "./Picture#SpriteRenderer"}
  children:
    - {name: Picture, SpriteRenderer: {enabled: false}}
    - name: Pool
      children: [{name: Cup, use: toys/draggable, with: {id: 9602, picture: "emoji:🥤", tags: [{socketTag: {name: Test\Cups}}]}}]
- name: Jar
  use: toys/spawner
  at: [3, 0]
  with: {picture: "emoji:🫙", tag: Test\Jar}
  MWIdentifier: {ID: 9603}
  MWCBeautyContestClickSpawnerEmptySprite: {spawner: "./#MWClickSpawner", spriteToDisable: "./Heap#SpriteRenderer"}
  children:
    - {name: Heap, SpriteRenderer: {sprite: "emoji:🍬"}}
    - name: Pool
      children: [{name: Sweet, use: toys/draggable, with: {id: 9604, picture: "emoji:🍬", tags: [{socketTag: {name: Test\Jar}}]}}]
- name: Empty jar
  use: toys/spawner
  at: [3, 3]
  with: {picture: "emoji:🫙", tag: Test\Empty}
  MWIdentifier: {ID: 9605}
  MWCBeautyContestClickSpawnerEmptySprite: {spawner: "./#MWClickSpawner", spriteToDisable: "./Heap#SpriteRenderer"}
  children:
    - {name: Heap, SpriteRenderer: {sprite: "emoji:🍬", enabled: false}}
    - name: Pool
)";

// The spawners take their things back through the pool manager.
class StockPicturesTest : public LocationTest {
protected:
    // The manager is made and woken by hand here, in the constructor, so it exists before a test
    // builds a room whose spawners need it.
    StockPicturesTest() : pools(new Core::MWPoolManager()) { pools->HandleAwake(); }
    ~StockPicturesTest() override {
        // The manager may already have been destroyed with the rest of the scene, so this is asked
        // first to keep it from being destroyed twice.
        if (!pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        // The instance is static and outlives the test, so it is cleared to keep the next test
        // from finding a manager that is gone.
        Core::MWPoolManager::Instance = nullptr;
    }
    Core::MWPoolManager* pools;
};

TEST_F(StockPicturesTest, TheStackIsGoneWhileTheLastThingIsOutAndBackWhenItReturns) {
    // Allowed for the stock whose pool is empty, and before the room is built so that it covers
    // the start as well.
    AllowError("There are no items to pool from!");
    Room(Stocks);
    Frames(2);
    // The scene has this picture off, so it is the follower that found a thing in the pool and
    // switched it on.
    EXPECT_TRUE(Component<Engine::SpriteRenderer>("Cups/Picture").Enabled()) << "a stock with things shows its picture";
    EXPECT_FALSE(Component<Engine::SpriteRenderer>("Empty jar/Heap").Enabled()) << "an empty one keeps the scene's";
    const struct {
        const char* stock;
        const char* picture;
        const char* thing;
        Vec2 at;
    } stocks[] = {{"Cups", "Cups/Picture", "Cup", {-3, 0}}, {"Jar", "Jar/Heap", "Sweet", {3, 0}}};
    for (const auto& s : stocks) {
        // The press takes the single thing out of the pool, and the drag of 3 units carries it
        // clear of the stock, so letting go does not simply put it back.
        Press(s.at); // the thing handed out is carried away
        DragTo(s.at + Vec2{0, 3});
        Release();
        RunFor(0.5f);
        EXPECT_FALSE(Component<Engine::SpriteRenderer>(s.picture).Enabled()) << s.stock << ": its last one handed out";
        // For a pooled thing this means going back to its pool and not the end of it. The stock
        // then has something to hand out again, and the picture returns.
        Thing(s.thing).DestroyMe();
        Frames(2);
        EXPECT_TRUE(Component<Engine::SpriteRenderer>(s.picture).Enabled()) << s.stock << ": one came back";
    }
}

// The spawner puts its single lipstick out after 0.1 s. The reset component is given an angle but
// no spawner, so it has to find one by itself.
constexpr const char* Stand = R"(
- name: Stand
  at: [0, 0]
  MWIdentifier: {ID: 9701}
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Place], TimeBetweenSpawnsStart: 0.1, TimeBetweenSpawnsEnd: 0.1}
  MWCResetTransformOnSpawn: {rotationTo: 10}
  children:
    - {name: Place}
    - name: Pool
      children: [{name: Lipstick, use: toys/draggable, with: {id: 9702, picture: "emoji:💄", size: [0.6, 0.8]}}]
)";

// Uses the fixture of the stocks because a lipstick goes back to its spawner through the pool
// manager too.
TEST_F(StockPicturesTest, ALipstickThatComesBackToTheStandStandsAtTheStandsAngle) {
    Room(Stand);
    // Several times the wait of 0.1 s, so the lipstick has been put out on its place.
    RunFor(0.5f);
    auto& lipstick = Thing("Lipstick");
    ASSERT_TRUE(lipstick.Owner().ActiveInHierarchy()) << "put out on the stand";
    // An angle well away from 10, so that the stand's own turning is what the check sees. Without
    // it the lipstick might still have the right angle from its first appearance.
    lipstick.SetLocalRotation(75);
    lipstick.DestroyMe();
    Frames(1);
    EXPECT_NEAR(lipstick.LocalRotation(), 10, 1e-3f);
    auto& reset = Component<MWCResetTransformOnSpawn>("Stand");
    // Compares the objects themselves: the spawner in use is the very one on the stand, although
    // the scene text binds none.
    EXPECT_EQ(reset.spawner.Get(), &Component<Core::MWConstantSpawner>("Stand")) << "its own object's spawner";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
