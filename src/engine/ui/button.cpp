#include "engine/ui/button.hpp"

#include "engine/reflect/register.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(Button, Behaviour) {
    MW_FIELDS(Button, interactable)
    type.Event<&Button::OnClick>("OnClick");
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(Owner());
}

void Button::WhenPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable())
        OnClick.Raise();
}

} // namespace Mirrowen::Engine
