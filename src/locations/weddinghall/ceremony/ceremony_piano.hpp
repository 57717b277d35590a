// The ceremony hall's piano plays its tune while someone sits on its stool, the hall's own music silent meanwhile;
// and the candle stand beside it lights up and goes out at a tap.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCWeddingPianoPlayOnSocketRec : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;

    bool Playing() const { return tune && tune->IsPlaying(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWeddingPianoPlayOnSocketRec);
    void Received();
    void Removed();

    Required<MWSocket> socket{this};
    Ref<MWAudioController> tune;
};

class MWCWeddingPlayPSOnClick : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> particle;
    Ref<Engine::AudioClip> onSound, offSound;
    bool isLit = false;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWeddingPlayPSOnClick);
    void Tapped();

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> audioContrOn, audioContrOff;
};

} // namespace Mirrowen::Locations
