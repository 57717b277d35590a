// The bubbles in the basement water cooler's bottle: they rise while the cooler pours and stop when it stops.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEWaterFiller;
}

namespace Mirrowen::Locations {

class MWCPoliceWaterFillerBubbles : public MWBehaviour {
public:
    Ref<Extensions::MWEWaterFiller> waterFiller;
    // Found at start: the first particle system on this object or below it.
    Ref<Engine::ParticleSystem> particleSys;

    void HandleStartFill();
    void HandleStopFill();

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
