/*
 * Turns the crossing road lines into linked segments and supplies the geometry for snapping a
 * point to one. ProcessLines makes segments between neighbouring crossings, links the ends that
 * meet, shortens the segments, fills the gaps with bridges and links again. The links are raw
 * pointers to ends inside other lines, so those lines must stay alive while the links are used.
 */
#include "features/travel/road_grid/road_lines.hpp"

#include "features/travel/road_grid/map_builder.hpp"

namespace Mirrowen::Features {

Vec3 UnitOrZero(Vec3 v) {
    const float m = v.Magnitude();
    return m > 1e-5f ? v / m : Vec3();
}

int PathLine::PointOnWhichSideOfLineSegment(Vec3 p1, Vec3 p2, Vec3 q) {
    const Vec3 lineVec = p2 - p1, pointVec = q - p1;
    if (Dot(pointVec, lineVec) > 0)
        return pointVec.Magnitude() <= lineVec.Magnitude() ? 0 : 2;
    return 1;
}

// v has to be of length 1, or zero, which gives p itself; any other length scales the offset by
// its square.
Vec3 PathLine::ProjectPointOnLine(Vec3 p, Vec3 v, Vec3 q) {
    return p + v * Dot(q - p, v);
}

Vec3 PathLine::ProjectPointOnLineSegment(Vec3 p1, Vec3 p2, Vec3 q) {
    // Projecting first matters, because the side test compares whole lengths and needs a point on
    // the line. For ends at x = 0 and x = 4, (6, 0, 3) projects to x = 6, which is side 2, so p2
    // is returned.
    const Vec3 r = ProjectPointOnLine(p1, UnitOrZero(p2 - p1), q);
    switch (PointOnWhichSideOfLineSegment(p1, p2, r)) {
    case 0:
        return r;
    case 1:
        return p1;
    default:
        return p2;
    }
}

bool PathLine::Equals(const PathLine* other) const {
    if (!other)
        return false;
    return (Same(start.pos, other->start.pos) && Same(end.pos, other->end.pos)) ||
           (Same(start.pos, other->end.pos) && Same(end.pos, other->start.pos));
}

void PathLine::Offset(float value) {
    const Vec3 c = (start.pos + end.pos) * 0.5f;
    const Vec3 u = UnitOrZero(c - start.pos);
    // Each end moves by half of value: length 10 with -2 gives h = 4, so length 8. A value below
    // minus the length turns h negative and the ends change places.
    const float h = value / 2 + (start.pos - end.pos).Magnitude() / 2;
    start.pos = c - u * h;
    end.pos = c + u * h;
}

void ConnectLines(const PathLines& lines) {
    for (const auto& a : lines) {
        a->startConnections.clear();
        a->endConnections.clear();
    }
    for (const auto& a : lines)
        for (const auto& c : lines) {
            if (c == a)
                continue;
            if (PathLine::Same(a->start.pos, c->start.pos))
                a->startConnections.push_back(&c->start);
            if (PathLine::Same(a->start.pos, c->end.pos))
                a->startConnections.push_back(&c->end);
            if (PathLine::Same(a->end.pos, c->start.pos))
                a->endConnections.push_back(&c->start);
            if (PathLine::Same(a->end.pos, c->end.pos))
                a->endConnections.push_back(&c->end);
        }
}

void GenerateMap::ProcessLines() {
    processedLines.clear();
    const std::size_t H = horizontalLines.size(), V = verticalLines.size();
    Points.assign(H, std::vector<Vec3>(V));
    for (std::size_t h = 0; h < H; ++h)
        for (std::size_t v = 0; v < V; ++v) {
            Points[h][v] = {horizontalLines[h]->start.pos.x, 0.5f, verticalLines[v]->start.pos.y};
            if (h != 0 && v != 0 && h != H - 1 && v != V - 1)
                intersectionPoints.push_back(Points[h][v]);
        }
    auto add = [&](Vec3 a, Vec3 b) { processedLines.push_back(std::make_shared<PathLine>(a, b)); };
    // Each cell adds its two far sides, and the first row and column also their near ones, so no
    // edge is made twice: 3 by 3 points give 12 lines.
    for (std::size_t b = 0; b + 1 < H; ++b)
        for (std::size_t i = 0; i + 1 < V; ++i) {
            if (b == 0)
                add(Points[0][i], Points[0][i + 1]);
            add(Points[b + 1][i], Points[b + 1][i + 1]);
            if (i == 0)
                add(Points[b][0], Points[b + 1][0]);
            add(Points[b][i + 1], Points[b + 1][i + 1]);
        }
    // This has to precede the shortening: the ends coincide only now, and the links still tell
    // which ones met after they have moved apart.
    ConnectLines(processedLines);
    for (const auto& line : processedLines)
        line->Offset(-0.25f * intersectionRadius);
    PathLines bridges;
    auto bridge = [&](Vec3 from, const Vertice* to) {
        auto made = std::make_shared<PathLine>(from, to->pos);
        // Each gap turns up twice, once from either end, and the second is dropped. Four roads at
        // a crossing leave 6 bridges.
        for (const auto& b : bridges)
            if (b->Equals(made.get()))
                return;
        bridges.push_back(std::move(made));
    };
    for (const auto& line : processedLines) {
        for (const Vertice* v : line->startConnections)
            bridge(line->start.pos, v);
        for (const Vertice* v : line->endConnections)
            bridge(line->end.pos, v);
    }
    processedLines.insert(processedLines.end(), bridges.begin(), bridges.end());
    ConnectLines(processedLines);
}

} // namespace Mirrowen::Features
