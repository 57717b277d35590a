#include "locations/bakery/selling_room/cash_register.hpp"

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBakeryCashRegister::WhenStarted() {
    Show(isOpen ? open : close);
}

void MWCBakeryCashRegister::Show(const std::string& state) {
    if (Ref<Engine::Animator> animator = Get<Engine::Animator>())
        animator->Play(state);
}

void MWCBakeryCashRegister::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isOpen) {
        isOpen = false;
        Show(close);
        PlayOnce(*this, closeSound);
        return;
    }
    if (++numberTimesClicked < clickTimeNeeded)
        return;
    numberTimesClicked = 0;
    isOpen = true;
    Show(open);
    if (openSound) {
        PlayOnce(*this, openSound);
        PlayOnce(*this, catchingSound);
    }
    if (spawner)
        spawner->GenerateNewItem();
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
