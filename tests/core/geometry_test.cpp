/*
 * Checks the hull, rectangle and interpolation helpers against literal values, with no scene or
 * world needed.
 */
#include <gtest/gtest.h>

#include "core/geometry/convex_hull.hpp"
#include "core/geometry/rectangle.hpp"
#include "core/utilities/front_end_utils.hpp"

namespace Mirrowen::Core {
namespace {

using Engine::Vec2;
using Points = std::vector<Vec2>;

// A point equal to the origin has no direction and gives 3600, above the real angles; straight
// down is 270, not -90.
TEST(ConvexHull, PseudoAnglesRiseCounterClockwise) {
    struct Case {
        float x2, y2, expected;
    };
    for (const Case& c :
         {Case{1, 0, 0}, Case{0, 1, 90}, Case{-1, 0, 180}, Case{0, -1, 270}, Case{1, 1, 45}, Case{0, 0, 3600}})
        EXPECT_FLOAT_EQ(ConvexHull::AngleValue(0, 0, c.x2, c.y2), c.expected) << c.x2 << "," << c.y2;
}

TEST(ConvexHull, WalksCounterClockwiseFromTheLowestLeftmostPoint) {
    struct Case {
        const char* what;
        Points in, hull;
    };
    // Input order decides about a point on an edge: (1, 0) stays when it comes before (2, 0) and
    // is dropped when (2, 0) was met first.
    const Case cases[] = {
        {"inner point dropped", {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"lowest ties go left", {{3, 0}, {1, 0}, {2, 3}}, {{1, 0}, {3, 0}, {2, 3}}},
        {"edge points in walk order are kept", {{0, 0}, {1, 0}, {2, 0}, {2, 2}}, {{0, 0}, {1, 0}, {2, 0}, {2, 2}}},
        {"first met on an edge wins", {{0, 0}, {2, 0}, {1, 0}, {2, 2}}, {{0, 0}, {2, 0}, {2, 2}}},
        {"two equal points", {{1, 1}, {1, 1}}, {{1, 1}}},
        {"two points, lowest first", {{1, 5}, {0, 2}}, {{0, 2}, {1, 5}}},
        {"one point comes back as given", {{4, 4}}, {{4, 4}}},
        {"no point", {}, {}},
    };
    for (const Case& c : cases) {
        const Points copy = c.in;
        EXPECT_EQ(ConvexHull::MakeConvexHull(c.in), c.hull) << c.what;
        EXPECT_EQ(c.in, copy) << "the input is not changed";
    }
}

TEST(Rectangle, IsCentreBased) {
    // Centre first, then width and height: 4 wide about x = 0 spans -2 to 2. SetCenter keeps the
    // size, so the corner below becomes (10 + 2, 10 - 1).
    Rectangle r(0, 0, 4, 2);
    EXPECT_EQ((std::vector<float>{r.xMin(), r.xMax(), r.yMin(), r.yMax()}), (std::vector<float>{-2, 2, -1, 1}));
    EXPECT_EQ(r.LeftTopCorner(), (Vec2{-2, 1}));
    EXPECT_EQ(r.Bottom(), (Vec2{0, -1}));
    r.SetCenter({10, 10});
    EXPECT_EQ(r.RightBottomCorner(), (Vec2{12, 9}));
}

TEST(FrontEndUtils, InterstitialPositionsLieOnTheWayAtZeroDepth) {
    EXPECT_EQ(FrontEndUtils::GetInterstitialPosition({0, 0, 5}, {10, 4, 5}), (Engine::Vec3{3, 0, 0}));
    // Factors outside 0 to 1 stop at the ends: 2 gives x = 10 and not 20, -1 gives y = 0 and not
    // -4.
    EXPECT_EQ(FrontEndUtils::GetInterstitialPosition({0, 0, 5}, {10, 4, 5}, 2, -1), (Engine::Vec3{10, 0, 0}));
}

} // namespace
} // namespace Mirrowen::Core
