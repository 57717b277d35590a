// A sound that plays while a thing is shown: a machine's hum, a screen's jingle. The plural form picks one of its
// sounds at random each time.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1OnEnableSound : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    bool loop = false;
    bool is3D = false;
    Ref<Engine::Transform> parent;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void PlayClip(Ref<Engine::AudioClip> clip);

private:
    Ref<MWAudioController> controller;
};

class MWCBrisko1OnEnableSounds : public MWCBrisko1OnEnableSound {
public:
    std::vector<Ref<Engine::AudioClip>> sounds;

protected:
    void WhenEnabled() override;
};

} // namespace Mirrowen::Locations
