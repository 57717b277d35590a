/*
 * Wraps a polygon around a set of points by turning a ray counter-clockwise. MakeConvexHull starts
 * at the lowest point and repeatedly takes the remaining point with the smallest angle not below
 * that of the previous edge, until the way back to the start comes first. The angles come from
 * AngleValue, which needs no trigonometry because only their order matters.
 */
#include "core/geometry/convex_hull.hpp"

#include <algorithm>
#include <cmath>

namespace Mirrowen::Core {

using Engine::Vec2;

namespace {
bool Same(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y; // exact, not the vectors' tolerant equality
}
// Removes one copy only. A duplicate left behind measures 3600 from its twin, so it cannot win the
// next search.
void RemoveFirst(std::vector<Vec2>& points, Vec2 p) {
    const auto it = std::find_if(points.begin(), points.end(), [&](Vec2 q) { return Same(p, q); });
    if (it != points.end())
        points.erase(it);
}
float Angle(Vec2 a, Vec2 b) {
    return ConvexHull::AngleValue(a.x, a.y, b.x, b.y);
}
} // namespace

// The direction (1, 1) gives 0.5 and so 45; (-1, 1) is mirrored to 1.5, or 135; (1, -1) gives
// -0.5, shifted to 3.5, or 315.
float ConvexHull::AngleValue(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float t = std::fabs(dx) + std::fabs(dy);
    float v = t == 0 ? 40.f : dy / t;
    if (dx < 0)
        v = 2 - v;
    else if (dy < 0)
        v = 4 + v;
    return v * 90;
}

std::vector<Vec2> ConvexHull::MakeConvexHull(const std::vector<Vec2>& input) {
    std::vector<Vec2> points = HullCull(input);
    if (points.size() < 2)
        return points;
    Vec2 start = points[0];
    for (Vec2 p : points)
        if (p.y < start.y || (p.y == start.y && p.x < start.x))
            start = p;
    std::vector<Vec2> hull{start};
    RemoveFirst(points, start);
    float sweep = 0;
    while (!points.empty()) {
        const Vec2 last = hull.back();
        Vec2 best = points[0];
        float bestAngle = 3600;
        for (Vec2 p : points) {
            const float a = Angle(last, p);
            if (a >= sweep && a < bestAngle) {
                best = p;
                bestAngle = a;
            }
        }
        const float closing = Angle(last, hull[0]);
        // On the first pass the last point is the start itself and closing is 3600, so the hull
        // ends there only if all the other points coincide with it.
        if (closing >= sweep && bestAngle >= closing)
            return hull;
        hull.push_back(best);
        RemoveFirst(points, best);
        sweep = bestAngle;
    }
    return hull;
}

} // namespace Mirrowen::Core
