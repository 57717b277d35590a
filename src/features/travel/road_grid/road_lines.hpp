// Roads as geometry: straight segments along the middle of the roads, each knowing the ends of the others that meet
// its own two ends, and the point-and-segment geometry that snaps the car onto the nearest road.
#pragma once

#include <memory>
#include <vector>

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class PathLine;

// One end of a segment.
class Vertice {
public:
    Vertice(Vec3 pos_, PathLine* parent) : parentLine(parent), pos(pos_) {}
    PathLine* parentLine; // the line that holds this end
    Vec3 pos;
};

class PathLine {
public:
    PathLine(Vec3 start_, Vec3 end_) : end(end_, this), start(start_, this) {}
    PathLine(const PathLine&) = delete; // its ends know it, and the other lines know its ends

    Vertice end;
    std::vector<Vertice*> endConnections; // ends of other lines at `end`
    Vertice start;
    std::vector<Vertice*> startConnections; // ends of other lines at `start`

    // 0 on the segment, 1 beyond linePoint1, 2 beyond linePoint2.
    static int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
    static Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
    static Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
    // The same two ends, in either direction.
    bool Equals(const PathLine* other) const;
    // Lengthens the segment by value (shortens it when negative), keeping its middle.
    void Offset(float value);

    // The equality of points on the road lines: nearer than 1e-5.
    static bool Same(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude() < 9.9999994e-11f; }
};

using PathLines = std::vector<std::shared_ptr<PathLine>>;

// Connects every line's ends to the ends of the others that coincide with them, after clearing what they held.
void ConnectLines(const PathLines& lines);

// A vector scaled to length 1, or zero when it is 1e-5 long or shorter.
Vec3 UnitOrZero(Vec3 v);

} // namespace Mirrowen::Features
