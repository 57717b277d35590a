/*
 * Keeps a looping sound in step with `isOn`, applied once at the start for a stored state and
 * again after each tap.
 */
#include "locations/museum/lobby/alarm_bell.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMuseumAlarm::WhenStarted() {
    ac.Attach(this, alarmSound, {.loop = true, .spatialBlend = 1});
    ac.SetPlaying(isOn);
}

void MWCMuseumAlarm::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    ac.SetPlaying(isOn);
}

MW_COMPONENT(MWCMuseumAlarm, MWInteractive, alarmSound, isOn);

} // namespace Mirrowen::Locations
