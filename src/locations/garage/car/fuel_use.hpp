// A car burns fuel while the child drives it: a little every frame it is held, never below empty.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {
class MWCGarageGasFillUp;
}

namespace Mirrowen::Extensions {

class MWCGarageGasConsume : public Core::MWBehaviour {
public:
    static constexpr float PerFrame = 0.05f;
    Engine::Ref<Locations::MWCGarageGasFillUp> gasLvl;
    Engine::Ref<Core::MWClickableObject> drivable;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageGasConsume);
    void Burn();
};

} // namespace Mirrowen::Extensions
