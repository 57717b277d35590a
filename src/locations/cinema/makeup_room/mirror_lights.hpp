// The light bulbs round the make-up mirror: the first tap sets them flickering, the next holds them steady.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}

namespace Mirrowen::Locations {

class MWCCinemaFlickerLights : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void HandleTap();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::Animator> animator;
    bool isOn = false; // the next tap starts the flicker
};

} // namespace Mirrowen::Locations
