// The playground's drum kit: while a doll sits on its stool, one of its drums, drawn at random, booms every beat
// with a burst of notes over it. The kit goes quiet when the doll gets up.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCBakeryPlayDrums : public MWBehaviour {
public:
    std::vector<Ref<Engine::AudioClip>> audios;
    std::vector<Ref<Engine::SceneObject>> drums;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> psInstances;
    Ref<MWSocket> _charSocket;
    float soundIntervalChange = 0.5f;

    void StartSequence();
    void StopSequence();
    void PlaySoundAndPS();
    bool Beating() const { return beat.Pending(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryPlayDrums);

    TimedCall beat;
};

} // namespace Mirrowen::Locations
