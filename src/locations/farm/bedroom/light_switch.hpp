// A light switch: a tap on any of its switches turns all its lights on or off together, with a click.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseLightSwitch : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> lights;
    Ref<Engine::AudioClip> onSound, offSound;
    Ref<Engine::SpriteRenderer> onSprite; // the switch's look when on
    bool isOn = false;

protected:
    void WhenStarted() override;

private:
    void Show();
    void Flip();

    std::vector<Ref<MWClickableObject>> switches;
};

} // namespace Mirrowen::Locations
