// The basement's wall switches and the master switch by the stairs. A wall switch turns its own light on and off,
// except during a power cut; the master switch flips its own picture at every tap and turns every light off when
// any is on, and all on when all are off. A power cut puts every light out.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsLightSwitch : public MWBehaviour {
public:
    Ref<Engine::SceneObject> lightObject;
    bool isOn = false;
    bool externalFactor = false; // a power cut is in force

    void SwitchLitght(bool on);

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void HandleTap();
    void ShowLight();

    Ref<MWClickableObject> lightSwitch;
};

class MWCGrandparentsLightSwitchManager : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> states; // the master switch's picture on, and off
    std::vector<Ref<MWCGrandparentsLightSwitch>> lights;
    bool isOn = false;
    Delegate OnPowerCut;

    bool ExternalFactor() const { return externalFactor; }
    void SetExternalFactor(bool cut);
    void SwitchAllLights(bool on);
    bool GetState() const;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void HandleTap();
    void HandlePowerCut();
    void SetState();

    bool externalFactor = false;
    Ref<MWClickableObject> switchClickable;
};

} // namespace Mirrowen::Locations
