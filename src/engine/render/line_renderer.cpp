/*
 * Turns a list of points into a ribbon of quads and discs that lies flat in x and y. BuildGeometry
 * takes the points from WorldPoints, gives each a width and a colour by its distance along the
 * line, and hands the parallel lists to BuildPolyline. WorldBounds walks the same points. The
 * lists are mutable buffers kept by the line, so even const calls on one line overwrite each
 * other's results and must not overlap.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/math/scalar.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

namespace {
Vertex V(Vec3 p, Color32 c) {
    return {p.x, p.y, p.z, 0.5f, 0.5f, c};
}

// A fan around the centre: 8 segments add one middle and nine rim vertices, the last rim one lying
// on the first, and give 8 triangles.
void Disc(Vec3 centre, float radius, Color32 c, int segments, Geometry& out) {
    const std::uint32_t mid = out.AddVertex(V(centre, c));
    std::uint32_t prev = 0;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(segments);
        const std::uint32_t v =
            out.AddVertex(V({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius, centre.z}, c));
        if (i > 0)
            out.AddIndices(mid, prev, v);
        prev = v;
    }
}
} // namespace

// widths and colors need an entry for every point, as they are indexed by point without a check.
void BuildPolyline(const std::vector<Vec3>& pts, const std::vector<float>& widths, const std::vector<Color>& colors,
                   PolylineStyle style, Geometry& out) {
    out.SetTexture(nullptr);
    if (pts.size() < 2)
        return;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec3 a = pts[i], b = pts[i + 1];
        const Vec2 d = (b - a).XY();
        const float len = d.Magnitude();
        // Points that share x and y have no direction, and dividing by their length would fail;
        // they give no quad.
        if (len <= 0)
            continue;
        const Vec2 n{-d.y / len, d.x / len};
        // Half the width goes to each side: from (0,0) to (4,0) at width 2, n is (0,1) and the
        // corners lie at y -1 and 1.
        const float wa = widths[i] / 2, wb = widths[i + 1] / 2;
        const Color32 ca = ClampedColor32(colors[i]), cb = ClampedColor32(colors[i + 1]);
        out.Quad(V({a.x - n.x * wa, a.y - n.y * wa, a.z}, ca), V({b.x - n.x * wb, b.y - n.y * wb, b.z}, cb),
                 V({b.x + n.x * wb, b.y + n.y * wb, b.z}, cb), V({a.x + n.x * wa, a.y + n.y * wa, a.z}, ca));
    }
    // Round joins and caps: a disc at each point fills the gap between segments and rounds the ends.
    auto segments = [](int v) { return std::max(8, v * 4); };
    if (style.cornerVertices > 0)
        for (std::size_t i = 1; i + 1 < pts.size(); ++i)
            Disc(pts[i], widths[i] / 2, ClampedColor32(colors[i]), segments(style.cornerVertices), out);
    if (style.capVertices > 0) {
        Disc(pts.front(), widths.front() / 2, ClampedColor32(colors.front()), segments(style.capVertices), out);
        Disc(pts.back(), widths.back() / 2, ClampedColor32(colors.back()), segments(style.capVertices), out);
    }
}

const std::vector<Vec3>& LineRenderer::WorldPoints() const {
    std::vector<Vec3>& pts = worldPoints_;
    pts.clear();
    const Transform& t = GetTransform();
    for (const Vec3& p : positions)
        pts.push_back(useWorldSpace ? p : t.TransformPoint(p));
    // Two points stay open, since closing them would only retrace their one segment.
    if (loop && pts.size() > 2)
        pts.push_back(pts.front());
    return pts;
}

Bounds LineRenderer::WorldBounds() const {
    const std::vector<Vec3>& pts = WorldPoints();
    if (pts.empty())
        return {GetTransform().Position(), {}};
    Bounds b{pts.front(), {}};
    float widest = 0;
    for (const Keyframe& k : widthCurve.Keys())
        widest = std::max(widest, k.value);
    const float half = widest * widthMultiplier / 2;
    for (const Vec3& p : pts) {
        b.Encapsulate(p + Vec3(half, half, 0));
        b.Encapsulate(p - Vec3(half, half, 0));
    }
    return b;
}

void LineRenderer::BuildGeometry(Geometry& out) const {
    const std::vector<Vec3>& pts = WorldPoints();
    if (pts.size() < 2)
        return;
    // Width and colour follow the distance along the line.
    std::vector<float>& along = along_;
    along.assign(pts.size(), 0);
    for (std::size_t i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + Distance(pts[i], pts[i - 1]);
    // Points (0,0), (3,0), (3,1) lie at 0, 3 and 4, so t is 0, 0.75 and 1. If all points coincide,
    // dividing by 1 keeps t at 0 instead of 0/0.
    const float total = along.back() > 0 ? along.back() : 1;
    std::vector<float>& widths = widths_;
    std::vector<Color>& colors = colors_;
    widths.resize(pts.size());
    colors.resize(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const float t = along[i] / total;
        widths[i] = widthCurve.Evaluate(t) * widthMultiplier;
        colors[i] = Lerp(startColor, endColor, t);
    }
    BuildPolyline(pts, widths, colors, {numCornerVertices, numCapVertices}, out);
}

MW_COMPONENT(LineRenderer, Renderer, positions, useWorldSpace, loop, widthMultiplier, widthCurve, startColor, endColor,
             numCornerVertices, numCapVertices);

} // namespace Mirrowen::Engine
