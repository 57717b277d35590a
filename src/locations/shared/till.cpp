#include "locations/shared/till.hpp"

#include "engine/animation/animator.hpp"

namespace Mirrowen::Locations {

TillTap TapTill(bool& isOpen, int& numberTimesClicked, int clickTimeNeeded) {
    if (isOpen) {
        isOpen = false;
        return TillTap::Closed;
    }
    if (++numberTimesClicked < clickTimeNeeded)
        return TillTap::Counted;
    numberTimesClicked = 0;
    isOpen = true;
    return TillTap::Opened;
}

void ShowTill(MWBehaviour& till, const std::string& state) {
    if (Ref<Engine::Animator> animator = till.Get<Engine::Animator>())
        animator->Play(state);
}

} // namespace Mirrowen::Locations
