// The exercise bike: while someone sits on it, its pedals and its chain go round and it whirrs.
#pragma once

#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
}
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCSpaExerciseBike : public MWBehaviour {
public:
    Ref<Engine::Animator> animThreads, animPedals;
    Ref<Engine::AudioClip> loop;
    Ref<Extensions::MWEInstantiateParticleSystem> part;

protected:
    void WhenStarted() override;

private:
    void Ride(bool on);
    void HandleReceived() { Ride(true); }
    void HandleRemoved() { Ride(false); }

    Required<MWSocket> socket{this};
    Ref<MWAudioController> audContr;
};

} // namespace Mirrowen::Locations
