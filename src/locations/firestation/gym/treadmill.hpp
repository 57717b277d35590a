// The gym's treadmill: its belt bobs and runs while someone stands on it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationThreadMill : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> IconOn;
    Ref<Extensions::MWEInstantiateParticleSystem> Particle;
    Ref<Engine::AudioClip> sound;

    bool Running() const { return running; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationThreadMill);
    void Socket_OnReceivedObject();
    void Socket_OnRemovedObject();

    Required<MWSocket> socket{this};
    Ref<MWAudioController> ac;
    bool running = false;
};

} // namespace Mirrowen::Locations
