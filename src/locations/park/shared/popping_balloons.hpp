// The park's particles to pop (balloons, bubbles): while it listens, a finger that goes down anywhere pops every live
// particle under it, each leaving a little burst with a pop sound. The park's effects switch the listening on.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle.hpp"
#include "locations/shared/popping_particles.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1OnClickParticle : public MWCHomeOnClickParticle {
protected:
    void Popped(Engine::SceneObject& burst, float seconds) override;
};

// Sits on the burst a popped particle leaves: plays one of its sounds and takes the burst away after its delay.
class MWCBrisko1DestroyParticle : public Core::MWBehaviour {
public:
    std::vector<Ref<Engine::AudioClip>> sounds;

    void DestroyMe(float delay);

private:
    Engine::Routine DestroyAfter(float delay);
};

} // namespace Mirrowen::Locations
