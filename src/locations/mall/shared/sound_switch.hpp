// A switch that turns things down: a tap damps every sound source below the chosen objects to a share of its volume,
// the next tap gives each back the volume it had. Sources that appear while damped keep their full volume until the
// next damping.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioSource;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCMallSoundBlock : public MWBehaviour {
public:
    // A damped source and the volume it had before.
    struct Sound {
        Ref<Engine::AudioSource> audio;
        float volume = 1;

        Sound() = default;
        Sound(Ref<Engine::AudioSource> audio, float volume, float soundMultiplier);
    };

    Ref<MWClickableObject> clickable;
    std::vector<Core::RGameObject> checkobjects;
    float soundMultiplier = 0.25f;
    bool isBlocked = false;

    void SetSounds(bool value);
    void BlockSounds();
    void UnBlockSounds();
    int Damped() const { return static_cast<int>(sounds.size()); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCMallSoundBlock);
    void Clickable_OnPointerDown();

    std::vector<Sound> sounds;
};

} // namespace Mirrowen::Locations
