/*
 * Turns distances given from the parent's edges, or from some other anchor, into the offsets and
 * anchored positions a RectTransform stores, which count from the widget's own anchors. The edge
 * setters write a single offset, while the moves write the anchored position. The Inside and
 * Outside moves add a share of the widget's size and hand over to the plain moves. Results come
 * from the rectangles as they are at the call, so size, pivot and anchors have to be set before a
 * move that depends on them.
 */
#include "engine/ui/rect_operations.hpp"

#include <algorithm>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine::RectOperations {
namespace {

Vec2 Clamped(Vec2 v) {
    return {std::clamp(v.x, 0.f, 1.f), std::clamp(v.y, 0.f, 1.f)};
}

// The parent's local rectangle; false without a parent widget.
bool ParentRect(RectTransform& rt, Rect& p) {
    // p is written only when this returns true.
    Ref<RectTransform> parent = rt.ParentRect();
    if (!parent)
        return false;
    p = parent->LocalRect();
    return true;
}

float XMax(const Rect& r) {
    return r.x + r.width;
}
float YMax(const Rect& r) {
    return r.y + r.height;
}

// This and the five setters below write one coordinate and read the other back, so that work on
// one axis leaves the other alone.
void SetAnchoredX(RectTransform& rt, float x) {
    rt.SetAnchoredPosition({x, rt.AnchoredPosition().y});
}
void SetAnchoredY(RectTransform& rt, float y) {
    rt.SetAnchoredPosition({rt.AnchoredPosition().x, y});
}
void SetOffsetMinX(RectTransform& rt, float x) {
    rt.SetOffsetMin({x, rt.OffsetMin().y});
}
void SetOffsetMinY(RectTransform& rt, float y) {
    rt.SetOffsetMin({rt.OffsetMin().x, y});
}
void SetOffsetMaxX(RectTransform& rt, float x) {
    rt.SetOffsetMax({x, rt.OffsetMax().y});
}
void SetOffsetMaxY(RectTransform& rt, float y) {
    rt.SetOffsetMax({rt.OffsetMax().x, y});
}

} // namespace

// Each coordinate is clamped by itself and the pair is not sorted, so a min above its max stays
// that way.
MinMax::MinMax(Vec2 min_, Vec2 max_) : min(Clamped(min_)), max(Clamped(max_)) {}

Ref<RectTransform> Cast::RT(const SceneObject* object) {
    return object ? object->Get<RectTransform>() : Ref<RectTransform>();
}
Ref<RectTransform> Cast::RT(const Transform* transform) {
    return transform ? transform->Owner().Get<RectTransform>() : Ref<RectTransform>();
}
Ref<RectTransform> Cast::RT(const Component* component) {
    return component ? component->Owner().Get<RectTransform>() : Ref<RectTransform>();
}

