/*
 * Makes the newest monitor the shared one and hands out the lever, searching again whenever the
 * kept reference is empty.
 */
#include "locations/airport/flight/plane_lookup.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCAirportControlRoomPlaneManager::WhenCreated() {
    Instance = Ref<MWCAirportControlRoomPlaneManager>(this);
}

Ref<MWCAirportSpeedLever> MWCAirportControlRoomPlaneManager::plane() {
    if (!lever)
        lever = MWCAirportSpeedLever::Find();
    return lever;
}

} // namespace Mirrowen::Locations
