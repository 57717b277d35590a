// The road-grid map's path finding: a grid of square cells over the map (the roads cheap, the blocks closed, the
// verges and the border costly) and an A* search over it from the car's marker to its target.
#pragma once

#include <vector>

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

// One cell of the grid. A search overwrites the costs and the parent of each cell it reaches.
class vMapNode {
public:
    vMapNode(bool walkable_, Vec3 worldPosition_, int gridX_, int gridY_, int penalty_)
        : walkable(walkable_), worldPosition(worldPosition_), gridX(gridX_), gridY(gridY_), penalty(penalty_) {}

    bool walkable;
    Vec3 worldPosition;
    int gridX, gridY;
    int penalty;
    int gCost = 0, hCost = 0;
    vMapNode* parent = nullptr; // a cell of the same grid

    int fCost() const { return gCost + hCost; }
};

class vMapGrid : public Engine::Behaviour {
public:
    Engine::LayerMask unwalkableMask;
    Vec2 gridWorldSize;
    float nodeRadius = 0.5f;
    float nodeDiameter = 1;
    int gridSizeX = 0, gridSizeY = 0;
    Vec3 origin;
    // The last path found, from the first cell after the start to the end cell. Cells of this grid: a new grid
    // empties it.
    std::vector<vMapNode*> path;
    bool newPath = false;
    Vec3 target; // where the last search aimed

    // Replaces the cells by a grid in the road pattern: a road column every skipX + 1 columns from x = 1, a road row
    // every skipY + 1 rows from y = 2.
    void CreateGrid(int gridWidth, int gridHeight, Vec3 gridOrigin, int skipX, int skipY);
    // The cell under a point, the grid taken as centred on the world origin; outside points clamp to the border.
    // Null only before the grid is made.
    vMapNode* NodeFromWorldPoint(Vec3 worldPosition);
    std::vector<vMapNode*> GetNeighbours(const vMapNode& node);
    vMapNode* GetNode(int x, int y);
    void SetCurrentPath(std::vector<vMapNode*> cells);

private:
    MW_REFLECTED(vMapGrid);
    std::vector<vMapNode> grid_; // [x, y] at x × gridSizeY + y
};

class vMapPathfinding : public Engine::Behaviour {
public:
    Ref<Engine::Transform> seeker, target;
    Required<vMapGrid> grid{this};

    // From the seeker to the target; the grid's target is set to the target's position whether a path is found or
    // not.
    void FindPath();
    // Stores the path in the grid and raises its newPath; leaves both as they were when the end is not reached.
    void FindPath(Vec3 startPos, Vec3 targetPos);
    void RetracePath(vMapNode& startNode, vMapNode& endNode);
    static int GetDistance(const vMapNode& a, const vMapNode& b);

private:
    MW_REFLECTED(vMapPathfinding);
};

} // namespace Mirrowen::Features
