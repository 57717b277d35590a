// The microphone: in a doll's hand it speaks with a voice of her kind and sends out sound waves until it is taken
// away. The voices take turns, one count for girls' and boys' voices alike.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWEVoiceAmp : public Core::MWInteractive {
public:
    std::vector<Ref<Engine::AudioClip>> maleVoices, femaleVoices;
    bool loopSound = false;
    bool is3D = false;
    Ref<Extensions::MWEInstantiateParticleSystem> instPart;
    Ref<Extensions::MWECharacterController> character; // the doll holding it
    Ref<MWAudioController> acMale, acFemale;
    bool voiceIsPlaying = false;

    void PlayMySound();
    int SoundCount() const { return soundCount; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {}
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    Ref<Engine::ParticleSystem> ps;
    int soundCount = 0;
};

} // namespace Mirrowen::Locations
