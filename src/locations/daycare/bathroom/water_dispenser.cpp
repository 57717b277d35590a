/*
 * Each tap sets the water object active or inactive from isOn, then flips isOn.
 */
#include "locations/daycare/bathroom/water_dispenser.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCDaycareWatherDispenser::WhenStarted() {
    clickabkle->OnPointerDown.Add<&MWCDaycareWatherDispenser::HandleTap>(this);
}

void MWCDaycareWatherDispenser::HandleTap() {
    // isOn holds what the next tap will do, not what the water does now: it starts true, so the
    // first tap shows the water and leaves it false.
    if (water)
        water->SetActive(isOn);
    isOn = !isOn;
}

MW_COMPONENT(MWCDaycareWatherDispenser, MWBehaviour, water);

} // namespace Mirrowen::Locations
