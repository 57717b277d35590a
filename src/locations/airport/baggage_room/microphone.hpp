// The baggage room's microphone: held, it is silent; let go, it crackles and sparks.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCAirportMicrophoneParticlePlayer : public MWBehaviour {
public:
    Ref<Engine::AudioClip> staticSound;

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();
    void Clickable_OnPointerUp();
    Ref<Extensions::MWEInstantiateParticleSystem> inst;
    OwnSound crackle;
};

} // namespace Mirrowen::Locations
