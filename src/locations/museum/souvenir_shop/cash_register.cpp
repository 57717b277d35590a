/*
 * Draws the till from its saved isOpen when it starts, and passes each tap, with the tap count,
 * limit, states, sounds and spawner, to the shared TapTill, so no tap rule is kept here.
 */
#include "locations/museum/souvenir_shop/cash_register.hpp"

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "locations/shared/till.hpp"

namespace Mirrowen::Locations {

// It stands open or shut as it was left.
void MWCMuseumCashRegister::WhenStarted() {
    ShowTill(*this, isOpen ? open : close);
}

void MWCMuseumCashRegister::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    TapTill(*this, {isOpen, numberTimesClicked, clickTimeNeeded, open, close, openSound, closeSound, spawner});
}

MW_COMPONENT(MWCMuseumCashRegister, MWInteractive, openSound, closeSound, spawner, open, close, clickTimeNeeded,
             numberTimesClicked, isOpen);

} // namespace Mirrowen::Locations
