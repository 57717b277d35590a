// A candle or a fire of the studio: a tap puts it out or lights it again. Every one burns at the very first start;
// after that each keeps what the child left.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaStartStopFire : public Core::MWInteractive {
public:
    Ref<Engine::AudioClip> sound;
    float soundVolume = 1;
    Ref<Extensions::MWEInstantiateParticleSystem> partInst;
    bool setColorForParticle = false;
    Color colorForParticle = Color::White();
    bool isOn = false;
    bool firstStartSettings = false;

    bool Burning() const;

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    void Show();

    Ref<Engine::ParticleSystem> ps;
    Ref<MWAudioController> crackle;
};

} // namespace Mirrowen::Locations