namespace RectTransformExtension {

Ref<RectTransform> GetParent(RectTransform& rt) {
    return rt.ParentRect();
}
float GetWidth(RectTransform& rt) {
    return rt.LocalRect().width;
}
float GetHeight(RectTransform& rt) {
    return rt.LocalRect().height;
}
Vec2 GetSize(RectTransform& rt) {
    const Rect r = rt.LocalRect();
    return {r.width, r.height};
}
MinMax GetAnchors(RectTransform& rt) {
    // Going through MinMax clamps the result, so anchors outside 0..1 are not reported as they
    // are.
    return MinMax(rt.AnchorMin(), rt.AnchorMax());
}
Vec2 GetLeft(RectTransform& rt) {
    return {rt.OffsetMin().x, rt.AnchoredPosition().y};
}
Vec2 GetRight(RectTransform& rt) {
    return {rt.OffsetMax().x, rt.AnchoredPosition().y};
}
Vec2 GetTop(RectTransform& rt) {
    return {rt.AnchoredPosition().x, rt.OffsetMax().y};
}
Vec2 GetBottom(RectTransform& rt) {
    return {rt.AnchoredPosition().x, rt.OffsetMin().y};
}

Rect GetWorldRect(RectTransform& rt) {
    Vec3 c[4];
    rt.WorldCorners(c);
    // The corners used are lower left, upper left and upper right, in that order. Negating y makes
    // it grow downward: a widget from (10, 20) to (110, 70) gives x 10, y -70, width 100, height
    // 50.
    return {c[1].x, -c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

Rect GetCanvasRect(RectTransform& rt) {
    Vec3 c[4];
    rt.WorldCorners(c);
    const Vec3 scale = rt.GetTransform().LossyScale();
    for (Vec3& corner : c) {
        // A flattened axis gives 0 instead of a division by zero. Places shrink along with sizes:
        // a corner at 200 under a scale of 2 comes out at 100.
        corner.x = scale.x != 0 ? corner.x / scale.x : 0;
        corner.y = scale.y != 0 ? corner.y / scale.y : 0;
    }
    return {c[1].x, -c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

Rect GetPixelRect(RectTransform& rt, Canvas& canvas) {
    const float s = canvas.ScaleFactor();
    Vec3 q = rt.GetTransform().Position();
    // Without a main camera, and in the other canvas modes, the world position is taken as pixels
    // unchanged.
    if (canvas.mode == CanvasMode::Camera)
        if (Ref<Camera> camera = Camera::Main())
            q = camera->WorldToScreenPoint(q);
    const Vec2 size = GetSize(rt), pivot = rt.Pivot();
    // Steps back from the pivot to the lower left corner. A 100 by 40 widget with a middle pivot
    // at (300, 200) and a scale factor of 2 gives (200, 160), 200 by 80.
    return {q.x - size.x * pivot.x * s, q.y - size.y * pivot.y * s, size.x * s, size.y * s};
}

Ref<Canvas> GetRootCanvas(RectTransform& rt) {
    return Canvas::RootOf(rt.Owner());
}

Vec2 AnchorOrigin(const MinMax& anchor) {
    return {anchor.min.x + (anchor.max.x - anchor.min.x) / 2, anchor.min.y + (anchor.max.y - anchor.min.y) / 2};
}
Vec2 AnchorOrigin(RectTransform& rt) {
    return AnchorOrigin(GetAnchors(rt));
}
Vec2 AnchorOriginParent(RectTransform& rt) {
    Rect p;
    if (!ParentRect(rt, p))
        return {};
    const Vec2 o = AnchorOrigin(rt);
    // Counted from the parent's lower left corner: anchors from 0 to 1 in a parent 400 wide give
    // 200.
    return {o.x * p.width, o.y * p.height};
}

Vec2 AnchorToParentSpace(RectTransform& rt, float x, float y) {
    Rect p;
    if (!ParentRect(rt, p))
        return {};
    // Only scales, without adding an origin, so it serves for a difference between anchors as
    // well, as in MoveFrom.
    return {x * p.width, y * p.height};
}
Vec2 AnchorToParentSpace(RectTransform& rt, Vec2 point) {
    return AnchorToParentSpace(rt, point.x, point.y);
}

Vec2 ParentToAnchorSpace(RectTransform& rt, float x, float y) {
    Rect p;
    if (!ParentRect(rt, p))
        return {};
    return {p.width != 0 ? x / p.width : 0, p.height != 0 ? y / p.height : 0};
}
Vec2 ParentToAnchorSpace(RectTransform& rt, Vec2 point) {
    return ParentToAnchorSpace(rt, point.x, point.y);
}

Vec2 ParentToChildSpace(RectTransform& rt, float x, float y) {
    Rect p;
    if (!ParentRect(rt, p))
        return {};
    const Vec2 a = rt.AnchorMin();
    // Takes a point counted from the parent's lower left corner and counts it from the lower
    // anchor instead. In a centred parent 400 wide, p.x is -200; with the anchor at 0.5, x = 300
    // becomes -200 + 0 + 300 = 100.
    return {p.x + p.x * (2 * a.x - 1) + x, p.y + p.y * (2 * a.y - 1) + y};
}
Vec2 ParentToChildSpace(RectTransform& rt, Vec2 point) {
    return ParentToChildSpace(rt, point.x, point.y);
}

Vec2 ChildToParentSpace(RectTransform& rt, float x, float y) {
    if (!rt.ParentRect())
        return {};
    // Counts from the middle of the anchors, where ParentToChildSpace uses the lower one. The two
    // undo each other when the anchors meet at one point and the parent is centred on its pivot.
    return AnchorOriginParent(rt) + Vec2{x, y};
}
Vec2 ChildToParentSpace(RectTransform& rt, Vec2 point) {
    return ChildToParentSpace(rt, point.x, point.y);
}

Vec2 GetMoveRight(RectTransform& rt, float right) {
    Rect p;
    if (!ParentRect(rt, p))
        return {};
    const float aMax = rt.AnchorMax().x, a = aMax - rt.AnchorMin().x, xMax = XMax(p);
    // The term with a, the anchors' spread, shifts the reference from the upper anchor to the
    // middle of the two. In a centred parent 400 wide, xMax is 200: anchors both at 0.5 give 0 +
    // 200 - 0 - right, and anchors at 0 and 1 give 200 + 200 - 200 - right, the same place.
    return {xMax * a + xMax - xMax * (2 * aMax - 1) - right, rt.AnchoredPosition().y};
}
Vec2 GetMoveRightInside(RectTransform& rt, float right) {
    // Adds the part of the widget that lies right of its pivot, so that the distance is kept by
    // its edge: 100 wide with a middle pivot and right = 10 puts the pivot 60 from the parent's
    // edge.
    return GetMoveRight(rt, GetWidth(rt) * (1 - rt.Pivot().x) + right);
}

void SetAnchors(RectTransform& rt, const MinMax& anchors) {
    rt.SetAnchors(anchors.min, anchors.max);
}
void SetWidth(RectTransform& rt, float width) {
    rt.SetSize({width, GetHeight(rt)});
}
void SetHeight(RectTransform& rt, float height) {
    rt.SetSize({GetWidth(rt), height});
}
void SetSize(RectTransform& rt, float width, float height) {
    rt.SetSize({width, height});
}
void SetSize(RectTransform& rt, Vec2 size) {
    rt.SetSize(size);
}

void SetLeft(RectTransform& rt, float left) {
    Rect p;
    if (ParentRect(rt, p))
        SetOffsetMinX(rt, p.x + p.x * (2 * rt.AnchorMin().x - 1) + left);
}
void SetRight(RectTransform& rt, float right) {
    Rect p;
    if (ParentRect(rt, p))
        SetOffsetMaxX(rt, XMax(p) - XMax(p) * (2 * rt.AnchorMax().x - 1) + right);
}
void SetTop(RectTransform& rt, float top) {
    Rect p;
    if (ParentRect(rt, p))
        SetOffsetMaxY(rt, YMax(p) - YMax(p) * (2 * rt.AnchorMax().y - 1) + top);
}
void SetBottom(RectTransform& rt, float bottom) {
    Rect p;
    if (ParentRect(rt, p))
        SetOffsetMinY(rt, p.y + p.y * (2 * rt.AnchorMin().y - 1) + bottom);
}
void Left(RectTransform& rt, float left) {
    SetLeft(rt, left);
}
void Right(RectTransform& rt, float right) {
    SetRight(rt, -right);
}
void Top(RectTransform& rt, float top) {
    SetTop(rt, -top);
}
void Bottom(RectTransform& rt, float bottom) {
    SetBottom(rt, bottom);
}

void SetLeftFrom(RectTransform& rt, const MinMax& anchor, float left) {
    Rect p;
    if (ParentRect(rt, p))
        SetOffsetMinX(rt, (anchor.min.x - rt.AnchorMin().x) * p.width + left);
}
void SetRightFrom(RectTransform& rt, const MinMax& anchor, float right) {
    Rect p;
    if (ParentRect(rt, p))
        SetOffsetMaxX(rt, (anchor.max.x - rt.AnchorMax().x) * p.width + right);
}
void SetTopFrom(RectTransform& rt, const MinMax& anchor, float top) {
    Rect p;
    if (ParentRect(rt, p))
        SetOffsetMaxY(rt, (anchor.max.y - rt.AnchorMax().y) * p.height + top);
}
void SetBottomFrom(RectTransform& rt, const MinMax& anchor, float bottom) {
    Rect p;
    if (ParentRect(rt, p))
        SetOffsetMinY(rt, (anchor.min.y - rt.AnchorMin().y) * p.height + bottom);
}

void SetRelativeLeft(RectTransform& rt, float left) {
    // Counts the edge from the anchored position, signed along the axis: at x = 50, a left of -20
    // gives an offset of 30.
    SetOffsetMinX(rt, rt.AnchoredPosition().x + left);
}
void SetRelativeRight(RectTransform& rt, float right) {
    SetOffsetMaxX(rt, rt.AnchoredPosition().x + right);
}
void SetRelativeTop(RectTransform& rt, float top) {
    SetOffsetMaxY(rt, rt.AnchoredPosition().y + top);
}
void SetRelativeBottom(RectTransform& rt, float bottom) {
    SetOffsetMinY(rt, rt.AnchoredPosition().y + bottom);
}

void MoveLeft(RectTransform& rt, float left) {
    Rect p;
    if (!ParentRect(rt, p))
        return;
    const float aMax = rt.AnchorMax().x, a = aMax - rt.AnchorMin().x;
    // Mirrors GetMoveRight from the left edge, again counting from the middle of the anchors: 2 *
    // p.x * middle + left. MoveBottom does the same on y.
    SetAnchoredX(rt, p.x + p.x * (2 * aMax - 1) + left - p.x * a);
}
void MoveRight(RectTransform& rt, float right) {
    if (rt.ParentRect())
        SetAnchoredX(rt, GetMoveRight(rt, right).x);
}
void MoveTop(RectTransform& rt, float top) {
    Rect p;
    if (!ParentRect(rt, p))
        return;
    const float aMax = rt.AnchorMax().y, a = aMax - rt.AnchorMin().y, yMax = YMax(p);
    SetAnchoredY(rt, yMax * a + yMax - yMax * (2 * aMax - 1) - top);
}
void MoveBottom(RectTransform& rt, float bottom) {
    Rect p;
    if (!ParentRect(rt, p))
        return;
    const float aMax = rt.AnchorMax().y, a = aMax - rt.AnchorMin().y;
    SetAnchoredY(rt, p.y + p.y * (2 * aMax - 1) + bottom - p.y * a);
}

void MoveLeftInside(RectTransform& rt, float distance) {
    MoveLeft(rt, GetWidth(rt) * rt.Pivot().x + distance);
}
void MoveRightInside(RectTransform& rt, float distance) {
    MoveRight(rt, GetWidth(rt) * (1 - rt.Pivot().x) + distance);
}
void MoveTopInside(RectTransform& rt, float distance) {
    MoveTop(rt, GetHeight(rt) * 0.5f + distance);
}
void MoveBottomInside(RectTransform& rt, float distance) {
    MoveBottom(rt, GetHeight(rt) * 0.5f + distance);
}
void MoveLeftOutside(RectTransform& rt, float distance) {
    // Half the width carries a widget with a middle pivot wholly past the edge; a positive
    // distance brings it back inward.
    MoveLeft(rt, distance - GetWidth(rt) * 0.5f);
}
void MoveRightOutside(RectTransform& rt, float distance) {
    MoveRight(rt, distance - GetWidth(rt) * 0.5f);
}
void MoveTopOutside(RectTransform& rt, float distance) {
    MoveTop(rt, distance - GetHeight(rt) * 0.5f);
}
void MoveBottomOutside(RectTransform& rt, float distance) {
    // In a centred parent 600 high with anchors at 0.5, a widget 200 high and a distance of 0 give
    // -300 - 100 = -400. Its top edge is then at -300, the parent's bottom.
    MoveBottom(rt, distance - GetHeight(rt) * 0.5f);
}

void Move(RectTransform& rt, float x, float y) {
    MoveLeft(rt, x);
    MoveBottom(rt, y);
}
void Move(RectTransform& rt, Vec2 point) {
    Move(rt, point.x, point.y);
}
void MoveInside(RectTransform& rt, float x, float y) {
    MoveLeftInside(rt, x);
    MoveBottomInside(rt, y);
}
void MoveInside(RectTransform& rt, Vec2 point) {
    MoveInside(rt, point.x, point.y);
}
void MoveOutside(RectTransform& rt, float x, float y) {
    MoveLeftOutside(rt, x);
    MoveBottomOutside(rt, y);
}
void MoveOutside(RectTransform& rt, Vec2 point) {
    MoveOutside(rt, point.x, point.y);
}
void MoveFrom(RectTransform& rt, const MinMax& anchor, float x, float y) {
    // Adds the way from the middle of its own anchors to that of the given one. From the centre to
    // the top left of a 400 by 300 parent that is (-200, 150). The parent is tested first because
    // AnchorToParentSpace gives zero without one, and the widget would still be moved to (x, y).
    if (rt.ParentRect())
        rt.SetAnchoredPosition(AnchorToParentSpace(rt, AnchorOrigin(anchor) - AnchorOrigin(rt)) + Vec2{x, y});
}
void MoveFrom(RectTransform& rt, const MinMax& anchor, Vec2 point) {
    MoveFrom(rt, anchor, point.x, point.y);
}

void Log(std::string_view message) {
    // Passed as an argument, not as the format, so that braces in the message are printed as they
    // are.
    LogDebug("{}", message);
}
void DebugOutput(RectTransform&) {}

} // namespace RectTransformExtension
} // namespace Mirrowen::Engine::RectOperations
