// The entrance's bush: a tap shakes out a puff of leaves with a rustle.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCApartmentBushTapper : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;

protected:
    void WhenStarted() override;

private:
    void ClickableObj_OnPointerDown();

    Required<MWClickableObject> clickableObj{this};
    Ref<Extensions::MWEInstantiateParticleSystem> inst;
    Ref<MWAudioController> aud;
};

} // namespace Mirrowen::Locations
