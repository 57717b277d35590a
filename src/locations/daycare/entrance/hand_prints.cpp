/*
 * Registers the hand prints' component with its clip as the field.
 */
#include "locations/daycare/entrance/hand_prints.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

MW_COMPONENT(MWCDaycareEntranceHandSound, MWBehaviour, sound);

} // namespace Mirrowen::Locations
