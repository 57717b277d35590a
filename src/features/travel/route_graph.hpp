// A small graph of weighted, undirected edges and its shortest-route search, over nodes that carry any value. The
// travel map's roads use it with their road points.
//
// The search settles every node it can reach, nearest first, and walks back from the finish: at each step it takes
// the first edge, in the order the edges were added, that leads to a node settled earlier on a shortest route. So
// among equally short routes the edge order decides, step by step backward, and an edge of weight 0 cannot send the
// walk back and forth between two nodes of equal distance.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Mirrowen::Features::RouteGraph {

inline constexpr std::int32_t Unreached = INT32_MAX;

template <class T>
class GraphNode {
public:
    struct Neighbour {
        GraphNode* node = nullptr;
        std::int32_t Distance = 0;
    };

    explicit GraphNode(T value) : Value(std::move(value)) {}

    // The undirected edge: each end lists the other, after the edges it had.
    void AddNeighbour(GraphNode& other, std::int32_t distance) {
        Neighbours.push_back({&other, distance});
        other.Neighbours.push_back({this, distance});
    }

    std::vector<Neighbour> Neighbours;
    bool Visited = false;
    T Value;
    std::int32_t TentativeDistance = Unreached;
    int settledAs = -1; // the order in which the last search settled it; -1 when it did not
};

// Smaller tentative distance first.
struct CompareNeighbour {
    template <class T>
    int operator()(const GraphNode<T>* x, const GraphNode<T>* y) const {
        if (y->TentativeDistance < x->TentativeDistance)
            return 1;
        if (x->TentativeDistance < y->TentativeDistance)
            return -1;
        return 0;
    }
};

// A plain list, sorted whole before each removal: the graphs of a map are small.
template <class Item>
class PriorityQueue {
public:
    using Comparer = std::function<int(const Item&, const Item&)>;
    explicit PriorityQueue(Comparer comparer = {}) : comparer_(std::move(comparer)) {}

    std::size_t Count() const { return items_.size(); }
    void Push(Item item) { items_.push_back(std::move(item)); }
    // The first item in order, or a default one when empty.
    Item Pop() {
        if (items_.empty())
            return Item{};
        Sort();
        Item first = std::move(items_.front());
        items_.erase(items_.begin());
        return first;
    }
    bool Contains(const Item& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    void Sort() {
        if (comparer_)
            std::stable_sort(items_.begin(), items_.end(),
                             [this](const Item& a, const Item& b) { return comparer_(a, b) < 0; });
        else
            std::stable_sort(items_.begin(), items_.end());
    }

private:
    std::vector<Item> items_;
    Comparer comparer_;
};

template <class T>
class Dijkstra {
public:
    using Node = GraphNode<T>;

    explicit Dijkstra(std::vector<Node*> graph) : graph_(std::move(graph)) {}

    // The nodes from start to finish, both included; empty when the finish cannot be reached. Both must be nodes of
    // this graph. Every node's distance and visited mark are those of this search afterwards.
    std::vector<Node*> FindShortestPathBetween(Node& start, Node& finish) {
        PriorityQueue<Node*> unvisited([](Node* const& a, Node* const& b) { return CompareNeighbour{}(a, b); });
        for (Node* node : graph_) {
            node->Visited = false;
            node->TentativeDistance = Unreached;
            node->settledAs = -1;
            unvisited.Push(node);
        }
        start.TentativeDistance = 0;
        int settled = 0;
        for (Node* current = &start; current && current->TentativeDistance != Unreached; current = unvisited.Pop()) {
            for (const typename Node::Neighbour& next : current->Neighbours) {
                if (next.node->Visited)
                    continue;
                const std::int64_t d = std::int64_t{current->TentativeDistance} + next.Distance;
                if (d < next.node->TentativeDistance)
                    next.node->TentativeDistance = static_cast<std::int32_t>(d);
            }
            if (!current->Visited) {
                current->Visited = true;
                current->settledAs = settled++;
            }
        }
        if (finish.TentativeDistance == Unreached) {
            noPath();
            return {};
        }
        return WalkBack(start, finish);
    }

    // Called when a search finds no route; the map logs "no path".
    std::function<void()> noPath = [] {};

private:
    static std::vector<Node*> WalkBack(Node& start, Node& finish) {
        std::vector<Node*> route{&finish};
        Node* current = &finish;
        std::int64_t remaining = finish.TentativeDistance;
        while (current != &start) {
            Node* previous = nullptr;
            for (const typename Node::Neighbour& edge : current->Neighbours) {
                const Node& candidate = *edge.node;
                if (candidate.Visited && candidate.settledAs < current->settledAs &&
                    candidate.TentativeDistance == remaining - edge.Distance) {
                    previous = edge.node;
                    break;
                }
            }
            if (!previous) // cannot happen on a settled graph; a route that cannot be traced is no route
                return {};
            route.push_back(previous);
            current = previous;
            remaining = current->TentativeDistance;
        }
        std::reverse(route.begin(), route.end());
        return route;
    }

    std::vector<Node*> graph_;
};

} // namespace Mirrowen::Features::RouteGraph
