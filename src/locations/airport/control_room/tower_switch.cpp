/*
 * Passes a tap on to a light switch that is looked up anew at each tap.
 */
#include "locations/airport/control_room/tower_switch.hpp"

#include "core/objects/mw_identifier.hpp"
#include "engine/reflect/register.hpp"
#include "locations/airport/baggage_room/turning_holder.hpp"

namespace Mirrowen::Locations {

// Tries the direct reference first and searches by identifier only if that fails; ID 0 skips the
// search. With an empty result the tap does nothing.
Ref<MWCAiportLightSwitch> MWCAirportIndividualSwitch::MainSwitch() const {
    if (Ref<MWCAiportLightSwitch> light = mainSwitch.GetTarget<MWCAiportLightSwitch>())
        return light;
    Ref<Core::MWIdentifier> found;
    if (mainSwitch.ID() != 0 && Core::MWIdentifier::TrySlowFind(mainSwitch.ID(), found) && found)
        return found->Get<MWCAiportLightSwitch>();
    return {};
}

void MWCAirportIndividualSwitch::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (Ref<MWCAiportLightSwitch> light = MainSwitch())
        light->Switch();
}

MW_COMPONENT(MWCAirportIndividualSwitch, MWInteractive, mainSwitch);

} // namespace Mirrowen::Locations
