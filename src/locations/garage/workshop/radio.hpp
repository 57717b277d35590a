// The workshop's radio: a press starts its music, its dancing notes and its little light; the next press stops them.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageRadio : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<Engine::AudioClip> loop;
    bool isOn = false;
    Ref<Engine::SceneObject> LED;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageRadio);
    void Pressed();
    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> loopContr;
};

} // namespace Mirrowen::Locations
