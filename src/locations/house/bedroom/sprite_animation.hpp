// A picture that moves when tapped, with its sound. Times are seconds of game time.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWESpriteAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// A tap starts a sprite animation with its sound; a second stops a looping one, a one-shot plays to its end.
class MWCHomeSpriteAnimation : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> sound;
    float volume = 1;
    bool is3D = true;
    bool loop = true;
    float delay = 0; // before the sound starts

    void EndSound();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void StartSound();

    Ref<Core::MWAudioController> ac;
    Ref<Extensions::MWESpriteAnimation> spriteAnimation;
};

} // namespace Mirrowen::Locations
