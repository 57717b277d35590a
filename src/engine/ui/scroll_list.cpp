#include "engine/ui/scroll_list.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(ScrollList, Behaviour) {
    MW_FIELDS(ScrollList, content, spacing, padding)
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
    viewHeight_ = own->LocalRect().height;
    float y = padding;
    std::vector<std::pair<Ref<RectTransform>, float>> placed;
    for (int i = 0; i < holder.ChildCount(); ++i) {
        Transform& child = *holder.Child(i);
        if (!child.Owner().ActiveSelf())
            continue;
        Ref<RectTransform> rect = child.Owner().Get<RectTransform>();
        if (!rect)
            continue;
        const float height = rect->SizeDelta().y;
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        placed.emplace_back(rect, y);
        y += height + spacing;
    }
    contentHeight_ = placed.empty() ? 0 : y - spacing + padding;
    offset_ = std::clamp(offset_, 0.f, Extent());
    for (auto& [rect, top] : placed) {
        const float height = rect->SizeDelta().y;
        const float shownTop = top - offset_;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -shownTop});
        const bool visible = shownTop + height > 0 && shownTop < viewHeight_;
        Transform& t = rect->Owner().GetTransform();
        const Vec3 scale = t.LocalScale();
        t.SetLocalScale({scale.x, visible ? 1.f : 0.f, scale.z});
    }
}

void ScrollList::WhenBeginDrag(const PointerEventData&) {
    dragging_ = true;
}

void ScrollList::WhenDrag(const PointerEventData& e) {
    Ref<Canvas> canvas = Owner().GetInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    SetOffset(offset_ + e.delta.y / (scale > 0 ? scale : 1.f));
}

void ScrollList::WhenEndDrag(const PointerEventData&) {
    dragging_ = false;
}

} // namespace Mirrowen::Engine
