// A button: a click raises OnClick while the button is interactable, enabled and under interactable groups.
#pragma once

#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Engine {

class Button : public Behaviour, public PointerClickHandler {
public:
    bool interactable = true;
    Event<> OnClick;

    // Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;
    void WhenPointerClick(const PointerEventData& e) override;
};

} // namespace Mirrowen::Engine
