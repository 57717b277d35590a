// The rope hose drawn as a curve from its fixed end to its nozzle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "locations/location_fixture.hpp"
#include "locations/shared/rope_hose.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

TEST(RopeHoseCurve, HasSmoothnessPointsForEachControlPointFromTheFirstToTheLast) {
    const Vec2 control[] = {{0, 0}, {1, -2}, {4, 0}};
    struct Case {
        float smoothness;
        std::size_t points;
    };
    // Below 1 counts as 1; a half goes to the even neighbour.
    for (const Case c : {Case{0.2f, 3}, Case{1, 3}, Case{2.5f, 6}, Case{3, 9}, Case{3.5f, 12}}) {
        const std::vector<Vec3> curve = MWCGrandparentsHose::MakeSmoothCurve(control, c.smoothness);
        ASSERT_EQ(curve.size(), c.points) << c.smoothness;
        EXPECT_EQ(curve.front(), (Vec3{0, 0, 0}));
        EXPECT_EQ(curve.back(), (Vec3{4, 0, 0}));
    }
    const std::vector<Vec3> three = MWCGrandparentsHose::MakeSmoothCurve(control, 1);
    EXPECT_FLOAT_EQ(three[1].x, 1.5f) << "the middle of a quadratic curve";
    EXPECT_FLOAT_EQ(three[1].y, -1);
    const Vec2 one[] = {{2, 3}};
    EXPECT_EQ(MWCGrandparentsHose::MakeSmoothCurve(one, 1), (std::vector<Vec3>{{2, 3, 0}}));
}

class RopeHoseTest : public LocationTest {
protected:
    void SetUp() override {
        Room(R"(
- name: Hose
  MWCGrandparentsHose: {backLine: "./Back#LineRenderer", frontLine: "./Front#LineRenderer", minPoint: -5, cutRadius: 1, lineWidth: 0.2, layerOrder: 7}
  children:
    - {name: Back, LineRenderer: {useWorldSpace: false}}
    - {name: Front, LineRenderer: {useWorldSpace: false}}
)");
        hose = &Component<MWCGrandparentsHose>("Hose");
        back = &Component<Engine::LineRenderer>("Back");
        front = &Component<Engine::LineRenderer>("Front");
    }
    // The curve's point halfway: a quarter of each end's y and half the middle control point's.
    float Middle() { return hose->Points()[4].y; }

    MWCGrandparentsHose* hose = nullptr;
    Engine::LineRenderer* back = nullptr;
    Engine::LineRenderer* front = nullptr;
};

TEST_F(RopeHoseTest, TheHoseSagsByItsLengthBetweenTheLeastAndTheMostButNeverBelowItsLowestPoint) {
    struct Case {
        Vec2 end;
        float minPoint, middleY;
    };
    const Case cases[] = {
        {{0, 0}, -5, -2.1f / 2},                // at the fixed end: the least sag, a loop below both ends
        {{2.5f, 0}, -5, -2.5f / 2},             // sag as long as the hose
        {{6, 0}, -5, -3.1f / 2},                // far: the most sag
        {{6, 2}, -5, (1 - 3.1f) / 2 + 2.f / 4}, // the middle control point 3.1 below the straight line's middle
        {{6, 0}, -2, -2.f / 2},                 // never below the lowest point
    };
    for (const Case& c : cases) {
        hose->minPoint = c.minPoint;
        hose->MoveRope(c.end);
        ASSERT_EQ(hose->Points().size(), 9u);
        EXPECT_NEAR(Middle(), c.middleY, 1e-5f) << c.end.x << "," << c.end.y;
        EXPECT_EQ(hose->Points().back(), (Vec3{c.end.x, c.end.y, 0}));
    }
}

TEST_F(RopeHoseTest, TheBackLineDrawsWithinTheCutRadiusAndTheFrontLineGoesOnFromItsLastPoint) {
    hose->cutRadius = 1.5f;
    hose->MoveRope({6, 0});
    EXPECT_TRUE(back->Enabled());
    EXPECT_TRUE(front->Enabled());
    ASSERT_EQ(back->PositionCount(), 2); // the fixed end and the next point lie within 1.5
    EXPECT_EQ(front->GetPosition(0), back->GetPosition(1)) << "the two lines meet";
    EXPECT_EQ(front->PositionCount(), 8);
    EXPECT_EQ(back->SortingOrder(), 7);

    hose->cutRadius = 0;
    hose->MoveRope({6, 0});
    EXPECT_TRUE(back->Enabled());
    EXPECT_EQ(back->PositionCount(), 1) << "only the fixed end";
    EXPECT_EQ(front->GetPosition(0), (Vec3{0, 0, 0}));
    EXPECT_EQ(front->PositionCount(), 9);
}

TEST_F(RopeHoseTest, ACurveThatLeavesTheCutCircleAndComesBackShowsOnlyTheBackLine) {
    hose->cutRadius = 1;
    hose->MoveRope({0, 0}); // the loop dips 1.05 below the fixed end and comes back to it
    EXPECT_TRUE(back->Enabled());
    EXPECT_FALSE(front->Enabled());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
