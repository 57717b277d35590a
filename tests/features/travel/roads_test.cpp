#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "features/travel/roads.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

using IntNode = RouteGraph::GraphNode<int>;

struct Edge {
    int from, to, weight;
};

// The route by node values on a graph of nodes 0..count-1 whose edges are added in the listed order.
std::vector<int> Route(int count, const std::vector<Edge>& edges, int start, int finish, bool* noPath = nullptr) {
    std::vector<std::unique_ptr<IntNode>> nodes;
    std::vector<IntNode*> graph;
    for (int i = 0; i < count; ++i) {
        nodes.push_back(std::make_unique<IntNode>(i));
        graph.push_back(nodes.back().get());
    }
    for (const Edge& e : edges)
        nodes[e.from]->AddNeighbour(*nodes[e.to], e.weight);
    RouteGraph::Dijkstra<int> dijkstra(graph);
    bool missed = false;
    dijkstra.noPath = [&missed] { missed = true; };
    std::vector<int> route;
    for (IntNode* node : dijkstra.FindShortestPathBetween(*nodes[start], *nodes[finish]))
        route.push_back(node->Value);
    if (noPath)
        *noPath = missed;
    return route;
}

TEST(RouteGraphTest, ShortestRoutesOnATableOfGraphs) {
    struct Case {
        const char* name;
        int count;
        std::vector<Edge> edges;
        int start, finish;
        std::vector<int> route;
    };
    const std::vector<Case> cases = {
        {"start is finish", 3, {{0, 1, 5}, {1, 2, 5}}, 1, 1, {1}},
        {"a chain", 4, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}}, 0, 3, {0, 1, 2, 3}},
        {"the way round is shorter", 3, {{0, 2, 10}, {0, 1, 3}, {1, 2, 3}}, 0, 2, {0, 1, 2}},
        {"edges go both ways", 3, {{1, 0, 4}, {2, 1, 4}}, 0, 2, {0, 1, 2}},
        // Two routes of 4 to node 3: through 1 and through 2. The finish's first edge decides.
        {"tie: the finish's first edge wins", 4, {{1, 3, 2}, {2, 3, 2}, {0, 1, 2}, {0, 2, 2}}, 0, 3, {0, 1, 3}},
        {"tie the other way round", 4, {{2, 3, 2}, {1, 3, 2}, {0, 1, 2}, {0, 2, 2}}, 0, 3, {0, 2, 3}},
        // Two points in one place: a zero edge either side of the finish.
        {"zero edge on the way", 4, {{0, 1, 3}, {1, 2, 0}, {2, 3, 3}}, 0, 3, {0, 1, 2, 3}},
        {"zero edges only", 3, {{0, 1, 0}, {1, 2, 0}}, 0, 2, {0, 1, 2}},
        {"zero edge at the finish", 3, {{0, 1, 5}, {1, 2, 0}, {2, 1, 0}}, 0, 2, {0, 1, 2}},
        // 1, 2 and 3 share one distance; the finish's first edge is to 2, settled before it.
        {"zero cycle round the finish", 4, {{0, 1, 1}, {1, 2, 0}, {2, 1, 0}, {2, 3, 0}, {3, 1, 0}}, 0, 3, {0, 1, 2, 3}},
        // Node 1 lists the zero edge to the finish first: a walk back that took it would go back and forth.
        {"zero edge listed first", 3, {{1, 2, 0}, {0, 1, 5}}, 0, 2, {0, 1, 2}},
        {"zero edges listed first on a longer way",
         5,
         {{3, 4, 0}, {2, 3, 0}, {1, 2, 0}, {0, 1, 2}, {0, 4, 7}},
         0,
         4,
         {0, 1, 2, 3, 4}},
        {"zero edge back to the start", 3, {{0, 1, 0}, {1, 0, 0}, {1, 2, 2}}, 0, 2, {0, 1, 2}},
        {"a doubled edge is harmless", 3, {{0, 1, 2}, {1, 0, 2}, {1, 2, 2}}, 0, 2, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool noPath = true;
        EXPECT_EQ(Route(c.count, c.edges, c.start, c.finish, &noPath), c.route);
        EXPECT_FALSE(noPath);
    }
}

