// The paper plane's power-ups: a ghost plane that passes through everything and pays two a star, a sharp plane that
// pops balloons for a star's pay, and rainbow stars worth double.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "features/minigames/minigame_powerups.hpp"

namespace Mirrowen::Features {

class BuildingSpawner;
class CollisionManager;

class Powerup_GhostPlane : public MinigamePowerups {
public:
    Ref<CollisionManager> collisionManager;
    Ref<Engine::SpriteRenderer> planeSpriteRendered;
    Ref<Engine::Sprite> ghostPlaneSprite, normalPlaneSprite;

    void Activate() override;
    void Deactivate() override;

private:
    MW_REFLECTED(Powerup_GhostPlane);
};

class Powerup_SharpPlane : public MinigamePowerups {
public:
    Ref<CollisionManager> collisionManager;
    Ref<Engine::SpriteRenderer> planeSpriteRendered;
    Ref<Engine::Sprite> sharpPlaneSprite, normalPlaneSprite;

    void Activate() override;
    void Deactivate() override;

private:
    MW_REFLECTED(Powerup_SharpPlane);
};

class Powerup_RainbowStars : public MinigamePowerups {
public:
    Ref<BuildingSpawner> buildingSpawner;
    Ref<Engine::Sprite> rainbowStarSprite, normalStarSprite;

    void Activate() override;
    void Deactivate() override;

private:
    MW_REFLECTED(Powerup_RainbowStars);
    void Paint(const Ref<Engine::Sprite>& sprite);
};

} // namespace Mirrowen::Features
