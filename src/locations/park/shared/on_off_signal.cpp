/*
 * Registers the two events by name; the header raises them on enabling and disabling.
 */
#include "locations/park/shared/on_off_signal.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

MW_REGISTER(MWCBrisko1Trigger, MWBehaviour) {
    type.Event<&MWCBrisko1Trigger::onEnable>("onEnable");
    type.Event<&MWCBrisko1Trigger::onDisable>("onDisable");
}

} // namespace Mirrowen::Locations
