#include "locations/garage/car/fuel_use.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "locations/garage/car/fuel_inlet.hpp"

namespace Mirrowen::Extensions {

void MWCGarageGasConsume::WhenStarted() {
    drivable = Get<Core::MWClickableObject>();
    if (drivable)
        drivable->OnPointerHold.Add<&MWCGarageGasConsume::Burn>(this);
}

void MWCGarageGasConsume::Burn() {
    // An empty tank stays empty rather than running into debt that every refill would have to pay first.
    if (gasLvl)
        gasLvl->gasLvl = std::max(0.f, gasLvl->gasLvl - PerFrame);
}

MW_COMPONENT(MWCGarageGasConsume, Core::MWBehaviour, gasLvl, drivable);

} // namespace Mirrowen::Extensions