TEST(RouteGraphTest, NoRouteBetweenSeparatePartsIsEmptyAndSaysSo) {
    bool noPath = false;
    EXPECT_TRUE(Route(4, {{0, 1, 1}, {2, 3, 1}}, 0, 3, &noPath).empty());
    EXPECT_TRUE(noPath);
}

// Every node the search reaches ends settled with its final distance, the finish or not.
TEST(RouteGraphTest, TheSearchSettlesEveryReachableNode) {
    IntNode a(0), b(1), c(2), far(3);
    a.AddNeighbour(b, 4);
    b.AddNeighbour(c, 4);
    RouteGraph::Dijkstra<int> dijkstra({&a, &b, &c, &far});
    ASSERT_EQ(dijkstra.FindShortestPathBetween(a, b).size(), 2u);
    EXPECT_TRUE(c.Visited);
    EXPECT_EQ(c.TentativeDistance, 8);
    EXPECT_FALSE(far.Visited);
    EXPECT_EQ(far.TentativeDistance, RouteGraph::Unreached);
}

TEST(RouteGraphTest, TheQueueSortsBeforeEachRemoval) {
    RouteGraph::PriorityQueue<int> queue;
    EXPECT_EQ(queue.Pop(), 0);
    for (int v : {5, 2, 9})
        queue.Push(v);
    EXPECT_TRUE(queue.Contains(9));
    EXPECT_EQ(queue.Pop(), 2);
    queue.Push(1);
    EXPECT_EQ(queue.Pop(), 1);
    EXPECT_EQ(queue.Count(), 2u);
}

class RoadsTest : public Testing::WorldTest {
protected:
    GPSPathPoint& Point(Engine::SceneObject& parent, std::string name, Vec3 at) {
        auto& object = Make(std::move(name), &parent);
        object.GetTransform().SetPosition(at);
        return object.Add<GPSPathPoint>();
    }
    static std::vector<std::string> Names(const std::vector<Ref<GPSPathPoint>>& route) {
        std::vector<std::string> names;
        for (const auto& point : route)
            names.push_back(point->Owner().Name());
        return names;
    }
};

// The weights are measured when the network is made, a hundredth of a unit per 1, truncated: a point 0.0149 away
// weighs 1 and one 0.0099 away 0, so the short detour through B and C (1 + 0 + 1 = 2) beats the straight 3.
TEST_F(RoadsTest, WeightsAreTruncatedHundredthsAndAOneWayJoinGoesBothWays) {
    auto& map = Make("Map");
    auto& roads = Make("Roads", &map);
    auto& a = Point(roads, "A", {0, 0, 0});
    auto& b = Point(roads, "B", {0.0149f, 0, 0});
    auto& c = Point(roads, "C", {0.0149f, 0.0099f, 0});
    auto& d = Point(roads, "D", {0.0298f, 0.0099f, 0});
    auto& straight = Point(roads, "Straight", {0.0f, 0.035f, 0});
    a.Conections = {Ref<GPSPathPoint>(&b), Ref<GPSPathPoint>(&straight)};
    b.Conections = {Ref<GPSPathPoint>(&c)};
    d.Conections = {Ref<GPSPathPoint>(&c), Ref<GPSPathPoint>(&straight)}; // only D lists them
    auto& finder = map.Add<GPSPathFinder>();
    EXPECT_EQ(Names(finder.Points()), (std::vector<std::string>{"A", "B", "C", "D", "Straight"}));
    EXPECT_EQ(Names(finder.CalculateBestPath(a, d)), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(Names(finder.CalculateBestPath(d, a)), (std::vector<std::string>{"D", "C", "B", "A"}));
    // Moved afterwards, the points keep the weights they had.
    straight.GetTransform().SetPosition({0.03f, 0.01f, 0});
    EXPECT_EQ(Names(finder.CalculateBestPath(a, d)), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(RoadsTest, APointOutsideTheNetworkGivesNoRoute) {
    auto& map = Make("Map");
    auto& a = Point(map, "A", {0, 0, 0});
    auto& other = Make("Elsewhere").Add<GPSPathPoint>();
    auto& finder = map.Add<GPSPathFinder>();
    AllowError("no path");
    EXPECT_TRUE(finder.CalculateBestPath(a, other).empty());
}

} // namespace
} // namespace Mirrowen::Features
