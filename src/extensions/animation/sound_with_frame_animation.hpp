// A looping sound that starts with a tap on an object's tap animation and stops when the animation ends or is reset,
// not when the finger lifts: a dancing toy that sings while it dances.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEClickObjectAnimation;

class MWEPlaySoundWithClickObjectAnimation : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> dancingSound;
    bool isPlaying = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEPlaySoundWithClickObjectAnimation);
    void AnimationOver(Ref<MWBehaviour> sender);
    Ref<Core::MWAudioController> ac;
    Ref<MWEClickObjectAnimation> animation;
};

} // namespace Mirrowen::Extensions
