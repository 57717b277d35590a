// The travel map's roads: road points joined in the scene, and the network below the map that finds the shortest
// route between two of them. An edge weighs a hundredth of a unit per 1, measured once when the network is made.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "features/behaviour.hpp"
#include "features/travel/route_graph.hpp"

namespace Mirrowen::Features {

// One road point: where it stands is the point; the points it is joined to are set in the scene.
class GPSPathPoint : public MWBehaviour {
public:
    std::vector<Ref<GPSPathPoint>> Conections;

private:
    MW_REFLECTED(GPSPathPoint);
};

class GPSPathFinder : public MWBehaviour {
public:
    using Node = RouteGraph::GraphNode<GPSPathPoint*>;
    using Graph = std::vector<std::unique_ptr<Node>>;
    using PointToNode = std::map<const GPSPathPoint*, Node*>;

    // Every road point below, in scene-tree order: a parent before its children, siblings in order.
    const std::vector<Ref<GPSPathPoint>>& Points() const { return points_; }

    // The graph of the points as they stand now: one node per point in order, and per joined pair an edge of the
    // distance times 100, truncated.
    static void ConfigureDijkstraAlgorithm(Graph& graph, PointToNode& pointToNode,
                                           const std::vector<Ref<GPSPathPoint>>& points);
    // The route from start to end, both included, in driving order; empty (and "no path" logged) when none exists
    // or either point is not of this network.
    std::vector<Ref<GPSPathPoint>> CalculateBestPath(const GPSPathPoint& start, const GPSPathPoint& end);
    static std::vector<Ref<GPSPathPoint>> CalculateBestPath(const Graph& graph, const PointToNode& pointToNode,
                                                            const GPSPathPoint& start, const GPSPathPoint& end);

protected:
    void WhenCreated() override;

private:
    std::vector<Ref<GPSPathPoint>> points_;
    Graph graph_;
    PointToNode pointToNode_;
};

} // namespace Mirrowen::Features
