// The light switch: a tap on any of its switches puts every lamp of the room on or off, with a click.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationLights : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> lights;
    Ref<Engine::AudioClip> sound;
    Ref<Engine::SceneObject> onSprite, offSprite;
    bool isOn = true; // the scene's value is how the room starts

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationLights);
    void OnPointerDown();
    void ShowState();

    std::vector<Ref<MWClickableObject>> switches;
};

} // namespace Mirrowen::Locations
