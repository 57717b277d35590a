/*
 * Turns a pointer position into a value between the two limits and moves the handle to match.
 * Follow maps the point to a share of the rectangle's width, SetValue clamps and stores it, and
 * PlaceHandle runs before OnValueChanged, so handlers find the handle already moved.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Mirrowen::Engine {

float Slider::NormalizedValue() const {
    // A reversed range works too, as both signs cancel: from 10 to 0, value 7.5 gives -2.5 / -10 =
    // 0.25.
    const float span = maxValue - minValue;
    return span == 0 ? 0 : std::clamp((value - minValue) / span, 0.f, 1.f);
}

void Slider::SetValue(float v) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN and infinities, of either sign, become the lower limit.
    v = std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
    if (v == value)
        return;
    value = v;
    PlaceHandle();
    OnValueChanged.Raise(value);
}

void Slider::Follow(const PointerEventData& e) {
    if (!IsActiveAndEnabled() || !interactable || !CanvasGroup::InteractableAt(Owner()))
        return;
    Ref<RectTransform> r = Owner().Get<RectTransform>();
    Vec2 local;
    if (!r || !r->ScreenToLocal(e.position, local))
        return;
    const Rect area = r->LocalRect();
    if (area.width <= 0)
        return;
    // Local x is measured from the pivot: with width 200 and pivot 0.5, area.x is -100, so x 50
    // gives 0.75.
    const float share = std::clamp((local.x - area.x) / area.width, 0.f, 1.f);
    SetValue(minValue + (maxValue - minValue) * share);
}

void Slider::PlaceHandle() {
    if (!handle)
        return;
    const float share = NormalizedValue();
    handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

MW_REGISTER(Slider, Behaviour) {
    MW_FIELDS(Slider, interactable, minValue, maxValue, value, handle)
    type.Event<&Slider::OnValueChanged>("OnValueChanged");
}

} // namespace Mirrowen::Engine
