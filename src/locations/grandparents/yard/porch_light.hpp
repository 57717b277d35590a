// The porch light's switch by the grandparents' door: a tap turns the light on or off, showing the lit or the dark
// look, and a loaded room shows the look it was left with, silently.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentGarageLightSwitch : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> onStates, offStates;
    Ref<Engine::AudioClip> onSound, offSound;
    bool isOn = false;

protected:
    void WhenStarted() override;
    void WhenLoaded() override { Apply(); }

private:
    MW_REFLECTED(MWCGrandparentGarageLightSwitch);
    void Switch();
    void Apply();
};

} // namespace Mirrowen::Locations
