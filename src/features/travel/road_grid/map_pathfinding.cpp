/*
 * Lays the map out as square cells and searches them for a way between two points. CreateGrid
 * settles which cells can be entered and what entering costs; FindPath turns both points into
 * cells, spreads from the start through neighbours, and gives the chain of parents to the grid as
 * its path. Costs and parents live in the cells, so successive searches share them, and the path
 * points into the grid's own storage.
 */
#include "features/travel/road_grid/map_pathfinding.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

// The phases count cells since the last road, run from 0 to the skip and wrap, and stand still
// over the border. With skipX = skipY = 5, columns 1 and 7 and rows 2 and 8 are road; column
// phases 2 to 4 within row phases 1 to 3 are closed, and the rest keeps the 1000 penalty.
void vMapGrid::CreateGrid(int gridWidth, int gridHeight, Vec3 gridOrigin, int skipX, int skipY) {
    nodeDiameter = nodeRadius * 2;
    gridSizeX = std::max(gridWidth, 0);
    gridSizeY = std::max(gridHeight, 0);
    origin = gridOrigin;
    gridWorldSize = {gridSizeX * nodeDiameter - 1, gridSizeY * nodeDiameter - 1};
    path.clear(); // its cells go with the old grid
    grid_.clear();
    grid_.reserve(static_cast<std::size_t>(gridSizeX) * static_cast<std::size_t>(gridSizeY));
    std::vector<vMapNode> rows; // made row by row, stored column by column
    rows.reserve(grid_.capacity());
    int rowPhase = 0;
    for (int y = 0; y < gridSizeY; ++y) {
        int colPhase = 0;
        for (int x = 0; x < gridSizeX; ++x) {
            const Vec3 at =
                origin + Vec3(x * nodeDiameter + nodeRadius, 0, 0) + Vec3(0, 0, y * nodeDiameter + nodeRadius);
            const bool border = x == 0 || x == gridSizeX - 1 || y <= 1;
            bool walkable = true;
            int penalty = 1000;
            if (!border) {
                if (rowPhase == 0 || colPhase == 0)
                    penalty = 0; // road
                else if (rowPhase >= 1 && rowPhase <= skipY - 2 && colPhase >= 2 && colPhase <= skipX - 1)
                    walkable = false; // block
                colPhase = colPhase + 1 > skipX ? 0 : colPhase + 1;
            }
            rows.emplace_back(walkable, at, x, y, penalty);
        }
        if (y >= 2)
            rowPhase = rowPhase + 1 > skipY ? 0 : rowPhase + 1;
    }
    // This order has to match the index in GetNode.
    for (int x = 0; x < gridSizeX; ++x)
        for (int y = 0; y < gridSizeY; ++y)
            grid_.push_back(rows[static_cast<std::size_t>(y) * gridSizeX + x]);
}

vMapNode* vMapGrid::GetNode(int x, int y) {
    if (x < 0 || y < 0 || x >= gridSizeX || y >= gridSizeY || grid_.empty())
        return nullptr;
    return &grid_[static_cast<std::size_t>(x) * gridSizeY + y];
}

vMapNode* vMapGrid::NodeFromWorldPoint(Vec3 p) {
    if (grid_.empty())
        return nullptr;
    // A grid of one cell has no extent: its one cell is under every point.
    auto share = [](float at, float extent) {
        const float s = extent > 0 ? (at + extent / 2) / extent : 0;
        // A NaN would pass through clamp and make the later cast to int undefined, so it becomes
        // 0, as does an infinity.
        return std::isfinite(s) ? std::clamp(s, 0.f, 1.f) : 0.f;
    };
    const float percentX = share(p.x, gridWorldSize.x);
    // The z axis is read one unit further on: 11 rows of diameter 1 have an extent of 10, so z = 1
    // gives (2 + 5) / 10 = 0.7 and row 7.
    const float percentY = share(p.z + 1, gridWorldSize.y);
    // Halves go to the even neighbour.
    const int x = static_cast<int>(std::nearbyint((gridSizeX - 1) * percentX));
    const int y = static_cast<int>(std::nearbyint((gridSizeY - 1) * percentY));
    return GetNode(x, y);
}

std::vector<vMapNode*> vMapGrid::GetNeighbours(const vMapNode& node) {
    std::vector<vMapNode*> out;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                if (vMapNode* n = GetNode(node.gridX + dx, node.gridY + dy))
                    out.push_back(n);
    return out;
}

void vMapGrid::SetCurrentPath(std::vector<vMapNode*> cells) {
    path = std::move(cells);
    newPath = true;
}

// Ten per straight step, fourteen per diagonal one: 3 cells by 1 make 14 + 20 = 34. Penalties and
// closed cells are left out, so it never exceeds the real cost.
int vMapPathfinding::GetDistance(const vMapNode& a, const vMapNode& b) {
    const int dx = std::abs(a.gridX - b.gridX), dy = std::abs(a.gridY - b.gridY);
    return 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
}

void vMapPathfinding::FindPath() {
    if (!seeker || !target)
        return;
    FindPath(seeker->Position(), target->Position());
    grid->target = target->Position();
}

void vMapPathfinding::FindPath(Vec3 startPos, Vec3 targetPos) {
    vMapNode* start = grid->NodeFromWorldPoint(startPos);
    vMapNode* end = grid->NodeFromWorldPoint(targetPos);
    if (!start || !end)
        return;
    // Every search starts from nothing spent: a cost left from the last one would grow with each search.
    start->gCost = 0;
    std::vector<vMapNode*> open{start};
    std::unordered_set<const vMapNode*> closed;
    while (!open.empty()) {
        std::size_t pick = 0;
        for (std::size_t i = 1; i < open.size(); ++i)
            if (open[i]->fCost() <= open[pick]->fCost() && open[i]->hCost < open[pick]->hCost)
                pick = i;
        vMapNode* current = open[pick];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
        closed.insert(current);
        if (current == end) {
            RetracePath(*start, *end);
            return;
        }
        for (vMapNode* n : grid->GetNeighbours(*current)) {
            if (!n->walkable || closed.contains(n))
                continue;
            // The penalty is paid on entering a cell: a straight step costs 10 onto a road but
            // 1010 onto a verge.
            const int cost = current->gCost + GetDistance(*current, *n) + n->penalty;
            const bool inOpen = std::find(open.begin(), open.end(), n) != open.end();
            // A cell outside the open list takes the new cost whatever its gCost says, because
            // that may be left from an earlier search.
            if (cost < n->gCost || !inOpen) {
                n->gCost = cost;
                n->hCost = GetDistance(*n, *end);
                n->parent = current;
                if (!inOpen)
                    open.push_back(n);
            }
        }
    }
}

void vMapPathfinding::RetracePath(vMapNode& startNode, vMapNode& endNode) {
    std::vector<vMapNode*> cells;
    // The walk stops at the start without following its parent, which may be stale. The start is
    // not stored, so a search within one cell gives an empty path and still raises newPath.
    for (vMapNode* n = &endNode; n && n != &startNode; n = n->parent)
        cells.push_back(n);
    std::reverse(cells.begin(), cells.end());
    grid->SetCurrentPath(std::move(cells));
}

MW_COMPONENT(vMapGrid, Engine::Behaviour, unwalkableMask, gridWorldSize, nodeRadius, newPath, target);
MW_COMPONENT(vMapPathfinding, Engine::Behaviour, seeker, target);

} // namespace Mirrowen::Features
