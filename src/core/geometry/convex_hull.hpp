// The convex hull of outline points: the polygon of a character's or pet's collider.
#pragma once

#include <vector>

#include "core/geometry/rectangle.hpp"
#include "engine/math/vec.hpp"

namespace Mirrowen::Core {

class ConvexHull {
public:
    // Counter-clockwise from the lowest (then leftmost) point, by gift wrapping. Of points on one edge the first
    // met wins. Fewer than two points come back as given.
    static std::vector<Engine::Vec2> MakeConvexHull(const std::vector<Engine::Vec2>& points);
    // A copy of the points, in order.
    static std::vector<Engine::Vec2> HullCull(const std::vector<Engine::Vec2>& points) { return points; }
    // The empty rectangle.
    static Rectangle GetMinMaxBox(const std::vector<Engine::Vec2>&) { return {}; }
    // A pseudo-angle of the direction from (x1, y1) to (x2, y2) in [0, 360), rising counter-clockwise from +x like
    // the true angle but not proportional to it; 3600 for two equal points.
    static float AngleValue(float x1, float y1, float x2, float y2);
};

} // namespace Mirrowen::Core
