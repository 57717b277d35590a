#include "engine/render/trail_renderer.hpp"

#include <algorithm>

#include "engine/math/scalar.hpp"
#include "engine/object/plain_calls.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Engine {

const std::uint8_t TrailRenderer::plainLate_ = Detail::AddPlainLateCall(
    typeid(TrailRenderer), [](Behaviour& b) { static_cast<TrailRenderer&>(b).TrailRenderer::LateInFrame(); });

void TrailRenderer::LateInFrame() {
    const double now = Now().time;
    // No point is born before the earliest birth kept, so none expires before a point born then would.
    if (!points_.empty() && now - earliest_ >= time) {
        std::erase_if(points_, [&](const Point& p) { return now - p.born >= time; });
        earliest_ = now;
        for (const Point& p : points_)
            earliest_ = std::min(earliest_, p.born);
        seen_ = 0; // the newest point may be gone
    }
    if (!emitting)
        return;
    // Standing where it stood at the last call, with the same newest point, the object is as far from that point as
    // it was then: the transform's entry in the table of versions tells, and neither it nor the points are read.
    if (seen_ != 0 && Transform::Versions()[slot_] == seen_ && !points_.empty() &&
        !(backDistance_ >= minVertexDistance))
        return;
    const Transform& t = GetTransform();
    seen_ = t.Version();
    slot_ = t.Slot();
    const Vec3 here = t.Position();
    if (!points_.empty() && !((backDistance_ = Distance(points_.back().at, here)) >= minVertexDistance))
        return;
    earliest_ = points_.empty() ? now : std::min(earliest_, now);
    points_.push_back({here, now});
    backDistance_ = Distance(here, here);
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
