// The sandpit: wherever a finger presses into it, a little cloud of sand dust puffs up, and clears away once it has
// settled.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
}

namespace Mirrowen::Locations {

class MWCParticleSystemDust : public MWInteractive {
public:
    static constexpr int PuffOrder = 32000;

    Ref<Engine::SceneObject> ps; // the puff's template: an object with its particle system
    bool setRotationZero = true;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCParticleSystemDust);
    static Routine ClearWhenSettled(Ref<Engine::ParticleSystem> puff);
};

} // namespace Mirrowen::Locations
