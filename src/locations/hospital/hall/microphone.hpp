// The microphone on the reception desk: each tap plays one of its recorded calls, each once a round in a random
// order, and shows it speaking while the call plays. A tap during a call ends the call.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioSource;
}

namespace Mirrowen::Locations {

class MWCHospitalMicrophone : public MWBehaviour {
public:
    std::vector<Ref<Engine::AudioClip>> _microphoneSounds; // the calls still to come this round
    std::vector<Ref<Engine::AudioClip>> _usedSounds;       // the calls played this round, in order
    Ref<Engine::SceneObject> _microphoneOpenState;         // shown while silent
    Ref<Engine::SceneObject> _microphoneClosedState;       // shown while a call plays
    Ref<MWClickableObject> _microphoneClickableObject;
    Ref<Engine::AudioSource> _microphoneAudioSource;

    // The index of the next call: a new round when every call has been played; the last of the list comes last.
    int GetSoundNumber();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHospitalMicrophone);
    void PlayRandomSound();
    void ResetMicrophone();
    void ShowSpeaking(bool speaking);
    Routine Speak();
};

} // namespace Mirrowen::Locations
