// The bedside lamp: a tap lights it with a click and the next dims it with another. Lit again while its click still
// sounds, it does not click twice.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolLampController : public MWInteractive {
public:
    Ref<Engine::Transform> light; // the glow
    Ref<Engine::AudioClip> audio, audioOff;

    bool IsOn() const { return isOn; }

protected:
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolLampController);
    bool isOn = false;
    Ref<MWAudioController> ac; // the click of switching on
};

} // namespace Mirrowen::Locations
