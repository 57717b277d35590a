/*
 * Gets a sound for the derived class's clip once at start and plays it on each press, so Clip()
 * must answer by then.
 */
#include "locations/daycare/tap_sound.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "locations/daycare/daycare_sound.hpp"

namespace Mirrowen::Locations {

void DaycareTapSound::WhenStarted() {
    soundCtrl = DaycareSound(*this, Clip());
    clickable->OnPointerDown.Add<&DaycareTapSound::HandleTap>(this);
}

void DaycareTapSound::HandleTap() {
    PlayDaycareSound(soundCtrl);
}

} // namespace Mirrowen::Locations
