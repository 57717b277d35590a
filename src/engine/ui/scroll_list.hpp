// A list that scrolls: the active children of its content are stacked from the top, each as tall as its rectangle,
// with spacing between them; a drag moves them up and down within their extent, and a child that lies wholly
// outside the list's own rectangle is hidden (scale 0 on y, which also takes no touch) until it scrolls back. A
// horizontal list lays them side by side from the left, each as wide as its rectangle, and scrolls sideways (a
// hidden child has scale 0 on x).
//
//   list.SetNormalizedPosition(0);   // the top (the left end); 1 is the bottom (the right end)
//   list.OnValueChanged.Add<&Panel::Scrolled>(this);
#pragma once

#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Engine {

class RectTransform;

class ScrollList : public Behaviour, public DragHandler {
public:
    Ref<RectTransform> content; // the children to stack; none: this object's own children
    float spacing = 10;
    float padding = 10;
    bool horizontal = false;
    Event<float> OnValueChanged; // the normalised position after it changed

    // 0 at the top, 1 at the bottom; 0 when everything fits.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // Pixels scrolled down from the top (right from the left end).
    float Offset() const { return offset_; }
    void SetOffset(float offset);
    bool Dragging() const { return dragging_; }
    // Stacks the children now (it also happens every frame).
    void Rebuild();

    void WhenBeginDrag(const PointerEventData& e) override;
    void WhenDrag(const PointerEventData& e) override;
    void WhenEndDrag(const PointerEventData& e) override;

protected:
    void LateInFrame() override { Rebuild(); }

private:
    float Extent() const; // how far the content reaches past the list's height (width)
    float offset_ = 0;
    float contentHeight_ = 0;
    float viewHeight_ = 0;
    bool dragging_ = false;
};

} // namespace Mirrowen::Engine
