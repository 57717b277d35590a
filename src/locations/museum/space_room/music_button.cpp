/*
 * Borrows one controller for the tune at the start and uses it for every tap, so a tap during the
 * tune gives the click without restarting the tune.
 */
#include "locations/museum/space_room/music_button.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMuseumPlaySwitchingMusic::WhenStarted() {
    ac = BorrowSound(*this, switchingSound, {.at = this});
}

void MWCMuseumPlaySwitchingMusic::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    PlayOnce(*this, clickSound, {.at = this});
    if (ac && !ac->IsPlaying())
        ac->Play();
}

MW_COMPONENT(MWCMuseumPlaySwitchingMusic, MWInteractive, clickSound, switchingSound);

} // namespace Mirrowen::Locations
