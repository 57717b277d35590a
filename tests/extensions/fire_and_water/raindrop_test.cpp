// Raindrops under real frames: a dripper lets its drops fall one after another, two to four seconds apart, and
// gathers them back after the last; a drop falling into the old bowl's socket fills the bowl a little unless it is
// full, one falling into a sown garden hole waters it, and either way the drop is gone.
#include <gtest/gtest.h>

#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "engine/time/clock.hpp"
#include "extensions/fire_and_water/drips.hpp"
#include "extensions/fire_and_water/rain_drop.hpp"
#include "extensions/garden/seed_bag.hpp"
#include "extensions/garden/seed_hole.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {

// Hangs a dripper with three drops above a spot where either the old bowl's socket or a garden
// hole lies, and watches real frames go by. The dripper's counter tells which drop is next: it
// climbs to 3 and returns to 0 when the drops are gathered. One test records the order and times
// of a whole round; the others wait for a single drop through NextDrop and then look at what it
// landed in. A drop is hidden while it waits, active while it falls, and hidden again once caught.
class RaindropTest : public ThingsTest {
protected:
    RaindropTest() {
        Room(R"(
- name: Cave
  children:
  - name: Drips
    at: [2, 2]
    MWERaindropController:
      rainRCompList: [{_target: ./Drop 1, _objectId: 1}, {_target: ./Drop 2, _objectId: 2}, {_target: ./Drop 3, _objectId: 3}]
    children:
      - {name: Drop 1, use: fire_and_water/rain_drop, with: {id: 1}}
      - {name: Drop 2, use: fire_and_water/rain_drop, with: {id: 2}}
      - {name: Drop 3, use: fire_and_water/rain_drop, with: {id: 3}}
  - name: OldBowlSocketParent_socket
    at: [2, -3.2]
    layer: 8
    BoxCollider2D: {size: [1.6, 1.2], offset: [0, 0.6], isTrigger: true}
    MWIdentifier: {ID: 4}
    MWSocket: {socketTag: {name: Cave\Bowl}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
  # The water is the first picture of the bowl: the one a drop fills.
  - name: Bowl
    at: [5, -2.9]
    layer: 8
    Rigidbody2D: {bodyType: Kinematic}
    BoxCollider2D: [{size: [1.2, 0.8]}, {size: [1.2, 0.8], isTrigger: true}]
    MWPhysics: {placementLayers: [9, 13]}
    MWIdentifier: {ID: 5}
    MWDraggableObject: {socketTags: [{socketTag: {name: Cave\Bowl}}]}
    MWEBowlFromCave: {growThis: ./Sprites/Water}
    children:
      - name: Sprites
        MWSprites: {}
        children:
          - {name: Water, scale: [0.5, 0.5], SpriteRenderer: {sprite: art/fire_and_water/tub_water, sortingOrder: 1}}
          - {name: Picture, SpriteRenderer: {sprite: art/food/bowl}}
  - {name: Seeds, use: garden/flower_seed_bag, at: [-8, -2.7], with: {id: 6}}
  - {name: Hole, use: garden/seed_hole, at: [-3, -3.3], with: {id: 7}}
  - {name: Flower basket, use: garden/flower_pickings, at: [0, -9], with: {a: 20, b: 21, c: 22, d: 23, e: 24, f: 25}}
  - {name: Vegetable basket, use: garden/vegetable_pickings, at: [0, -9], with: {a: 30, b: 31, c: 32, d: 33, e: 34, f: 35}}
)");
        drips = Find("Cave/Drips").Get<MWERaindropController>().Get();
    }
    // Runs until the dripper's next drop has fallen and gone, or lies somewhere; that drop.
    MWERainDrop& NextDrop() {
        Frames(1);
        // The drop is picked before it falls, so the counter may move on meanwhile. A counter of
        // 3, after the last drop, wraps to index 0, the first drop of the next round.
        MWERainDrop& drop = *drips->rainDrops[static_cast<std::size_t>(drips->current % 3)];
        // At most 300 frames, five seconds at 60 a second, which is more than the longest gap of
        // four. The bound keeps a dripper that has stopped from hanging the test.
        for (int i = 0; i < 60 * 5 && !drop.Owner().ActiveSelf(); ++i)
            Frames(1);
        EXPECT_TRUE(drop.Owner().ActiveSelf()) << "no drop fell";
        // A drop that lands where nothing catches it stays active, and the loop then ends after
        // 120 frames. Callers therefore have to check for themselves that the drop is gone.
        for (int i = 0; i < 60 * 2 && drop.Owner().ActiveSelf(); ++i)
            Frames(1);
        return drop;
    }
    Engine::Transform& Water() { return Thing("Water").GetTransform(); }
    MWERaindropController* drips = nullptr;
};

TEST_F(RaindropTest, DropsFallInTurnTwoToFourSecondsApartAndAreGatheredBackAfterTheLast) {
    Frames(2);
    ASSERT_EQ(drips->rainDrops.size(), 3u);
    for (Ref<MWERainDrop>& d : drips->rainDrops)
        EXPECT_FALSE(d->Owner().ActiveSelf()) << "drops wait hidden";
    // Which drop starts falling, and when: drop 1, 2, 3, the gathering (-1), drop 1.
    std::vector<int> order;
    std::vector<float> times;
    std::vector<bool> was(3, false);
    int current = drips->current;
    // Five events are wanted. Even if the first wait and all four gaps last 4 s, that is 20 s, so
    // 22 s are enough.
    for (float t = 0; t < 22 && order.size() < 5; t += 1.f / 60) {
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            const bool on = drips->rainDrops[static_cast<std::size_t>(i)]->Owner().ActiveSelf();
            // Only the change from hidden to active counts as a start; a drop is active for many
            // frames and would otherwise be listed again in each.
            if (on && !was[static_cast<std::size_t>(i)]) {
                order.push_back(i);
                times.push_back(Engine::Time());
            }
            was[static_cast<std::size_t>(i)] = on;
        }
        // The counter falling from 3 to 0 between two frames is the only sign of the gathering,
        // which is why its last value is kept at the end of every pass.
        if (drips->current == 0 && current == 3) {
            order.push_back(-1);
            times.push_back(Engine::Time());
            for (Ref<MWERainDrop>& d : drips->rainDrops) {
                EXPECT_FALSE(d->Owner().ActiveSelf());
                EXPECT_EQ(d->GetTransform().Parent(), &drips->GetTransform()) << "gathered back under the dripper";
            }
        }
        current = drips->current;
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, -1, 0}));
    for (std::size_t i = 1; i < times.size(); ++i) {
        // The 0.05 s of slack is three frames at 60 a second, as a start is noticed only on a
        // frame.
        EXPECT_GE(times[i] - times[i - 1], 2 - 0.05f);
        EXPECT_LE(times[i] - times[i - 1], 4 + 0.05f);
    }
}

