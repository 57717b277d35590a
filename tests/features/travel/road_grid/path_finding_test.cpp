// The road-grid map's path finding: the cells of the road pattern, the cell under a point, and the A* search.
#include <gtest/gtest.h>

#include "features/travel/road_grid/map_pathfinding.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Features {
namespace {

struct PathFinding : Testing::WorldTest {
    PathFinding() {
        auto& o = Make("Map");
        grid = &o.Add<vMapGrid>();
        finder = &o.Add<vMapPathfinding>();
        // The map's own grid: 5 × 4 islands of 10 × 5 with roads of 3, centred on the origin.
        grid->CreateGrid(68, 35, {-34, 0.1f, -18}, 12, 7);
    }
    // The world point over a cell's centre, for the lookup's one-unit shift along z.
    Vec3 Over(int x, int y) const { return grid->GetNode(x, y)->worldPosition; }
    vMapGrid* grid;
    vMapPathfinding* finder;
};

TEST_F(PathFinding, CellsFollowTheRoadPattern) {
    struct Case {
        int x, y;
        bool walkable;
        int penalty;
        const char* kind;
    } cases[] = {{1, 2, true, 0, "road"},
                 {2, 2, true, 0, "road (row phase 0)"},
                 {3, 3, false, 1000, "block"},
                 {2, 3, true, 1000, "verge (column phase 1)"},
                 {0, 10, true, 1000, "border"},
                 {30, 1, true, 1000, "border (row 1)"},
                 {14, 5, true, 0, "road (second road column)"},
                 {5, 10, true, 0, "road (second road row)"},
                 {13, 3, true, 1000, "verge (column phase 12)"},
                 {5, 8, true, 1000, "verge (row phase 6)"}};
    for (const Case& c : cases) {
        const vMapNode* n = grid->GetNode(c.x, c.y);
        ASSERT_TRUE(n) << c.kind;
        EXPECT_EQ(n->walkable, c.walkable) << c.kind;
        EXPECT_EQ(n->penalty, c.penalty) << c.kind;
    }
    EXPECT_EQ(grid->GetNode(68, 0), nullptr);
    EXPECT_EQ(grid->GetNode(0, -1), nullptr);
    EXPECT_EQ(grid->gridWorldSize, Vec2(67, 34));
    EXPECT_EQ(grid->GetNode(1, 2)->worldPosition, Vec3(-32.5f, 0.1f, -15.5f));
}

TEST_F(PathFinding, ThePointUnderACellAndPointsOutsideClampToTheBorder) {
    EXPECT_EQ(grid->NodeFromWorldPoint({-500, 0, 0})->gridX, 0);
    EXPECT_EQ(grid->NodeFromWorldPoint({500, 0, 500})->gridX, 67);
    EXPECT_EQ(grid->NodeFromWorldPoint({500, 0, 500})->gridY, 34);
    EXPECT_EQ(grid->NodeFromWorldPoint({0, 0, -500})->gridY, 0);
    const vMapNode* middle = grid->NodeFromWorldPoint({0, 0, -1});
    EXPECT_EQ(middle->gridX, 34); // 67 × 0.5 = 33.5 goes to the even 34
    EXPECT_EQ(middle->gridY, 17);
    EXPECT_EQ(grid->GetNeighbours(*grid->GetNode(0, 0)).size(), 3u);
    EXPECT_EQ(grid->GetNeighbours(*grid->GetNode(5, 5)).size(), 8u);

    Ref<vMapGrid> empty = &Make("Empty").Add<vMapGrid>();
    EXPECT_EQ(empty->NodeFromWorldPoint({}), nullptr) << "no grid yet: no cell";
}

TEST_F(PathFinding, DistancesCountStraightAndDiagonalSteps) {
    const vMapNode a(true, {}, 0, 0, 0), b(true, {}, 3, 5, 0), c(true, {}, 7, 0, 0);
    EXPECT_EQ(vMapPathfinding::GetDistance(a, b), 62);
    EXPECT_EQ(vMapPathfinding::GetDistance(a, c), 70);
}

TEST_F(PathFinding, ASearchStoresTheCellsAfterTheStartAndKeepsToTheRoads) {
    // Along the first road row, from column 1 to column 14: thirteen steps on road cells.
    const Vec3 from = Over(1, 2) - Vec3(0, 0, 1), to = Over(14, 2) - Vec3(0, 0, 1);
    finder->FindPath(from, to);
    ASSERT_TRUE(grid->newPath);
    ASSERT_EQ(grid->path.size(), 13u);
    EXPECT_EQ(grid->path.front(), grid->GetNode(2, 2));
    EXPECT_EQ(grid->path.back(), grid->GetNode(14, 2));
    for (const vMapNode* n : grid->path)
        EXPECT_EQ(n->penalty, 0);
    EXPECT_EQ(grid->path.back()->gCost, 130);

    // Round a block: from the first road row to the next one, no cell of the path is closed.
    finder->FindPath(Over(3, 2) - Vec3(0, 0, 1), Over(3, 10) - Vec3(0, 0, 1));
    ASSERT_FALSE(grid->path.empty());
    for (const vMapNode* n : grid->path)
        EXPECT_TRUE(n->walkable);
    EXPECT_EQ(grid->path.back(), grid->GetNode(3, 10));
}

TEST_F(PathFinding, EachSearchStartsFromNothingSpent) {
    // The way back starts on a cell that the way there reached at a cost; that cost is not carried into the
    // way back, so a search costs the same however many came before it.
    const Vec3 a = Over(1, 2) - Vec3(0, 0, 1), b = Over(14, 2) - Vec3(0, 0, 1);
    for (int i = 0; i < 3; ++i) {
        finder->FindPath(a, b);
        EXPECT_EQ(grid->path.back()->gCost, 130);
        finder->FindPath(b, a);
        EXPECT_EQ(grid->path.back()->gCost, 130);
    }
}

TEST_F(PathFinding, TheSameCellGivesAnEmptyPathAndAClosedEndKeepsTheLastOne) {
    finder->FindPath(Over(1, 2) - Vec3(0, 0, 1), Over(1, 2) - Vec3(0, 0, 1));
    EXPECT_TRUE(grid->newPath);
    EXPECT_TRUE(grid->path.empty());

    finder->FindPath(Over(1, 2) - Vec3(0, 0, 1), Over(4, 2) - Vec3(0, 0, 1));
    const std::vector<vMapNode*> kept = grid->path;
    grid->newPath = false;
    finder->FindPath(Over(1, 2) - Vec3(0, 0, 1), Over(4, 4) - Vec3(0, 0, 1)); // a block cell
    EXPECT_FALSE(grid->newPath);
    EXPECT_EQ(grid->path, kept);
}

TEST_F(PathFinding, ThePublicSearchAimsFromTheSeekerAtTheTargetAndRecordsWhere) {
    auto& car = Make("Car");
    auto& goal = Make("Goal");
    car.GetTransform().SetPosition(Over(1, 2) - Vec3(0, 0, 1));
    goal.GetTransform().SetPosition(Over(4, 4) - Vec3(0, 0, 1));
    finder->seeker = &car.GetTransform();
    finder->target = &goal.GetTransform();
    finder->FindPath();
    EXPECT_FALSE(grid->newPath) << "unreachable";
    EXPECT_EQ(grid->target, goal.GetTransform().Position()) << "recorded whether or not a path was found";
    goal.GetTransform().SetPosition(Over(6, 2) - Vec3(0, 0, 1));
    finder->FindPath();
    EXPECT_TRUE(grid->newPath);
    EXPECT_EQ(grid->path.size(), 5u);
}

} // namespace
} // namespace Mirrowen::Features
