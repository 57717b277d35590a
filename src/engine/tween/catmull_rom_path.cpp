/*
 * Turns a list of points into a smooth curve by blending four neighbouring points for each span,
 * and measures that curve by sampling it; both methods work on the object's own copy of the
 * points.
 */
#include "engine/tween/catmull_rom_path.hpp"

#include <cmath>

namespace Mirrowen::Engine {

CatmullRomPath::CatmullRomPath(std::span<const Vec3> points) : points_(points.begin(), points.end()) {}

Vec3 CatmullRomPath::Sample(float t) const {
    const int n = static_cast<int>(points_.size());
    if (n == 0)
        return {};
    if (n == 1)
        return points_[0];
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const int spans = n - 1;
    // With 4 points there are 3 spans: t = 0.5 gives 1.5, so i = 1 and u = 0.5. At t = 1 the floor
    // gives 3, which is pulled back to span 2 with u = 1.
    int i = static_cast<int>(std::floor(t * spans));
    if (i >= spans)
        i = spans - 1;
    const float u = t * spans - static_cast<float>(i);
    auto at = [&](int k) -> Vec3 {
        if (k < 0)
            return points_[0] * 2 - points_[1]; // mirrored ends
        if (k >= n)
            return points_[n - 1] * 2 - points_[n - 2];
        return points_[k];
    };
    const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    const float u2 = u * u, u3 = u2 * u;
    return ((b * 2) + (c - a) * u + (a * 2 - b * 5 + c * 4 - d) * u2 + (b * 3 - a - c * 3 + d) * u3) * 0.5f;
}

float CatmullRomPath::Length(int pieces) const {
    if (points_.size() < 2 || pieces < 1)
        return 0;
    // The count is per span: 4 points at 20 pieces take 60 steps.
    const int steps = pieces * static_cast<int>(points_.size() - 1);
    float length = 0;
    Vec3 last = Sample(0);
    for (int i = 1; i <= steps; ++i) {
        const Vec3 p = Sample(static_cast<float>(i) / static_cast<float>(steps));
        length += Distance(last, p);
        last = p;
    }
    return length;
}

} // namespace Mirrowen::Engine
