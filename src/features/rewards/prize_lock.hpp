// The lock on a prize that a wheel pays: a tap on it opens the prize wheel, where it can be won; the moment a pocket
// unlocks it, the lock goes with its effect and sound and the figure under it comes to the shelf.
#pragma once

#include <string>

#include "features/rewards/unlock_button.hpp"

namespace Mirrowen::Features {

class WheelPrizeUnlockButton : public BaseUnlockButton {
public:
    std::string wheelScene = "overlays/prize_wheel";

    void Clicked(Vec2 position) override;
    void Unlock(bool showParticle) override;
    // A wheel needs no network.
    bool CanInteract() override { return true; }

private:
    MW_REFLECTED(WheelPrizeUnlockButton);
    RoutineSlot opening;
};

} // namespace Mirrowen::Features
