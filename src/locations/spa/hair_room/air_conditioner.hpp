// The air conditioner: a tap swings its flap open or shut. Open, it blows and hums; shut, it is still.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSpaAirConditioner : public MWBehaviour {
public:
    Ref<Engine::AudioClip> onLoop;

    bool Blowing() const;

protected:
    void WhenStarted() override;

private:
    void HandleOpened();
    void HandleClosed();

    Ref<Extensions::MWEInstantiateParticleSystem> part;
    Ref<MWAudioController> _audio;
    Ref<Extensions::MWEClickObjectAnimation> objAnim;
};

} // namespace Mirrowen::Locations
