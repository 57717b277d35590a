/*
 * A small state machine on state that belongs to the caller: the flag and the counter in Till are
 * references, so writing them through a const Till changes the caller's own variables.
 */
#include "locations/shared/till.hpp"

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/animation/animator.hpp"

namespace Mirrowen::Locations {

TillTap TapTill(MWBehaviour& till, const Till& parts) {
    if (parts.isOpen) {
        parts.isOpen = false;
        ShowTill(till, parts.close);
        PlayOnce(till, parts.closeSound);
        return TillTap::Closed;
    }
    // With 3 taps needed, the first two return Counted and the third opens; with 1 or less, the
    // first tap opens.
    if (++parts.numberTimesClicked < parts.clickTimeNeeded)
        return TillTap::Counted;
    parts.numberTimesClicked = 0;
    parts.isOpen = true;
    ShowTill(till, parts.open);
    PlayOnce(till, parts.openSound);
    if (parts.spawner)
        parts.spawner->GenerateNewItem();
    return TillTap::Opened;
}

void ShowTill(MWBehaviour& till, const std::string& state) {
    if (Ref<Engine::Animator> animator = till.Get<Engine::Animator>())
        animator->Play(state);
}

} // namespace Mirrowen::Locations
