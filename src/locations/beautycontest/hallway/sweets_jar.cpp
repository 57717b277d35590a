/*
 * Shows or hides one sprite as a spawner regains or runs out of items. The starting count is
 * looked at once, and after that the spawner's two events drive the picture.
 */
#include "locations/beautycontest/hallway/sweets_jar.hpp"

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestClickSpawnerEmptySprite::WhenStarted() {
    if (!spawner)
        return;
    // A spawner that starts empty leaves the picture as the scene drew it.
    if (spawner->AvailItemsCount() > 0 && spriteToDisable)
        spriteToDisable->SetEnabled(true);
    // Hooked up even when the spawner starts empty, so a later refill still brings the picture up.
    spawner->OnRanOutOfItems.Add<&MWCBeautyContestClickSpawnerEmptySprite::HandleRanOutOfItems>(this);
    spawner->OnHaveItemsAgain.Add<&MWCBeautyContestClickSpawnerEmptySprite::HandleHaveItemsAgain>(this);
}

void MWCBeautyContestClickSpawnerEmptySprite::HandleRanOutOfItems() {
    if (spriteToDisable)
        spriteToDisable->SetEnabled(false);
}

void MWCBeautyContestClickSpawnerEmptySprite::HandleHaveItemsAgain() {
    if (spriteToDisable)
        spriteToDisable->SetEnabled(true);
}

MW_COMPONENT(MWCBeautyContestClickSpawnerEmptySprite, MWBehaviour, spawner, spriteToDisable);
// Adds no fields of its own; the spawner and sprite belong to the base.
MW_COMPONENT(MWCBeautyContestClickSpawnerPaperCup, MWCBeautyContestClickSpawnerEmptySprite);

} // namespace Mirrowen::Locations
