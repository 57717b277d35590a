// The living room's candles, lit and blown out by a tap.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCandles : public MWBehaviour {
public:
    Ref<Engine::AudioClip> onSound, offSound;
    Ref<Extensions::MWEInstantiateParticleSystem> part1, part2, part3, part4, part5;
    bool isOn = false;

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    void Clickable_OnPointerDown();

    Ref<MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
