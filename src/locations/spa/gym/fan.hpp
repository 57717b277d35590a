// The fan: a tap sets it spinning, a full turn a second, with its breeze and its hum; another stops it with its
// blades back straight.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCSpaFan : public MWBehaviour {
public:
    Ref<Engine::AudioClip> loop;
    bool isOn = false;

protected:
    void WhenStarted() override;

private:
    void HandleTap();
    void Spin();

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> audContr;
    Ref<Extensions::MWEInstantiateParticleSystem> particle;
};

} // namespace Mirrowen::Locations
