// The beach's small adjusters: the jetty keeps things off its ends, the fish bucket stands its fish on their
// bellies, the sea bottom has its own thud, and the deep water lands things without a hop or a drop sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "locations/beach/beach/fish_bucket.hpp"
#include "locations/beach/beach/jetty.hpp"
#include "locations/beach/sea/sea_bottom.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Each case builds its own jetty, whose planks lie at y 0 from x -3 to 3, with a guard offset of
// 0.2 and one crate to drop on it.
class JettyTest : public LocationTest {
protected:
    // The guard is pasted into the helper's braces as it stands, so it must be a whole YAML pair
    // such as "leftSide: true". The crate's width becomes a scale by dividing by 1.28: a width of
    // 1 gives about 0.78, a width of 7 about 5.47.
    void Build(const std::string& guard, float crateWidth) {
        Room(R"(
- name: Jetty
  at: [0, 0]
  layer: 9
  EdgeCollider2D: {points: [[-3, 0], [3, 0]]}
  MWPlacementCollider: {}
  MWCPlacementColliderHelper: {offset: 0.2, )" +
                 guard + R"(}
)",
             R"(
  children:
    - {name: Crate, use: toys/draggable, at: [-5, 0.5], with: {id: 6960, size: [1, 1], picture: "emoji:📦", scale: )" +
                 std::to_string(crateWidth / 1.28f) + R"(}}
)");
    }
    // Measured from the drawn pictures, not taken from the width asked for, because the expected
    // resting place depends on how wide the crate really came out.
    float Width() { return Core::MWUtilities::CalculateBoundsFromRenderers(Thing("Crate").Owner(), nullptr, {}).width; }
    // Lets the crate go with its middle at x, a little above the planks, and runs until it lies.
    float DropAt(float x) {
        Press(Thing("Crate").WorldPosition());
        DragTo({x, 2});
        BringTo(Thing("Crate"), {x, 1.2f});
        Frames(15);
        Release();
        RunFor(1);
        return Thing("Crate").WorldPositionX();
    }
};

TEST_F(JettyTest, AThingLandingNearAGuardedEndIsMovedInAndSetDownOnThePlanks) {
    struct Case {
        const char* guard;
        float at, width, expected; // expected below 100: x; else: stays where let go
    };
    // With leftSide true only the left end is guarded, so a crate let go at 2.9 stays there; with
    // false it is the right end, and bothSide guards the two.
    for (const Case c : {Case{"leftSide: true", -2.8f, 1, -2.3f}, Case{"leftSide: true", 0, 1, 0},
                         Case{"leftSide: true", 2.9f, 1, 2.9f}, Case{"bothSide: true", 2.9f, 1, 2.3f},
                         Case{"bothSide: true", -2.9f, 1, -2.3f}, Case{"leftSide: false", 2.9f, 1, 2.3f}}) {
        SCOPED_TRACE(std::string(c.guard) + " at " + std::to_string(c.at));
        Build(c.guard, c.width);
        const float w = Width();
        // An expected place equal to the drop place means the crate stays put. The others are
        // written for a width of exactly 1: 3 - 0.2 - 0.5 = 2.3. A crate measured at 0.9 may lie
        // 0.05 nearer the end, so 2.3 becomes 2.35 and, on the left, -2.3 becomes -2.35.
        const float expected = c.expected == c.at ? c.at : c.expected + (0.5f - w / 2) * (c.expected < 0 ? -1 : 1);
        EXPECT_NEAR(DropAt(c.at), expected, 0.02f);
        // The sideways move alone is not enough: the crate's support must also rest at the height
        // of the planks.
        EXPECT_NEAR(Thing("Crate").Physics()->SupportCollider()->GetBounds().Min().y, 0, 0.05f);
    }
}

TEST_F(JettyTest, AThingWiderThanThePlanksIsLeftAlone) {
    Build("leftSide: true", 7);
    // The planks are 6 wide. A crate that came out narrower would be an ordinary guarded landing
    // and not the case meant here.
    ASSERT_GT(Width(), 6);
    // At -1 a crate 7 wide reaches to -4.5, well past the guarded left end, and still it must not
    // be moved.
    EXPECT_NEAR(DropAt(-1), -1, 0.02f);
}

class FishBucketTest : public LocationTest {
protected:
    FishBucketTest() {
        // Made before the test loads its room, so the manager is there when the bucket's spawner
        // starts.
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~FishBucketTest() override {
        Engine::DestroyImmediate(*pools);
        // Instance is static and outlives the fixture; left alone, it would still point at the
        // destroyed manager in the next test.
        Core::MWPoolManager::Instance = nullptr;
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(FishBucketTest, AFishPutOutStandsOnTheSpawnPlaceAndIsSortedByItsBottom) {
    Room(R"(
- name: Bucket
  at: [0, -2]
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Place], TimeBetweenSpawnsStart: 0.1, TimeBetweenSpawnsEnd: 0.1}
  MWCBeachConstantSpawnerHelper: {calculateFromBase: true}
  children:
    - {name: Place, at: [1, 0]}
    - name: Pool
      children:
        - {name: Fish, use: beach/sea_fish, with: {id: 6970}}
)");
    // Both spawn times are 0.1 s, so a second is ample for the fish to leave the pool.
    RunFor(1);
    auto& fish = Thing("Fish");
    ASSERT_TRUE(fish.Owner().ActiveInHierarchy());
    const float h = Core::MWUtilities::CalculateBoundsFromRenderers(fish.Owner(), nullptr, {}).height;
    // The spawn place is at y -2 in the world, the bucket's own height. The fish's bottom goes
    // there, not its middle: a fish 0.5 high has its place at -1.75.
    EXPECT_NEAR(fish.WorldPositionY(), -2 + h / 2, 1e-3f);
    EXPECT_EQ(fish.SortingOrder(),
              Core::MWUtilities::GetOrderByY(fish.Physics()->SupportCollider()->GetBounds().Min().y));
}

class DeepWaterTest : public LocationTest {};

TEST_F(DeepWaterTest, AThingThatFallsThroughTheDeepWaterLandsWithoutAHop) {
    // The water's box covers x -3 to -1 and y -3 to 0, so a crate let go at x -2 falls through it
    // and one let go at x 2 falls clear of it.
    Room(R"(
- {name: Deep water, at: [-2, -1.5], layer: 2, BoxCollider2D: {size: [2, 3], isTrigger: true}, MWCDraggableMuteTrigger: {}}
)",
         R"(
  children:
    - {name: Crate, use: toys/draggable, at: [-5, 0.5], with: {id: 6980, size: [1, 1], picture: "emoji:📦"}}
)");
    auto& crate = Thing("Crate");
    // The drop beside the water is the control: it shows that this same crate does hop and does
    // have a drop sound, without which their absence in the water would mean nothing.
    for (const bool through : {false, true}) {
        SCOPED_TRACE(through ? "through the deep water" : "beside it");
        Press(crate.WorldPosition());
        DragTo({through ? -2.f : 2.f, 2});
        Frames(10);
        Release();
        float highest = 0; // of the pictures above the thing's place: the hop
        // The hop is over before the crate lies still, so its height is looked at after every
        // frame and the greatest kept.
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            highest = std::max(highest, crate.Sprites()->GetTransform().LocalPosition().y);
        }
        // Comparing with the flag checks both ways at once: silent and flat through the water, a
        // sound and a hop beside it.
        EXPECT_EQ(crate.dropSoundVolume == 0, through);
        EXPECT_EQ(highest > 0.05f, !through);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
