// The siren on its post in the pets' yard: a tap sets its light turning and its siren wailing, the next tap stops
// both and turns the light back to its first picture.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCPoliceGardenSiren : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sirenSound;
    // Found at start.
    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWEClickObjectAnimation> anim;
    Ref<MWAudioController> ac;

    void Clickable_OnPointerDown();

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
