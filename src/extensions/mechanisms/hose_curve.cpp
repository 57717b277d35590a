/*
 * Builds a hose's curve as a list of points and cuts such a list by distance from the origin.
 * Hanging picks three control points and leaves the curve to Smooth; SplitAt takes a finished
 * list.
 */
#include "extensions/mechanisms/hose_curve.hpp"

#include <algorithm>
#include <cmath>

namespace Mirrowen::Extensions::HoseCurve {

std::vector<Engine::Vec3> Smooth(const std::vector<Engine::Vec3>& control, float smoothness) {
    const int per = static_cast<int>(std::nearbyint(std::max(smoothness, 1.f)));
    const int count = static_cast<int>(control.size()) * per;
    std::vector<Engine::Vec3> out;
    out.reserve(static_cast<std::size_t>(count));
    std::vector<Engine::Vec3> work;
    for (int i = 0; i < count; ++i) {
        // A single point would divide by zero here, so it takes t = 0.
        const float t = count == 1 ? 0.f : std::clamp(static_cast<float>(i) / static_cast<float>(count - 1), 0.f, 1.f);
        work = control;
        // Each pass blends neighbours and leaves one point fewer, until work[0] lies on the curve.
        // Empty control gives count 0, so size() - 1 is not reached and cannot wrap.
        for (std::size_t j = work.size() - 1; j >= 1; --j)
            for (std::size_t k = 0; k < j; ++k)
                work[k] = work[k] * (1 - t) + work[k + 1] * t;
        out.push_back({work[0].x, work[0].y, 0});
    }
    return out;
}

std::vector<Engine::Vec3> Hanging(Engine::Vec2 end, float minPoint) {
    const float sag = std::clamp(std::sqrt(end.x * end.x + end.y * end.y), 2.1f, 3.1f);
    // For end (3, -4) the distance 5 is clamped to 3.1, so the middle is (1.5, -5.1) unless
    // minPoint is higher.
    const Engine::Vec3 middle{end.x / 2, std::max(end.y / 2 - sag, minPoint), 0};
    return Smooth({{0, 0, 0}, middle, {end.x, end.y, 0}}, 3);
}

Split SplitAt(const std::vector<Engine::Vec3>& points, float radius) {
    Split s;
    for (const Engine::Vec3& p : points) {
        if (std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z) <= radius) {
            s.back.push_back(p);
        } else {
            if (s.front.empty() && !s.back.empty())
                s.front.push_back(s.back.back());
            s.front.push_back(p);
        }
    }
    // The front normally starts with a copy of the last back point. A later point back inside the
    // radius moves the end of back away from that copy, and the gap shows the break.
    if (!s.front.empty() && !s.back.empty()) {
        const Engine::Vec3 d = s.back.back() - s.front.front();
        s.frontBroken = d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f;
    }
    return s;
}

} // namespace Mirrowen::Extensions::HoseCurve
