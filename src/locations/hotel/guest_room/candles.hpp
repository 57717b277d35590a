// Candles that water puts out: while the particle effect it watches runs (the spray of a water pistol, a watering
// can), every lit candle below it goes out at the next check.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCandleUnlight : public MWBehaviour {
public:
    Core::RComponent part;

    bool CheckParticle() const;
    void CheckSocket();

protected:
    void WhenStarted() override { starting.Restart(this, Start()); }

private:
    MW_REFLECTED(MWCCandleUnlight);
    Routine Start();

    Ref<Engine::ParticleSystem> p;
    RoutineSlot starting;
};

} // namespace Mirrowen::Locations
