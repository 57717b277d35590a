// A slider of the interface: a press or a drag across its rectangle sets its value between its least and greatest,
// from left to right; a handle, when it has one, stands at the value's place. OnValueChanged tells each new value.
#pragma once

#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Engine {

class RectTransform;

class Slider : public Behaviour, public PointerDownHandler, public DragHandler {
public:
    bool interactable = true;
    float minValue = 0, maxValue = 1;
    float value = 0;
    Ref<RectTransform> handle; // moved along the slider's width to the value
    Event<float> OnValueChanged;

    // Sets the value, kept between the least and greatest; a change moves the handle and is told.
    void SetValue(float v);
    // The value's share of the way from the least to the greatest, 0 to 1.
    float NormalizedValue() const;

    void WhenPointerDown(const PointerEventData& e) override { Follow(e); }
    void WhenDrag(const PointerEventData& e) override { Follow(e); }

protected:
    void WhenStarted() override { PlaceHandle(); }

private:
    void Follow(const PointerEventData& e);
    void PlaceHandle();
};

} // namespace Mirrowen::Engine
