// A point kept inside a walkable area of two boxes with a gap between them, as a driven toy car is.
#include <gtest/gtest.h>

#include "core/utilities/poly_navigation.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core {
namespace {

// The layer index, not a mask. Queries take Zone, which is 1 << 12 = 4096, while SetLayer takes
// 12, so the two must not be swapped.
constexpr int ZoneLayer = 12;
const Engine::LayerMask Zone{1u << ZoneLayer};

struct PolyNavigationTest : Mirrowen::Testing::WorldTest {
    // The area: x from -5 to -1 and from 1 to 5, y from -1 to 1.
    PolyNavigationTest() {
        // Each box is 4 wide and 2 high around its centre, so the one at x = 3 covers 1 to 5 and
        // the one at -3 covers -5 to -1.
        for (float x : {-3.f, 3.f}) {
            auto& o = Make("Zone");
            o.SetLayer(ZoneLayer);
            o.GetTransform().SetPosition({x, 0, 0});
            o.Add<Engine::BoxCollider2D>().SetSize({4, 2});
        }
        Frames(1);
    }
};

TEST_F(PolyNavigationTest, TheWayIsCutWhereItFirstLeavesTheArea) {
    struct Case {
        Vec2 start, destination, expected;
        const char* what;
    };
    // Expected is the first crossing of the border: from (3, 0) towards (3, 4) the top at y = 1
    // stops it. The last row moves only 0.1 and is returned whole, though it ends 0.05 outside.
    for (const Case& c : {
             Case{{2, 0}, {4, 0.5f}, {4, 0.5f}, "inside all the way"},
             Case{{2, 0}, {8, 0}, {5, 0}, "out through the right edge"},
             Case{{3, 0}, {3, 4}, {3, 1}, "out through the top"},
             Case{{-3, 0}, {3, 0}, {-1, 0}, "across the gap: stopped at its near side"},
             Case{{4.95f, 0}, {5.05f, 0}, {5.05f, 0}, "a short move is never cut"},
         }) {
        // The destination is passed before the start, the reverse of the order in Case.
        const Engine::RaycastHit2D hit = PolyNavigation::GetLimitedDestinationInPolygon(c.destination, c.start, Zone);
        EXPECT_NEAR(hit.point.x, c.expected.x, 0.02f) << c.what;
        EXPECT_NEAR(hit.point.y, c.expected.y, 0.02f) << c.what;
    }
    EXPECT_TRUE(Engine::Physics2D::QueriesStartInColliders()) << "the setting is given back";

    const Engine::RaycastHit2D edge = PolyNavigation::GetLimitedDestinationInPolygon({8, 0}, {2, 0}, Zone);
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge.normal.x, 1, 1e-3f) << "the border's own normal";
}

TEST_F(PolyNavigationTest, APointSlidesAlongTheBorderAndNeverLeavesTheArea) {
    const auto hitAt = [](Vec2 point, Vec2 normal) {
        Engine::RaycastHit2D h;
        h.point = point;
        h.normal = normal;
        return h;
    };
    struct Case {
        Vec2 start;
        Engine::RaycastHit2D hit;
        float normalSpeed;
        Vec2 expected;
        const char* what;
    };
    // The first rows step by start + share * (hit - start): 0 + 0.5 * 4 = 2, with a share of 3
    // clamped to 1. The third would reach 4.5 + 0.5 * 4.5 = 6.75, beyond the edge at 5, so the
    // start comes back. In the slanted rows the hit lies at 45 degrees, and the part along the
    // border is sin 45 = 0.707.
    for (const Case& c : {
             Case{{0, 0}, hitAt({4, 0}, {1, 0}), 0.5f, {2, 0}, "far from the border: half way"},
             Case{{2, 0}, hitAt({4, 0}, {1, 0}), 3.f, {4, 0}, "the share of the way is at most all of it"},
             Case{{4.5f, 0}, hitAt({9, 0}, {1, 0}), 0.5f, {4.5f, 0}, "a step out of the area is refused"},
             Case{{4.95f, 0}, hitAt({5, 0}, {1, 0}), 1.f, {4.95f, 0}, "pushing straight into the border"},
             Case{{4.95f, 0}, hitAt({5, 0.05f}, {1, 0}), 1.f, {4.95f, 0.707f}, "pushing at a slant: along it"},
             Case{{4.95f, 0}, hitAt({5, -0.05f}, {1, 0}), 1.f, {4.95f, -0.707f}, "the other way"},
         }) {
        const Vec2 next = PolyNavigation::GetSlidedDestinationInPolygon(c.start, c.hit, c.normalSpeed, 1, 0.1f, Zone);
        EXPECT_NEAR(next.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(next.y, c.expected.y, 1e-3f) << c.what;
    }
}

} // namespace
} // namespace Mirrowen::Core
