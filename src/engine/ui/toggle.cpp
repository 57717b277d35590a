/*
 * Flips the switch on a click that passes the active, interactable and canvas group checks;
 * SetIsOn called from code skips them.
 */
#include "engine/ui/toggle.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Mirrowen::Engine {

void Toggle::SetIsOn(bool on) {
    // A listener that sets the value it was just told ends here, without another event.
    if (on == isOn)
        return;
    isOn = on;
    ShowMark();
    OnValueChanged.Raise(isOn);
}

void Toggle::ShowMark() {
    if (graphic)
        graphic->SetActive(isOn);
}

void Toggle::WhenPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !interactable || !CanvasGroup::InteractableAt(Owner()))
        return;
    SetIsOn(!isOn);
}

MW_REGISTER(Toggle, Behaviour) {
    MW_FIELDS(Toggle, interactable, isOn, graphic)
    type.Event<&Toggle::OnValueChanged>("OnValueChanged");
}

} // namespace Mirrowen::Engine
