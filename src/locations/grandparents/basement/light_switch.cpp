/*
 * Keeps each wall switch's light in line with its flag, and lets a master switch drive a whole
 * list of them. Taps on a wall switch pass through a power-cut check, while the master sets the
 * switches directly and so can put lights out during a cut. A cut travels through the master's own
 * event, which it handles by turning its list off.
 */
#include "locations/grandparents/basement/light_switch.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsLightSwitch::WhenStarted() {
    ShowLight();
    lightSwitch = Get<MWClickableObject>();
    if (lightSwitch)
        lightSwitch->OnPointerUp.Add<&MWCGrandparentsLightSwitch::HandleTap>(this);
}

void MWCGrandparentsLightSwitch::WhenLoaded() {
    // Loading may have changed `isOn`, so the light is matched to it again.
    ShowLight();
}

void MWCGrandparentsLightSwitch::ShowLight() {
    if (lightObject)
        lightObject->SetActive(isOn);
}

void MWCGrandparentsLightSwitch::HandleTap() {
    if (externalFactor)
        return;
    SwitchLitght(!isOn);
}

void MWCGrandparentsLightSwitch::SwitchLitght(bool on) {
    isOn = on;
    ShowLight();
}

void MWCGrandparentsLightSwitchManager::WhenStarted() {
    SetState();
    switchClickable = Get<MWClickableObject>();
    if (switchClickable)
        switchClickable->OnPointerUp.Add<&MWCGrandparentsLightSwitchManager::HandleTap>(this);
    OnPowerCut.Add<&MWCGrandparentsLightSwitchManager::HandlePowerCut>(this);
}

void MWCGrandparentsLightSwitchManager::WhenLoaded() {
    SetState();
}

// The picture flips at every call: on the first, the scene's picture; after each load again.
void MWCGrandparentsLightSwitchManager::SetState() {
    isOn = !isOn;
    if (!states.empty() && states[0])
        states[0]->SetActive(isOn);
    if (states.size() > 1 && states[1])
        states[1]->SetActive(!isOn);
}

void MWCGrandparentsLightSwitchManager::HandleTap() {
    SetState();
    // One lit light is enough to turn all of them off: on, off, off becomes all off, and the next
    // tap turns all on. During a cut the picture still flips but the lights are only ever sent
    // off.
    SwitchAllLights(externalFactor ? false : !GetState());
}

void MWCGrandparentsLightSwitchManager::HandlePowerCut() {
    SwitchAllLights(false);
}

void MWCGrandparentsLightSwitchManager::SetExternalFactor(bool cut) {
    externalFactor = cut;
    // Only the start of a cut is announced; when it ends the lights stay as they are.
    if (cut)
        OnPowerCut(Ref<MWBehaviour>(this));
}

void MWCGrandparentsLightSwitchManager::SwitchAllLights(bool on) {
    for (const Ref<MWCGrandparentsLightSwitch>& light : lights)
        if (light && light->isOn != on)
            light->SwitchLitght(on);
}

bool MWCGrandparentsLightSwitchManager::GetState() const {
    for (const Ref<MWCGrandparentsLightSwitch>& light : lights)
        if (light && light->isOn)
            return true;
    return false;
}

MW_COMPONENT(MWCGrandparentsLightSwitch, MWBehaviour, lightObject, isOn, externalFactor);
MW_COMPONENT(MWCGrandparentsLightSwitchManager, MWBehaviour, states, lights, isOn);

} // namespace Mirrowen::Locations
