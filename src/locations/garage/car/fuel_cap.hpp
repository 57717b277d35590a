// The tester's fuel area on the car, which opens the fuel cap when the tank is not full.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCGarageGasFillUp;

class MWCGarageTestOpenGasHole : public MWBehaviour {
public:
    Ref<Extensions::MWEClickObjectAnimation> anim;
    Ref<MWCGarageGasFillUp> lvl;

    // Opens a shut cap; an open one stays.
    void Open();

private:
    MW_REFLECTED(MWCGarageTestOpenGasHole);
};

} // namespace Mirrowen::Locations
