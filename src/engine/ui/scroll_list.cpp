/*
 * Stacks child widgets along one axis and shifts them by a scroll offset. Rebuild works in two
 * passes: it first measures and anchors the children, then places them and hides those out of
 * view. The lengths it stores give Extent, which bounds the offset. Drags and normalised positions
 * go through SetOffset, which raises OnValueChanged; the clamp inside Rebuild can move the offset
 * without raising it.
 */
#include "engine/ui/scroll_list.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(ScrollList, Behaviour) {
    MW_FIELDS(ScrollList, content, spacing, padding, horizontal)
    type.Event<&ScrollList::OnValueChanged>("OnValueChanged");
}

float ScrollList::Extent() const {
    return std::max(0.f, contentHeight_ - viewHeight_);
}

float ScrollList::NormalizedPosition() const {
    const float extent = Extent();
    return extent > 0 ? offset_ / extent : 0.f;
}

void ScrollList::SetNormalizedPosition(float position) {
    SetOffset(std::clamp(position, 0.f, 1.f) * Extent());
}

void ScrollList::SetOffset(float offset) {
    // Measures afresh so that the clamp uses the current lengths; this may itself pull offset_
    // back, and the comparison below is with that result.
    Rebuild();
    const float clamped = std::clamp(offset, 0.f, Extent());
    if (clamped == offset_)
        return;
    offset_ = clamped;
    Rebuild();
    OnValueChanged.Raise(NormalizedPosition());
}

void ScrollList::Rebuild() {
    Ref<RectTransform> own = Get<RectTransform>();
    if (!own)
        return;
    Transform& holder = content ? content->Owner().GetTransform() : Owner().GetTransform();
    const Rect view = own->LocalRect();
    viewHeight_ = horizontal ? view.width : view.height;
    float along = padding; // from the top, or from the left end
    std::vector<std::pair<Ref<RectTransform>, float>> placed;
    for (int i = 0; i < holder.ChildCount(); ++i) {
        Transform& child = *holder.Child(i);
        if (!child.Owner().ActiveSelf())
            continue;
        Ref<RectTransform> rect = child.Owner().Get<RectTransform>();
        if (!rect)
            continue;
        const float length = horizontal ? rect->SizeDelta().x : rect->SizeDelta().y;
        if (horizontal) {
            rect->SetAnchors({0, 0}, {0, 1});
            rect->SetPivot({0, 0.5f});
        } else {
            rect->SetAnchors({0, 1}, {1, 1});
            rect->SetPivot({0.5f, 1});
        }
        placed.emplace_back(rect, along);
        along += length + spacing;
    }
    // Takes off the gap added after the last child and closes with padding: three children of 50
    // with spacing and padding 10 start at 10, 70 and 130, and give 190.
    contentHeight_ = placed.empty() ? 0 : along - spacing + padding;
    // Must wait for the whole length, hence the second loop; content that shrank pulls the offset
    // back here.
    offset_ = std::clamp(offset_, 0.f, Extent());
    for (auto& [rect, start] : placed) {
        const float length = horizontal ? rect->SizeDelta().x : rect->SizeDelta().y;
        const float shown = start - offset_;
        const Vec2 at = rect->AnchoredPosition();
        // Only the scroll axis is written. Local y points up, so a distance down from the top edge
        // is negated.
        rect->SetAnchoredPosition(horizontal ? Vec2{shown, at.y} : Vec2{at.x, -shown});
        // A child that only touches an edge is hidden: length 50 at shown -50 sums to 0.
        const bool visible = shown + length > 0 && shown < viewHeight_;
        Transform& t = rect->Owner().GetTransform();
        const Vec3 scale = t.LocalScale();
        if (horizontal)
            t.SetLocalScale({visible ? 1.f : 0.f, scale.y, scale.z});
        else
            t.SetLocalScale({scale.x, visible ? 1.f : 0.f, scale.z});
    }
}

void ScrollList::WhenBeginDrag(const PointerEventData&) {
    dragging_ = true;
}

void ScrollList::WhenDrag(const PointerEventData& e) {
    Ref<Canvas> canvas = Owner().GetInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    // The content follows the finger: up scrolls towards the bottom, left towards the right end.
    SetOffset(offset_ + (horizontal ? -e.delta.x : e.delta.y) / (scale > 0 ? scale : 1.f));
}

void ScrollList::WhenEndDrag(const PointerEventData&) {
    dragging_ = false;
}

} // namespace Mirrowen::Engine
