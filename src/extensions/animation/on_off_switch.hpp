// A switch: each release turns it on or off, with the animator's "click" and "Default" states and their sounds.
#pragma once

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEClick : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> onSound;
    float onSoundVolume = 1;
    bool isLoop = false;
    Ref<Engine::AudioClip> offSound;
    float offSoundVolume = 1;
    bool isOn = false;

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEClick);
    void On();
    void Off();
    Ref<Core::MWAudioController> aud;
    Ref<Engine::Animator> anim;
};

} // namespace Mirrowen::Extensions
