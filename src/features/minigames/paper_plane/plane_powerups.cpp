/*
 * Each power-up changes pictures and flips one flag, then hands over to MinigamePowerups; the
 * effect itself lies where the flag is read. CollisionManager reads isGhost and isSharp at a
 * touch, while shouldSpawnRainbowStars is read by BuildingSpawner when it makes a star and by the
 * controller when it pays a reward. Deactivate has to undo what Activate set, or the effect would
 * outlast the power-up.
 */
#include "features/minigames/paper_plane/plane_powerups.hpp"

#include "engine/reflect/register.hpp"
#include "features/minigames/paper_plane/plane.hpp"
#include "features/minigames/paper_plane/town.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(Powerup_GhostPlane, MinigamePowerups, collisionManager, planeSpriteRendered, ghostPlaneSprite,
             normalPlaneSprite);
MW_COMPONENT(Powerup_SharpPlane, MinigamePowerups, collisionManager, planeSpriteRendered, sharpPlaneSprite,
             normalPlaneSprite);
MW_COMPONENT(Powerup_RainbowStars, MinigamePowerups, buildingSpawner, rainbowStarSprite, normalStarSprite);

void Powerup_GhostPlane::Activate() {
    if (planeSpriteRendered && ghostPlaneSprite)
        planeSpriteRendered->SetSpriteKeepingSize(ghostPlaneSprite);
    if (collisionManager)
        collisionManager->isGhost = true;
    MinigamePowerups::Activate();
}

void Powerup_GhostPlane::Deactivate() {
    if (planeSpriteRendered && normalPlaneSprite)
        planeSpriteRendered->SetSpriteKeepingSize(normalPlaneSprite);
    if (collisionManager)
        collisionManager->isGhost = false;
    MinigamePowerups::Deactivate();
}

// The steering code picks its sound by finding this type in activePowerup, not by isSharp.
void Powerup_SharpPlane::Activate() {
    if (planeSpriteRendered && sharpPlaneSprite)
        planeSpriteRendered->SetSpriteKeepingSize(sharpPlaneSprite);
    if (collisionManager)
        collisionManager->isSharp = true;
    MinigamePowerups::Activate();
}

void Powerup_SharpPlane::Deactivate() {
    if (planeSpriteRendered && normalPlaneSprite)
        planeSpriteRendered->SetSpriteKeepingSize(normalPlaneSprite);
    if (collisionManager)
        collisionManager->isSharp = false;
    MinigamePowerups::Deactivate();
}

// Repaints the stars already in flight, which have listed themselves in buildingSpawner->stars;
// later ones get their picture in SpawnStar. A missing sprite leaves them as they are.
void Powerup_RainbowStars::Paint(const Ref<Engine::Sprite>& sprite) {
    if (!buildingSpawner || !sprite)
        return;
    for (const Ref<StarBehaviour>& star : buildingSpawner->stars)
        if (star && star->spriteRenderer)
            star->spriteRenderer->SetSpriteKeepingSize(sprite);
}

void Powerup_RainbowStars::Activate() {
    Paint(rainbowStarSprite);
    if (buildingSpawner)
        buildingSpawner->shouldSpawnRainbowStars = true;
    MinigamePowerups::Activate();
}

void Powerup_RainbowStars::Deactivate() {
    Paint(normalStarSprite);
    if (buildingSpawner)
        buildingSpawner->shouldSpawnRainbowStars = false;
    MinigamePowerups::Deactivate();
}

} // namespace Mirrowen::Features
