/*
 * Registers the dryer with its washManager and ceilingDor references; its behaviour lies in the
 * header.
 */
#include "locations/garage/car_wash/dryer.hpp"

#include "engine/reflect/register.hpp"
#include "locations/garage/car_wash/control_panel.hpp"

namespace Mirrowen::Locations {

MW_COMPONENT(MWCGarageCarWasherDryer, MWCGarageWashStation, washManager, ceilingDor);

} // namespace Mirrowen::Locations
