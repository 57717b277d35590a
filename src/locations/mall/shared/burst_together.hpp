// A group of tap bursts that answer each other: after so many taps on any of them, every other one bursts too.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEOnClickParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCMallOnClickParticleSystems : public MWBehaviour {
public:
    std::vector<Ref<Extensions::MWEOnClickParticleSystem>> items;
    int clickCountToPlay = 1;
    int clickCount = 0; // taps since the group last burst

    void Item_OnPlayParticleSystem(Ref<MWBehaviour> sender);

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
