// The clam on the sea floor: a tap lets out a burst of bubbles with one of its sounds; tapped while its bubbles still
// rise, it does nothing.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPlayParticleEffectAndRandomSound : public MWBehaviour {
public:
    std::vector<Ref<Engine::AudioClip>> bubbleSounds;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPlayParticleEffectAndRandomSound);
    void HandleOnPointerUp();

    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
