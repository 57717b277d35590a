/*
 * The flag isOn alone decides which of two lists of objects is active. A tap flips it, applies it
 * and plays a sound, while a load only applies it.
 */
#include "locations/grandparents/yard/porch_light.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentGarageLightSwitch::WhenStarted() {
    if (Ref<MWClickableObject> clickable = Get<MWClickableObject>())
        clickable->OnPointerUp.Add<&MWCGrandparentGarageLightSwitch::Switch>(this);
}

void MWCGrandparentGarageLightSwitch::Switch() {
    // Flipped first, since both Apply and the choice of sound read the new state.
    isOn = !isOn;
    Apply();
    PlayOnce(*this, isOn ? onSound : offSound, {.at = this});
}

void MWCGrandparentGarageLightSwitch::Apply() {
    for (const Ref<Engine::SceneObject>& o : onStates)
        if (o)
            o->SetActive(isOn);
    for (const Ref<Engine::SceneObject>& o : offStates)
        if (o)
            o->SetActive(!isOn);
}

MW_COMPONENT(MWCGrandparentGarageLightSwitch, MWBehaviour, onStates, offStates, onSound, offSound, isOn);

} // namespace Mirrowen::Locations
