/*
 * Turns a pointer click into the OnClick event and then an optional call by name, provided the
 * button is active, enabled and interactable.
 */
#include "engine/ui/button.hpp"

#include "engine/machine/actions.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(Button, Behaviour) {
    MW_FIELDS(Button, interactable, clickTarget, clickOperation, clickArgument)
    type.Event<&Button::OnClick>("OnClick");
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(Owner());
}

void Button::WhenPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    OnClick.Raise();
    // The target is read after OnClick, so a handler may still change it. An empty clickArgument
    // passes no argument at all, not an empty text.
    if (const SceneObject* target = clickTarget.Get(); target && !clickOperation.empty()) {
        MachineVariable argument{.kind = VariableKind::Text, .text = clickArgument};
        CallByName(*target, clickOperation, clickArgument.empty() ? nullptr : &argument, false);
    }
}

} // namespace Mirrowen::Engine
