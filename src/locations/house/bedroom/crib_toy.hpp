// The crib toy: it turns and plays its tune until tapped again.
#pragma once

#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"
#include "extensions/characters/character_kinds.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Rigidbody2D;
}
namespace Mirrowen::Core {
class MWAudioController;
class MWClickableObject;
class MWSocket;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWECharacterController;
class MWEObjectAnimation;
class MWESpriteAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// A crib toy: a tap sets it turning with its looping tune, the next stops both.
class MWCHomeCribToy : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    bool isRunning = false;

protected:
    void WhenStarted() override;

private:
    void HandleTap(Ref<MWBehaviour> sender, Vec2 position);

    Ref<Extensions::MWEObjectAnimation> anim;
    Ref<Core::MWAudioController> ac;
};

} // namespace Mirrowen::Locations
