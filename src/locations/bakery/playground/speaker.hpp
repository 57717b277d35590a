// The loudspeaker on the fence: a tap plays its tune, and it thumps five times a second with notes flying out of
// it; the next tap stops it all at once.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCSpeakerScaleTweener : public MWBehaviour {
public:
    static constexpr float ThumpTime = 0.2f;
    static constexpr float ThumpSize = 0.1f;

    Ref<Engine::AudioClip> sound;
    Ref<Extensions::MWEInstantiateParticleSystem> psInstance;
    float volume = 1;

    void Play();
    void Stop();
    void Tween();
    bool Playing() const { return _isPlaying; }
    Ref<MWAudioController> Audio() const { return _audio; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCSpeakerScaleTweener);
    void Tapped();

    Required<MWClickableObject> _clickable{this};
    bool _isPlaying = false;
    Ref<MWAudioController> _audio;
};

} // namespace Mirrowen::Locations
