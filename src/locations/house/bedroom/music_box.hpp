// The music box: it plays its tunes in turn.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// Tunes in turn: each tap stops the one playing and plays the next, with an effect while one plays.
class MWCHomeOnClickAudios : public MWBehaviour {
public:
    std::vector<Ref<Engine::AudioClip>> audios; // at least one
    int currentSound = 0;                       // the one playing; lowered by one at start
    bool loop = true;
    bool playOnStart = true;
    float minDistance = 1, maxDistance = 500;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;

    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);

protected:
    void WhenStarted() override;

private:
    std::vector<Ref<Core::MWAudioController>> sounds; // one a clip, none for a missing clip
};

} // namespace Mirrowen::Locations
