// A button: a click raises OnClick while the button is interactable, enabled and under interactable groups.
#pragma once

#include <string>

#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/ui/pointer_events.hpp"

namespace Mirrowen::Engine {

class Button : public Behaviour, public PointerClickHandler {
public:
    bool interactable = true;
    Event<> OnClick;
    // What a scene binds to a click: an operation called by name on the target's components, with a text argument
    // when one is given (a state machine's "SendEvent" with the event's name, say). Called after OnClick.
    Ref<SceneObject> clickTarget;
    std::string clickOperation;
    std::string clickArgument;

    // Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;
    void WhenPointerClick(const PointerEventData& e) override;
};

} // namespace Mirrowen::Engine
