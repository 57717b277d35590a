// A sound that keeps running until it is switched off: a radio, a tap, a fan. It owns one audio controller for its
// clip, placed at the object when 3D, and switches it with a tap on its clickable or when another behaviour calls
// HandleSound.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeSoundController : public Core::MWBehaviour {
public:
    Ref<Engine::AudioClip> sound; // without it nothing happens
    bool loopSound = false;
    bool is3D = false;
    bool playOnAwaker = false; // 3D only: the source starts whenever its object becomes active
    bool isPlaying = false;    // the state applied at start; then the last one HandleSound set
    Ref<Core::MWClickableObject> clickable;

    void HandleSound(bool playSound);
    Ref<Core::MWAudioController> SoundController() const { return soundController; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHomeSoundController);
    void Clickable_OnPointerDown(Ref<Core::MWBehaviour> sender, Vec2 position);

    Ref<Core::MWAudioController> soundController;
};

} // namespace Mirrowen::Locations
