// The lock on a prize that a wheel pays: a tap on it opens the prize wheel, where it can be won; the moment a pocket
// unlocks it, the lock goes with its effect and sound and the figure under it comes to the shelf. Until then the
// figure is on no shelf: one that leaves the view waits in the shelf's hidden group, where it stood.
#pragma once

#include <string>

#include "core/objects/bottom_menu_hooks.hpp"
#include "features/rewards/unlock_button.hpp"

namespace Mirrowen::Features {

class WheelPrizeUnlockButton : public BaseUnlockButton, public Core::IMenuFilterVisibility {
public:
    std::string wheelScene = "overlays/prize_wheel";

    void Clicked(Vec2 position) override;
    void Unlock(bool showParticle) override;
    // A wheel needs no network.
    bool CanInteract() override { return true; }
    // Shown on the shelf only once won.
    bool CanShow() const override { return objectTag && objectTag->IsUnlocked(); }

private:
    MW_REFLECTED(WheelPrizeUnlockButton);
    RoutineSlot opening;
};

} // namespace Mirrowen::Features
