// A tiki torch of the island bar: it burns whenever the bar is opened, and a press puts its flame out or lights it
// again, with a whoosh either way.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCTorch : public MWInteractive {
public:
    Ref<Engine::AudioClip> onSound, offSound;

    bool IsOn() const { return isOn; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCTorch);
    void PlayParticleSystem(bool state);

    bool isOn = true; // burns at every start
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
};

} // namespace Mirrowen::Locations
