// The television: it plays its sound for the scene's animation events.
#pragma once

#include <cstdint>
#include <vector>

#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "extensions/doors/door.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCHomeSoundController;

// The television's sound, played and stopped by the scene's animation events.
class MWCHomeTv : public MWBehaviour {
public:
    Ref<Engine::AudioSource> audioo;

    void Play() {
        if (audioo)
            audioo->Play();
    }
    void Stop() {
        if (audioo)
            audioo->Stop();
    }

private:
    MW_REFLECTED(MWCHomeTv);
};

} // namespace Mirrowen::Locations
