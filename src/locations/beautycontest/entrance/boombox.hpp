// A tappable thing that plays a tune over and over: a tap starts it, the next one stops it. It may start playing
// when the room starts.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestPlaySoundLoopOnClick : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    float volume = 1;
    float pitch = 1; // 0.1 to 2.5
    bool playOnAwake = false;

    Ref<MWAudioController> soundAC;

protected:
    void WhenStarted() override;

private:
    void InitSound(Ref<Engine::AudioClip> clip, Ref<MWAudioController>& controller);
    void HandlePointerDown();
    Ref<MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
