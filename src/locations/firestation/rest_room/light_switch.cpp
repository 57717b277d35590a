/*
 * Keeps one on or off state for the whole room and shows it on the lamps and the two switch
 * sprites. Every tap flips isOn and then calls ShowState, which sets everything from that one
 * value, so lamps cannot drift apart.
 */
#include "locations/firestation/rest_room/light_switch.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCFireStationLights::WhenStarted() {
    for (const Ref<MWClickableObject>& click : Owner().GetAllInChildren<MWClickableObject>())
        if (click->Owner().ActiveInHierarchy()) {
            // A switch that is inactive at this moment gets no handler, even if it is shown later.
            click->OnPointerDown.Add<&MWCFireStationLights::OnPointerDown>(this);
            switches.push_back(click);
        }
    ShowState();
}

void MWCFireStationLights::ShowState() {
    if (onSprite)
        onSprite->SetActive(isOn);
    if (offSprite)
        offSprite->SetActive(!isOn);
    for (const Ref<Engine::SceneObject>& light : lights)
        if (light)
            light->SetActive(isOn);
}

void MWCFireStationLights::OnPointerDown() {
    isOn = !isOn;
    ShowState();
    PlayOnce(*this, sound);
}

MW_COMPONENT(MWCFireStationLights, MWBehaviour, lights, sound, onSprite, offSprite, isOn);

} // namespace Mirrowen::Locations
