/*
 * Limits widgets to the rectangles of the enabled clips above them, both for drawing and for
 * touches. Enabled clips join a shared list, whose emptiness lets the searches end at once. For
 * drawing, Cut gathers the clips with Above, cuts each triangle by every clip's world corners
 * through CutPolygon and writes the pieces back as triangles. For touches, PassesAt walks the same
 * parents but asks each clip's RectTransform about the screen point.
 */
#include "engine/ui/clip_rect.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

MW_COMPONENT(ClipRect, Behaviour);

namespace {

LiveList<ClipRect>& Lives() {
    static LiveList<ClipRect> list;
    return list;
}

// Positive when p lies left of the edge a -> b.
float Side(Vec2 a, Vec2 b, Vec2 p) {
    // The cross product, twice the signed area of a, b, p: for (0,0), (1,0), (0,1) it is 1. A
    // point on the line through the edge gives 0.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Expects t from 0 to 1, which keeps the colour bytes in range. The added 0.5 rounds to nearest
// where the cast alone would cut off: halfway from 0 to 255 is 127.5 and becomes 128.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mix8 = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t +
                                         0.5f);
    };
    return {mix(a.x, b.x),
            mix(a.y, b.y),
            mix(a.z, b.z),
            mix(a.u, b.u),
            mix(a.v, b.v),
            {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b),
             mix8(a.color.a, b.color.a)}};
}

} // namespace

bool ClipRect::AnyLive() {
    return !Lives().Items().empty();
}

void ClipRect::WhenEnabled() {
    Lives().Join(*this);
}

void ClipRect::WhenDisabled() {
    Lives().Leave(*this);
}

ClipRect::~ClipRect() {
    Lives().Leave(*this);
}

void ClipRect::WorldCorners(Vec2 out[4]) {
    Vec3 corners[4];
    if (Ref<RectTransform> r = Get<RectTransform>())
        r->WorldCorners(corners);
    for (int i = 0; i < 4; ++i)
        out[i] = corners[i].XY();
}

bool ClipRect::ContainsWorld(Vec2 point) {
    Vec2 c[4];
    WorldCorners(c);
    // The corners go round one way or the other depending on mirroring; inside is on the same side of every edge.
    bool left = true, right = true;
    for (int i = 0; i < 4; ++i) {
        // A point on an edge gives 0 and spoils neither flag, so the border counts as inside.
        const float s = Side(c[i], c[(i + 1) % 4], point);
        left = left && s >= 0;
        right = right && s <= 0;
    }
    return left || right;
}

void ClipRect::Above(const SceneObject& widget, std::vector<ClipRect*>& out) {
    out.clear();
    if (!AnyLive())
        return;
    // Starts at the parent, so a clip on the widget itself does not cut that widget.
    for (const Transform* t = widget.GetTransform().Parent(); t; t = t->Parent())
        if (Ref<ClipRect> clip = t->Owner().Get<ClipRect>(); clip && clip->IsActiveAndEnabled())
            out.push_back(clip.Get());
}

bool ClipRect::PassesAt(const SceneObject& widget, Vec2 screen) {
    if (!AnyLive())
        return true;
    for (const Transform* t = widget.GetTransform().Parent(); t; t = t->Parent()) {
        Ref<ClipRect> clip = t->Owner().Get<ClipRect>();
        if (!clip || !clip->IsActiveAndEnabled())
            continue;
        Ref<RectTransform> r = clip->Get<RectTransform>();
        // One clip that misses the point is enough to refuse it, and so is a clip without a
        // RectTransform.
        if (!r || !r->ContainsScreenPoint(screen))
            return false;
    }
    return true;
}

void CutPolygon(std::vector<Vertex>& polygon, const Vec2* by, int corners, std::vector<Vertex>& scratch) {
    // Which way the cutting polygon winds decides which side of its edges is inside.
    float area = 0;
    // Sums twice the signed area. A unit square listed lower left, upper left, upper right, lower
    // right gives -2, so inward is -1 and turns the negative sides of its inner points positive.
    for (int i = 0; i < corners; ++i)
        area += Side({0, 0}, by[i], by[(i + 1) % corners]);
    const float inward = area >= 0 ? 1.f : -1.f;
    // Each edge cuts what the edge before it left, so the order of the points is kept and a
    // polygon wholly outside ends the loop early.
    for (int e = 0; e < corners && !polygon.empty(); ++e) {
        const Vec2 a = by[e], b = by[(e + 1) % corners];
        scratch.clear();
        const std::size_t n = polygon.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Vertex& p = polygon[i];
            const Vertex& q = polygon[(i + 1) % n];
            const float sp = inward * Side(a, b, {p.x, p.y}), sq = inward * Side(a, b, {q.x, q.y});
            if (sp >= 0)
                scratch.push_back(p);
            // The edge p to q crosses the line only when the signs differ, so the divisor cannot
            // be 0 and t stays within 0 to 1. With sp = 3 and sq = -1, t is 3 / 4.
            if ((sp >= 0) != (sq >= 0))
                scratch.push_back(Between(p, q, sp / (sp - sq)));
        }
        // The result becomes the input of the next edge; both vectors keep their storage, so they
        // must be two different ones.
        polygon.swap(scratch);
    }
    if (polygon.size() < 3)
        polygon.clear();
}

void ClipRect::Cut(const SceneObject& widget, Geometry& out, std::size_t firstVertex, std::size_t firstIndex) {
    // The static lists keep their capacity between calls. They are shared by all calls, so Cut
    // must not run on two threads at once or be entered again from within.
    static std::vector<ClipRect*> clips;
    Above(widget, clips);
    if (clips.empty())
        return;
    static std::vector<Vec2> shapes;
    shapes.clear();
    for (ClipRect* clip : clips) {
        Vec2 c[4];
        clip->WorldCorners(c);
        shapes.insert(shapes.end(), c, c + 4);
    }
    static std::vector<Vertex> triangles, polygon, scratch;
    triangles.clear();
    for (std::size_t i = firstIndex; i + 2 < out.indices.size(); i += 3) {
        polygon.assign(
            {out.vertices[out.indices[i]], out.vertices[out.indices[i + 1]], out.vertices[out.indices[i + 2]]});
        // Clip k owns the four corners from shapes[k * 4]. The order of the clips does not change
        // the area that remains.
        for (std::size_t k = 0; k < clips.size() && !polygon.empty(); ++k)
            CutPolygon(polygon, &shapes[k * 4], 4, scratch);
        // A fan of the cut polygon, which stays convex.
        for (std::size_t j = 1; j + 1 < polygon.size(); ++j) {
            triangles.push_back(polygon[0]);
            triangles.push_back(polygon[j]);
            triangles.push_back(polygon[j + 1]);
        }
    }
    // Only now may the old range go, since the loop above still read its vertices. Indices before
    // firstIndex must not refer to vertices from firstVertex on, as those are dropped here.
    out.vertices.resize(firstVertex);
    out.indices.resize(firstIndex);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        out.Triangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

} // namespace Mirrowen::Engine
