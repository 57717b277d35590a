// Road lines: the geometry of points and segments, and the network made from lists of road lines; the waypoint
// schedule that a finger fills.
#include <gtest/gtest.h>

#include "features/travel/road_grid/map_builder.hpp"
#include "features/travel/road_grid/road_lines.hpp"
#include "features/travel/road_grid/waypoint_schedule.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

TEST(RoadLines, PointsAgainstSegments) {
    const Vec3 a{0, 0, 0}, b{10, 0, 0};
    struct Case {
        Vec3 point;
        int side;
        Vec3 nearest;
    } cases[] = {{{0, 0, 0}, 1, {0, 0, 0}},
                 {{10, 0, 0}, 0, {10, 0, 0}},
                 {{4, 0, 3}, 0, {4, 0, 0}},
                 {{-2, 0, 1}, 1, {0, 0, 0}},
                 {{12, 0, 1}, 2, {10, 0, 0}}};
    for (const Case& c : cases) {
        EXPECT_EQ(PathLine::PointOnWhichSideOfLineSegment(a, b, c.point), c.side);
        EXPECT_EQ(PathLine::ProjectPointOnLineSegment(a, b, c.point), c.nearest);
    }
    EXPECT_EQ(PathLine::ProjectPointOnLineSegment(a, a, {3, 3, 3}), a) << "a segment of no length is its point";

    PathLine line({0, 0, 0}, {10, 0, 0}), swapped({10, 0, 0}, {0, 0, 0}), other({0, 0, 0}, {10, 0, 1});
    EXPECT_TRUE(line.Equals(&swapped));
    EXPECT_FALSE(line.Equals(&other));
    EXPECT_FALSE(line.Equals(nullptr));
    line.Offset(-2);
    EXPECT_EQ(line.start.pos, Vec3(1, 0, 0));
    EXPECT_EQ(line.end.pos, Vec3(9, 0, 0));
    line.Offset(4);
    EXPECT_EQ(line.end.pos, Vec3(11, 0, 0));
}

struct RoadNetwork : Testing::WorldTest {};

TEST_F(RoadNetwork, ThreeByThreeLinesGiveTwelveEdgesBridgedAtEveryJoint) {
    Engine::SceneObject& holder = Make("Holder");
    holder.SetActive(false); // a builder that builds nothing: only its line network is used here
    holder.Add<vMapGrid>();
    holder.Add<vMapPathfinding>();
    auto& map = holder.Add<GenerateMap>();
    for (int i = 0; i < 3; ++i) {
        map.horizontalLines.push_back(std::make_shared<PathLine>(Vec3(10.f * i, 0, 0), Vec3(10.f * i, 0, 20)));
        map.verticalLines.push_back(std::make_shared<PathLine>(Vec3(0, 10.f * i, 0), Vec3(20, 10.f * i, 0)));
    }
    map.intersectionRadius = 4;
    map.ProcessLines();
    ASSERT_EQ(map.intersectionPoints.size(), 1u);
    EXPECT_EQ(map.intersectionPoints[0], Vec3(10, 0.5f, 10));
    EXPECT_EQ(map.processedLines.size(), 34u) << "12 edges and 22 connectors";
    // The edges drew back by an eighth of the radius at each end.
    EXPECT_EQ(map.processedLines[0]->start.pos, Vec3(0, 0.5f, 0.5f));
    EXPECT_EQ(map.processedLines[0]->end.pos, Vec3(0, 0.5f, 9.5f));
    for (const auto& line : map.processedLines) {
        EXPECT_FALSE(line->startConnections.empty());
        EXPECT_FALSE(line->endConnections.empty());
        for (const Vertice* v : line->startConnections)
            EXPECT_TRUE(PathLine::Same(v->pos, line->start.pos));
    }
}

TEST(WaypointSchedule, AFingerDraggedAcrossNeighboursFillsTheQueue) {
    vWayPointSystem w(4, 4, 0.5f, {0, 1, 0});
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            w.AddWaypoint(x, y, {10.f * x, 0, 10.f * y});
    const Vec3 car{};
    auto over = [&](int x, int y) { w.Update(Vec3(10.f * x, 1, 10.f * y), car); };
    over(0, 0);
    over(1, 0);
    over(2, 0);
    ASSERT_EQ(w.schedule.size(), 3u);
    over(3, 1); // a diagonal step: the update ends without it
    EXPECT_EQ(w.schedule.size(), 3u);
    over(3, 3); // not a neighbour
    EXPECT_EQ(w.schedule.size(), 3u);
    over(1, 0); // back over one already queued: the queue is cut back to end there
    ASSERT_EQ(w.schedule.size(), 2u);
    EXPECT_EQ(w.schedule.back(), w.Waypoint(1, 0));
    over(0, 0);
    EXPECT_EQ(w.schedule.size(), 1u) << "the first entry is never removed";

    // Driving it: each waypoint reached is emptied in place and the next one is aimed at.
    w.Begin();
    over(0, 0);
    over(0, 1);
    EXPECT_EQ(w.GetNextDestination({0, 1, 30}, {0, 1, 5}, "U"), Vec3(0, 1, 0));
    EXPECT_EQ(w.GetNextDestination({0, 1, 30}, {0, 1, 0.1f}, "U"), Vec3(0, 1, 10));
    EXPECT_EQ(w.schedule[0], nullptr);
    EXPECT_EQ(w.next, 1);
    EXPECT_EQ(w.GetNextDestination({0, 1, 30}, {0, 1, 10}, "U"), Vec3(0, 1, 10))
        << "the last one reached: the vehicle stays";
    EXPECT_EQ(w.next, 2);
    w.Next(); // past the end of the queue there is nothing to empty
    w.Next();
    EXPECT_EQ(w.schedule.size(), 2u);
    EXPECT_EQ(w.next, 4);

    EXPECT_EQ(w.GetNextDestination({0, 1, 1}, {0, 1, 0}, "U"), Vec3(0, 1, 0)) << "a finger on the vehicle stops it";
    EXPECT_TRUE(w.schedule.empty());
    EXPECT_EQ(w.next, 0);
}

TEST(WaypointSchedule, WithAnEmptyQueueTheFingersDirectionPicksTheNearestWaypointThatWay) {
    vWayPointSystem w(3, 3, 0.5f, {});
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            w.AddWaypoint(x, y, {10.f * x, 0, 10.f * y});
    const Vec3 at{10, 0, 10};
    struct Case {
        Vec3 finger;
        int x, y;
    } cases[] = {{{30, 0, 11}, 2, 1}, {{-30, 0, 9}, 0, 1}, {{10, 0, 40}, 1, 2}, {{9, 0, -40}, 1, 0}};
    for (const Case& c : cases) {
        const vWayPoint* p = w.GetFromDirection(c.finger, at);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->x, c.x);
        EXPECT_EQ(p->y, c.y);
    }
    EXPECT_EQ(w.GetFromDirection({30, 0, 10}, {20, 0, 10}), nullptr) << "nothing further that way";
    w.GetBetween({14, 0, 10});
    EXPECT_EQ(w.closest1, w.Waypoint(1, 1));
    EXPECT_EQ(w.closest2, w.Waypoint(0, 1));
    EXPECT_EQ(w.GetClosestPoint({2, 0, 1}, w.Waypoint(0, 0)), w.Waypoint(1, 0));
}

} // namespace
} // namespace Mirrowen::Features
