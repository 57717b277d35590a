/*
 * One flag, isOn, stands for all the switches and lights. Start and tap both end in Show, which
 * brings the sprite and the lights into line with it, so a saved state is restored silently.
 */
#include "locations/farm/bedroom/light_switch.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseLightSwitch::WhenStarted() {
    switches = Owner().GetAllInChildren<MWClickableObject>(true);
    for (const Ref<MWClickableObject>& s : switches)
        if (s)
            s->OnPointerDown.Add<&MWCFarmHouseLightSwitch::Flip>(this);
    Show();
}

void MWCFarmHouseLightSwitch::Show() {
    if (onSprite)
        onSprite->SetEnabled(isOn);
    for (const Ref<Engine::SceneObject>& light : lights)
        if (light)
            light->SetActive(isOn);
}

void MWCFarmHouseLightSwitch::Flip() {
    // The sound is chosen before the flag turns, so isOn still means the old state here.
    PlayOnce(*this, isOn ? offSound : onSound);
    isOn = !isOn;
    Show();
}

MW_COMPONENT(MWCFarmHouseLightSwitch, MWBehaviour, lights, onSound, offSound, onSprite, isOn);

} // namespace Mirrowen::Locations
