// The air conditioner on the workshop's wall: a tap starts its hum and its cold air, the next tap stops them.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageAC : public MWBehaviour {
public:
    bool isOn = false;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<Engine::AudioClip> Sound;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageAC);
    void Pressed();
    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> SoundCtrl;
};

} // namespace Mirrowen::Locations
