/*
 * Turns the road points under its scene object into a weighted graph and answers route queries on
 * it. Creation gathers the points and builds the graph; a query looks up both ends in the
 * point-to-node map, runs the search on the nodes and turns the result back into points. The map's
 * node pointers lead into nodes the graph owns, so the two must be rebuilt together.
 */
#include "features/travel/roads.hpp"

#include <cmath>
#include <limits>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(GPSPathPoint, MWBehaviour, Conections);
MW_COMPONENT(GPSPathFinder, MWBehaviour);

void GPSPathFinder::WhenCreated() {
    points_ = Owner().GetAllInChildren<GPSPathPoint>(true);
    ConfigureDijkstraAlgorithm(graph_, pointToNode_, points_);
}

void GPSPathFinder::ConfigureDijkstraAlgorithm(Graph& graph, PointToNode& pointToNode,
                                               const std::vector<Ref<GPSPathPoint>>& points) {
    graph.clear();
    pointToNode.clear();
    for (const Ref<GPSPathPoint>& point : points) {
        if (!point || pointToNode.contains(point.Get()))
            continue;
        graph.push_back(std::make_unique<Node>(point.Get()));
        pointToNode[point.Get()] = graph.back().get();
    }
    // Edges need a second pass, because a point may be joined to one that comes later in the list
    // and had no node during the first.
    for (const Ref<GPSPathPoint>& point : points) {
        if (!point)
            continue;
        Node& from = *pointToNode.at(point.Get());
        const Vec3 here = point->GetTransform().Position();
        for (const Ref<GPSPathPoint>& joined : point->Conections) {
            const auto to = joined ? pointToNode.find(joined.Get()) : pointToNode.end();
            if (to == pointToNode.end())
                continue; // a point of another network, or gone: no road leads there
            // A distance of 1.239 becomes the weight 123. Weights beyond the int range are capped
            // before the cast, and an edge at the cap equals Unreached, so the search never takes
            // it.
            const double weight = std::trunc(double{Distance(here, joined->GetTransform().Position())} * 100.0);
            from.AddNeighbour(*to->second,
                              static_cast<std::int32_t>(std::min<double>(weight, std::numeric_limits<int>::max())));
        }
    }
}

std::vector<Ref<GPSPathPoint>> GPSPathFinder::CalculateBestPath(const GPSPathPoint& start, const GPSPathPoint& end) {
    return CalculateBestPath(graph_, pointToNode_, start, end);
}

std::vector<Ref<GPSPathPoint>> GPSPathFinder::CalculateBestPath(const Graph& graph, const PointToNode& pointToNode,
                                                                const GPSPathPoint& start, const GPSPathPoint& end) {
    const auto from = pointToNode.find(&start), to = pointToNode.find(&end);
    if (from == pointToNode.end() || to == pointToNode.end()) {
        Engine::Log(Engine::LogLevel::Error, "no path: a point is not of this road network", &start);
        return {};
    }
    // The search borrows raw pointers while the graph keeps ownership. It writes its marks into
    // the shared nodes, so each search overwrites the last one's distances.
    std::vector<Node*> nodes;
    nodes.reserve(graph.size());
    for (const auto& node : graph)
        nodes.push_back(node.get());
    RouteGraph::Dijkstra<GPSPathPoint*> dijkstra(std::move(nodes));
    dijkstra.noPath = [&start] { Engine::Log(Engine::LogLevel::Info, "no path", &start); };
    std::vector<Ref<GPSPathPoint>> route;
    for (Node* node : dijkstra.FindShortestPathBetween(*from->second, *to->second))
        route.emplace_back(node->Value);
    return route;
}

} // namespace Mirrowen::Features
