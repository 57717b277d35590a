// The crib toy: it turns and plays its tune until tapped again.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWEObjectAnimation;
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
