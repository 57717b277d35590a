// A little heap of sand in the sandpit: a tap puffs it away with a soft sound, and half a second later it is gone.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCBakerySandTap : public MWBehaviour {
public:
    static constexpr float GoneAfter = 0.5f;

    Ref<Engine::AudioClip> tapSound;

    void DestroySpawn();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakerySandTap);
    void Tapped();

    Required<MWClickableObject> click{this};
    Ref<Extensions::MWEInstantiateParticleSystem> puffPs;
};

} // namespace Mirrowen::Locations
