#include "locations/bakery/selling_room/cash_register.hpp"

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "locations/shared/till.hpp"

namespace Mirrowen::Locations {

void MWCBakeryCashRegister::WhenStarted() {
    ShowTill(*this, isOpen ? open : close);
}

void MWCBakeryCashRegister::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    const Till till{isOpen, numberTimesClicked, clickTimeNeeded, open, close, openSound, closeSound, spawner};
    if (TapTill(*this, till) == TillTap::Opened && openSound)
        PlayOnce(*this, catchingSound);
}

// Open or shut and its taps are not kept: every start finds it shut, as the scene has it.
MW_REGISTER(MWCBakeryCashRegister, MWInteractive) {
    using R = MWCBakeryCashRegister;
    type.Fields<&R::openSound, &R::closeSound, &R::catchingSound, &R::spawner, &R::clickTimeNeeded, &R::open,
                &R::close>("openSound", "closeSound", "catchingSound", "spawner", "clickTimeNeeded", "open", "close");
    type.Field<&R::numberTimesClicked>("numberTimesClicked").NotStored();
    type.Field<&R::isOpen>("isOpen").NotStored();
}

} // namespace Mirrowen::Locations
