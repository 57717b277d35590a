// A press turns the jets on or off; the tap's picture says which they are.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCFireStationBathRoomJets : public MWBehaviour {
public:
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> particleInstantiate;
    Ref<Engine::SceneObject> tapOff, tapOn;
    Ref<Engine::AudioClip> sound;

    bool IsOn() const { return tapOn && tapOn->ActiveSelf(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationBathRoomJets);
    void HandleMouseDown();

    Required<MWClickableObject> button{this};
    Ref<Core::MWAudioController> ac;
};

} // namespace Mirrowen::Locations
