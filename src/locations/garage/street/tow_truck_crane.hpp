// The tow truck's crane as it is drawn: raised while the truck drives, lowered when it takes a car. The truck's
// buttons call it.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageTowTruck : public MWBehaviour {
public:
    Ref<Engine::SceneObject> craneUp, craneDown;

    void CraneDown();
    void CraneUp();

private:
    MW_REFLECTED(MWCGarageTowTruck);
};

} // namespace Mirrowen::Locations
