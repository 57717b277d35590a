// A magic star on the studio wall: pressed, it sparkles with a chime; held, the chime rings on at the star until
// the finger lets go.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaStar : public Core::MWInteractive {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> psInst, psInst2;
    Ref<Engine::AudioClip> sound;

    bool HeldSoundPlays() const;

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    void StopHeldSound();

    Ref<Engine::ParticleSystem> ps1, ps2;
    Ref<MWAudioController> held;
    bool soundWasStarted = false;
};

} // namespace Mirrowen::Locations
