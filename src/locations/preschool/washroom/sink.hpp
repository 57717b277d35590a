// The sink: a tap on it starts the running water and the next stops it, but only while nothing stands in its basin.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolSinkSound : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound; // the running water
    Ref<MWSocket> socket;         // the basin

    void PlaySound();
    void StopSound();
    bool Running() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolSinkSound);
    void InitSound(Ref<Engine::AudioClip> audioClip);
    void HandlePointerDown();
    void StartStopSound();

    Ref<MWAudioController> audioController;
    Ref<MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
