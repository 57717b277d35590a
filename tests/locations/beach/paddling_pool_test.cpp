// The paddling pool under real touches: a thing dips to its tenth less three quarters of its height and springs a
// quarter back up, passing through what lies under the pool meanwhile; a press ends only its own bob.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/tween/tween.hpp"
#include "locations/beach/beach/paddling_pool.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Sets a pool with its water edge one unit above its floor edge and two toys beside it, then drops
// the toys in by finger. Drop returns as soon as a toy floats, so a test can follow the bob from
// its first frames. The bob is read from its traces: the toy's height, its running tweens, its
// wave, and whether it ignores the pool floor.
class PaddlingPoolTest : public LocationTest {
protected:
    PaddlingPoolTest() {
        Room(R"(
- name: Pool
  children:
    - {name: Pool floor, at: [0, -1], layer: 9, EdgeCollider2D: {points: [[-3, 0], [3, 0]]}}
    - name: Water
      layer: 9
      EdgeCollider2D: {points: [[-3, 0], [3, 0]]}
      SortingGroup: {sortingOrder: 10}
      MWPlacementCollider: {}
      MWCBeachWater: {wave: templates/beach/pool_wave, waterEffectsContainer: ./Waves}
      children: [{name: Waves}]
)",
             R"(
  children:
    - {name: Duck, use: toys/draggable, at: [-4, 0.5], with: {id: 6950, size: [1, 1], picture: "emoji:🦆", scale: 0.83}}
    - {name: Ball, use: toys/draggable, at: [4, 0.5], with: {id: 6951, size: [1, 1], picture: "emoji:⚽"}}
)");
        pool = &Component<MWCBeachWater>("Water");
    }
    // Landed means both: hung under the water and no longer moved by physics.
    bool Floats(const char* name) {
        return Thing(name).GetTransform().Parent() == &pool->GetTransform() && Thing(name).Physics()->Kinematic();
    }
    // Waits at most 60 frames for the landing and gives up without failing, so a test that needs
    // it asserts Floats afterwards.
    void Drop(const char* name, Vec2 to) {
        Press(Thing(name).WorldPosition());
        DragTo(to);
        BringTo(Thing(name), to);
        Frames(15);
        Release();
        for (int i = 0; i < 60 && !Floats(name); ++i)
            Frames(1);
    }
    bool PassesThroughThePool(const char* name) {
        const Ref<Engine::Collider2D> floor = Named("Pool floor").Get<Engine::Collider2D>();
        return Engine::Physics2D::GetIgnoreCollision(*Thing(name).Physics()->SupportCollider(), *floor);
    }
    // A wave is known by its thing's name, such as "Duck_wave". One about to be destroyed may
    // still be listed, so it counts as gone.
    Engine::SceneObject* Wave(const char* name) {
        for (const Ref<Engine::SceneObject>& w : pool->waves)
            if (w && !w->IsDestroyPending() && w->Name() == std::string(name) + "_wave")
                return w.Get();
        return nullptr;
    }
    MWCBeachWater* pool = nullptr;
};

TEST_F(PaddlingPoolTest, AThingDipsToItsTenthLessThreeQuartersOfItsHeightAndRisesAQuarter) {
    Drop("Duck", {0, 1.5f});
    ASSERT_TRUE(Floats("Duck"));
    const float landed = Thing("Duck").GetTransform().LocalPosition().y;
    const float h = Core::MWUtilities::CalculateBoundsFromRenderers(Thing("Duck").Owner(), nullptr, {}).height;
    // A landing at 0.4 with a height of 0.8 gives 0.4 - 0.6 = -0.2. The rise is a quarter of the
    // unrounded height: 0.2075 for 0.83, where 0.8 would give 0.2, a difference the tolerance of
    // 0.001 catches.
    const float bottom = MWCBeachWater::ToTenth(landed) - 0.75f * MWCBeachWater::ToTenth(h);
    Frames(2);
    EXPECT_TRUE(PassesThroughThePool("Duck"));
    ASSERT_NE(Wave("Duck"), nullptr);
    float lowest = landed;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        lowest = std::min(lowest, Thing("Duck").GetTransform().LocalPosition().y);
    }
    EXPECT_NEAR(lowest, bottom, 1e-3f);
    RunFor(2.2f);
    EXPECT_NEAR(Thing("Duck").GetTransform().LocalPosition().y, bottom + 0.25f * h, 1e-3f);
    EXPECT_FALSE(PassesThroughThePool("Duck"));
}

TEST_F(PaddlingPoolTest, APressEndsOnlyThePressedThingsBob) {
    Drop("Duck", {-1.5f, 1.5f});
    Drop("Ball", {1.5f, 1.5f});
    Frames(3);
    // Without a bob still running on the ball, the later check that the press spared it would
    // prove nothing.
    ASSERT_GT(Engine::Tween::Count(Thing("Ball").Owner()), 0);
    Press(Thing("Duck").WorldPosition());
    Frames(2);
    EXPECT_EQ(Engine::Tween::Count(Thing("Duck").Owner()), 0);
    EXPECT_FALSE(PassesThroughThePool("Duck"));
    EXPECT_EQ(Wave("Duck"), nullptr);
    EXPECT_GT(Engine::Tween::Count(Thing("Ball").Owner()), 0);
    Release();
    RunFor(2.6f);
    EXPECT_FALSE(PassesThroughThePool("Ball")); // its bob ran to the end
    // A bob that ends by itself leaves its wave in place, while the press took the duck's away.
    EXPECT_NE(Wave("Ball"), nullptr);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