TEST_F(RaindropTest, ADropIntoTheBowlsSocketFillsTheBowlUnlessItIsFull) {
    // The socket's trigger is 1.2 high with its middle at 0.6, so it reaches from 0 to 1.2 above
    // the socket; 0.4 is well inside it.
    Bring(*Find("Cave/Bowl").Get<Core::MWDraggableObject>(), At("Cave/OldBowlSocketParent_socket") + Vec2{0, 0.4f});
    ASSERT_EQ(Find("Cave/OldBowlSocketParent_socket").Get<Core::MWSocket>()->Count(), 1);
    // A drop adds 0.07 to both scales, so 0.5 becomes 0.57, while a bowl at 1 stays at 1 and still
    // swallows the drop.
    struct Case {
        float water, after;
    } cases[] = {{0.5f, 0.57f}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.water);
        Water().SetLocalScale({c.water, c.water, 1});
        MWERainDrop& drop = NextDrop();
        EXPECT_FALSE(drop.Owner().ActiveSelf()) << "the drop is caught";
        EXPECT_NEAR(Water().LocalScale().x, c.after, 1e-4f);
        EXPECT_NEAR(Water().LocalScale().y, c.after, 1e-4f);
    }
}

TEST_F(RaindropTest, ADropIntoASownHoleWatersIt) {
    MWESeedHole& hole = *Find("Cave/Hole").Get<MWESeedHole>();
    // Sown by a direct call, since only the watering is under test. It has to come first: the
    // plant measured below belongs to a sown hole.
    ASSERT_TRUE(hole.PlantSeed(*Thing("Seeds").Get<MWESeedBag>()));
    // The hole where the bowl's socket was, under the dripper.
    Find("Cave/OldBowlSocketParent_socket").GetTransform().SetPosition({-6, -3.2f, 0});
    // x = 2 is the dripper's own x. The bowl's socket has just been moved away from there, so it
    // cannot catch the drop first.
    hole.GetTransform().SetPosition({2, -3.3f, 0});
    const float before = hole.plant->GetTransform().LocalScale().x;
    MWERainDrop& drop = NextDrop();
    EXPECT_FALSE(drop.Owner().ActiveSelf());
    RunFor(1.2f);
    EXPECT_GT(hole.plant->GetTransform().LocalScale().x, before + 0.3f) << "a second of watering";
}

} // namespace Mirrowen::Extensions::Testing
