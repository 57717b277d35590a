#include "engine/render/trail_renderer.hpp"

#include "engine/math/scalar.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

void TrailRenderer::LateInFrame() {
    const double now = Now().time;
    std::erase_if(points_, [&](const Point& p) { return now - p.born >= time; });
    if (!emitting)
        return;
    const Vec3 here = GetTransform().Position();
    if (points_.empty() || Distance(points_.back().at, here) >= minVertexDistance)
        points_.push_back({here, now});
}

Bounds TrailRenderer::WorldBounds() const {
    if (points_.empty())
        return {GetTransform().Position(), {}};
    Bounds b{points_.front().at, {}};
    const float half = widthMultiplier / 2;
    for (const Point& p : points_) {
        b.Encapsulate(p.at + Vec3(half, half, 0));
        b.Encapsulate(p.at - Vec3(half, half, 0));
    }
    return b;
}

void TrailRenderer::BuildGeometry(Geometry& out) const {
    if (points_.size() < 2)
        return;
    const double now = Now().time;
    std::vector<Vec3> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    // Head first: the newest point is the start of the curve and of the colours.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        const float age = time > 0 ? static_cast<float>((now - it->born) / time) : 1.f;
        pts.push_back(it->at);
        widths.push_back(widthCurve.Evaluate(age) * widthMultiplier);
        colors.push_back(Lerp(startColor, endColor, age));
    }
    BuildPolyline(pts, widths, colors, {numCornerVertices, numCapVertices}, out);
}

MW_COMPONENT(TrailRenderer, Renderer, time, minVertexDistance, emitting, widthMultiplier, widthCurve, startColor,
             endColor, numCornerVertices, numCapVertices);

} // namespace Mirrowen::Engine
