/*
 * Shows the crane as one of two scene objects, switching one off before the other goes on.
 */
#include "locations/garage/street/tow_truck_crane.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCGarageTowTruck::CraneDown() {
    // Either object may be unset; the other is still switched.
    if (craneUp)
        craneUp->SetActive(false);
    if (craneDown)
        craneDown->SetActive(true);
}

void MWCGarageTowTruck::CraneUp() {
    if (craneDown)
        craneDown->SetActive(false);
    if (craneUp)
        craneUp->SetActive(true);
}

MW_REGISTER(MWCGarageTowTruck, MWBehaviour) {
    using C = MWCGarageTowTruck;
    type.Field<&C::craneUp>("craneUp");
    type.Field<&C::craneDown>("craneDown");
    // Both moves are registered by name as well as the two fields.
    type.Operation<&C::CraneDown>("CraneDown");
    type.Operation<&C::CraneUp>("CraneUp");
}

} // namespace Mirrowen::Locations
