/*
 * Registers the glass's tap component with its one field, the clip.
 */
#include "locations/daycare/bathroom/glass.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

MW_COMPONENT(MWCDaycareGlassSound, MWBehaviour, glassSound);

} // namespace Mirrowen::Locations
