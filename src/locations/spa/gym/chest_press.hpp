// The chest-press machine: while someone sits on it, its arms push, it creaks and the weight stack bobs up and
// down; when the seat empties, the arms stop and the weights drop back to rest.
#pragma once

#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// The pooled sound of a gym machine, on the machine's parent, looping.
Ref<MWAudioController> GymSound(const MWBehaviour& machine, const Ref<Engine::AudioClip>& loop);
void Run(const Ref<Extensions::MWEInstantiateParticleSystem>& part, bool on);

class MWCSpaChestMachine : public MWBehaviour {
public:
    static constexpr float topY = 3.54f, restY = 1.85f, upTime = 0.75f, downTime = 0.2f;

    Ref<Extensions::MWEObjectAnimation> anim; // the arms
    Ref<Engine::SceneObject> weights;
    Ref<Engine::AudioClip> loop;
    Ref<Extensions::MWEInstantiateParticleSystem> part;

protected:
    void WhenStarted() override;

private:
    void HandleReceived();
    void HandleRemoved();

    Required<MWSocket> socket{this};
    Ref<MWAudioController> audContr;
};

} // namespace Mirrowen::Locations
