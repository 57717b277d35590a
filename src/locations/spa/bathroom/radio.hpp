// The radio: a tap plays music, with notes floating out; another tap stops it.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCSpaRadio : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> part;
    Ref<Engine::AudioClip> loop;

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;

private:
    void HandleTap();

    bool isOn = false;
    Ref<MWAudioController> loopContr;
    Ref<MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
