/*
 * Loads the wheel scene on a tap while the prize is locked and no earlier load still runs; an
 * unlock with its effect then calls MoveToMenu.
 */
#include "features/rewards/prize_lock.hpp"

#include "engine/reflect/register.hpp"
#include "features/rewards/robot_vacuum_wheel.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(WheelPrizeUnlockButton, BaseUnlockButton, wheelScene);

void WheelPrizeUnlockButton::Clicked(Vec2) {
    if (!isUnlocked && !opening.IsRunning())
        opening.Restart(this, LoadWheelScene(wheelScene));
}

void WheelPrizeUnlockButton::Unlock(bool showParticle) {
    BaseUnlockButton::Unlock(showParticle);
    if (showParticle)
        MoveToMenu();
}

} // namespace Mirrowen::Features
