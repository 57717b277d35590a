// The hallway's water cooler: its bottle bubbles while the water runs into a cup.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEWaterFiller;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Engine {
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBeautyContestWaterFillerBubbles : public MWBehaviour {
public:
    Ref<Extensions::MWEWaterFiller> waterFiller;

protected:
    void WhenStarted() override;

private:
    void HandleStartFill();
    void HandleStopFill();
    Ref<Engine::ParticleSystem> particleSys; // the first effect on the cooler's bottle or below it
};

} // namespace Mirrowen::Locations
