// An ambient sound of the yard, placed in the world.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeBackgroundSound : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    Ref<Engine::Transform> target; // what the sound follows
    float volume = 1;
    float delay = 0;       // seconds before it starts
    float minDistance = 1; // heard at full volume up to here
    float maxDistance = 7;
    bool loop = true;
    bool is3D = true;

    Ref<Core::MWAudioController> SoundController() const { return soundController; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeBackgroundSound);
    Ref<Core::MWAudioController> soundController;
};

} // namespace Mirrowen::Locations
