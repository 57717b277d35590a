// Shorthand operations on a widget's rectangle inside its parent: its edges, size, anchors and position, the points
// of the parent's, the anchors' and the widget's own spaces, and its measure on the screen.
//
// The edge moves treat the parent's rectangle as centred on its pivot: for anchors at one point, MoveLeft(d) puts
// the widget's pivot d units right of the parent's left edge, MoveRight(d) d units left of its right edge, MoveTop(d)
// below its top, MoveBottom(d) above its bottom. The Inside forms put the widget's own edge d units inside the
// parent's; the Outside forms with d = 0 put a centred widget just outside, its inner edge on the parent's edge:
//
//   RectTransformExtension::MoveBottomOutside(panel, 0); // below its parent, ready to slide in
//
// What reads the parent needs one that is a widget: without it a setter changes nothing and a query gives zero.
// Plain functions of their arguments, main thread only.
#pragma once

#include <string_view>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"

namespace Mirrowen::Engine {
class Canvas;
class Component;
class RectTransform;
class SceneObject;
class Transform;
} // namespace Mirrowen::Engine

namespace Mirrowen::Engine::RectOperations {

// A pair of anchors; every coordinate is clamped to 0..1.
struct MinMax {
    Vec2 min, max;
    constexpr MinMax() = default;
    MinMax(Vec2 min, Vec2 max);
    MinMax(float minx, float miny, float maxx, float maxy) : MinMax(Vec2{minx, miny}, Vec2{maxx, maxy}) {}
};

namespace Anchors {
inline const MinMax TopLeft{0, 1, 0, 1}, TopCenter{0.5f, 1, 0.5f, 1}, TopRight{1, 1, 1, 1}, TopStretch{0, 1, 1, 1};
inline const MinMax MiddleLeft{0, 0.5f, 0, 0.5f}, TrueCenter{0.5f, 0.5f, 0.5f, 0.5f},
    MiddleCenter{0.5f, 0.5f, 0.5f, 0.5f}, MiddleRight{1, 0.5f, 1, 0.5f}, MiddleStretch{0, 0.5f, 1, 0.5f};
inline const MinMax BottomLeft{0, 0, 0, 0}, BottomCenter{0.5f, 0, 0.5f, 0}, BottomRight{1, 0, 1, 0},
    BottomStretch{0, 0, 1, 0};
inline const MinMax StretchLeft{0, 0, 0, 1}, StretchCenter{0.5f, 0, 0.5f, 1}, StretchRight{1, 0, 1, 1},
    TrueStretch{0, 0, 1, 1}, StretchStretch{0, 0, 1, 1};
} // namespace Anchors

// The widget rectangle of an object, transform or component; none when it has none.
namespace Cast {
Ref<RectTransform> RT(const SceneObject* object);
Ref<RectTransform> RT(const Transform* transform);
Ref<RectTransform> RT(const Component* component);
} // namespace Cast

namespace RectTransformExtension {

// Queries.
Ref<RectTransform> GetParent(RectTransform& rt);
float GetWidth(RectTransform& rt);
float GetHeight(RectTransform& rt);
Vec2 GetSize(RectTransform& rt);
MinMax GetAnchors(RectTransform& rt);
Vec2 GetLeft(RectTransform& rt);   // (offsetMin.x, anchoredPosition.y)
Vec2 GetRight(RectTransform& rt);  // (offsetMax.x, anchoredPosition.y)
Vec2 GetTop(RectTransform& rt);    // (anchoredPosition.x, offsetMax.y)
Vec2 GetBottom(RectTransform& rt); // (anchoredPosition.x, offsetMin.y)
// From the world corners: (upper-left x, -upper-left y, width, height).
Rect GetWorldRect(RectTransform& rt);
// The same with each corner divided by the widget's overall scale.
Rect GetCanvasRect(RectTransform& rt);
// On the screen, in pixels, for a widget under this canvas.
Rect GetPixelRect(RectTransform& rt, Canvas& canvas);
// The outermost canvas at or above the widget; none without one.
Ref<Canvas> GetRootCanvas(RectTransform& rt);
Vec2 AnchorOrigin(const MinMax& anchor);
Vec2 AnchorOrigin(RectTransform& rt);
Vec2 AnchorOriginParent(RectTransform& rt);
Vec2 AnchorToParentSpace(RectTransform& rt, float x, float y);
Vec2 AnchorToParentSpace(RectTransform& rt, Vec2 point);
// 0 on an axis where the parent has no size.
Vec2 ParentToAnchorSpace(RectTransform& rt, float x, float y);
Vec2 ParentToAnchorSpace(RectTransform& rt, Vec2 point);
Vec2 ParentToChildSpace(RectTransform& rt, float x, float y);
Vec2 ParentToChildSpace(RectTransform& rt, Vec2 point);
Vec2 ChildToParentSpace(RectTransform& rt, float x, float y);
Vec2 ChildToParentSpace(RectTransform& rt, Vec2 point);
// The anchored position MoveRight would set, unset.
Vec2 GetMoveRight(RectTransform& rt, float right);
Vec2 GetMoveRightInside(RectTransform& rt, float right);

// Setters.
void SetAnchors(RectTransform& rt, const MinMax& anchors);
void SetWidth(RectTransform& rt, float width);
void SetHeight(RectTransform& rt, float height);
void SetSize(RectTransform& rt, float width, float height);
void SetSize(RectTransform& rt, Vec2 size);
void SetLeft(RectTransform& rt, float left);
void SetRight(RectTransform& rt, float right);
void SetTop(RectTransform& rt, float top);
void SetBottom(RectTransform& rt, float bottom);
// Distances measured inward from each edge.
void Left(RectTransform& rt, float left);
void Right(RectTransform& rt, float right);
void Top(RectTransform& rt, float top);
void Bottom(RectTransform& rt, float bottom);
void SetLeftFrom(RectTransform& rt, const MinMax& anchor, float left);
void SetRightFrom(RectTransform& rt, const MinMax& anchor, float right);
void SetTopFrom(RectTransform& rt, const MinMax& anchor, float top);
void SetBottomFrom(RectTransform& rt, const MinMax& anchor, float bottom);
void SetRelativeLeft(RectTransform& rt, float left);
void SetRelativeRight(RectTransform& rt, float right);
void SetRelativeTop(RectTransform& rt, float top);
void SetRelativeBottom(RectTransform& rt, float bottom);

// Moves: the anchored position on one axis; size and anchors stay.
void MoveLeft(RectTransform& rt, float left = 0);
void MoveRight(RectTransform& rt, float right = 0);
void MoveTop(RectTransform& rt, float top = 0);
void MoveBottom(RectTransform& rt, float bottom = 0);
void MoveLeftInside(RectTransform& rt, float distance = 0);
void MoveRightInside(RectTransform& rt, float distance = 0);
void MoveTopInside(RectTransform& rt, float distance = 0);
void MoveBottomInside(RectTransform& rt, float distance = 0);
void MoveLeftOutside(RectTransform& rt, float distance = 0);
void MoveRightOutside(RectTransform& rt, float distance = 0);
void MoveTopOutside(RectTransform& rt, float distance = 0);
void MoveBottomOutside(RectTransform& rt, float distance = 0);
void Move(RectTransform& rt, float x, float y);
void Move(RectTransform& rt, Vec2 point);
void MoveInside(RectTransform& rt, float x, float y);
void MoveInside(RectTransform& rt, Vec2 point);
void MoveOutside(RectTransform& rt, float x, float y);
void MoveOutside(RectTransform& rt, Vec2 point);
void MoveFrom(RectTransform& rt, const MinMax& anchor, float x, float y);
void MoveFrom(RectTransform& rt, const MinMax& anchor, Vec2 point);

void Log(std::string_view message);
void DebugOutput(RectTransform& rt);

} // namespace RectTransformExtension
} // namespace Mirrowen::Engine::RectOperations
