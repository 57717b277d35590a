// The bear bath's power-ups each hand the child one more tool while on: a fur brush, a hair dryer or a purple soap,
// wired to the teddy in the scene as it is made. And a carried tool that shows another picture while held.
#pragma once

#include "features/minigames/minigame_controller.hpp"
#include "features/minigames/minigame_powerups.hpp"

namespace Mirrowen::Features {

class Powerup_Brush : public MinigamePowerups {
public:
    Ref<Engine::Transform> bear;
    void Activate() override;

private:
    MW_REFLECTED(Powerup_Brush);
};

class Powerup_Hairdryer : public MinigamePowerups {
public:
    Ref<Engine::Transform> bear;
    Ref<MWSocket> acceptedSocket; // where the dryer goes back when let go
    void Activate() override;

private:
    MW_REFLECTED(Powerup_Hairdryer);
};

class Powerup_PurpleSoap : public MinigamePowerups {
public:
    Ref<Engine::Transform> bubbleMaker;
    void Activate() override;

private:
    MW_REFLECTED(Powerup_PurpleSoap);
};

class DragSpriteChanger : public MWInteractive {
public:
    Ref<Engine::Sprite> dragSprites, idolSprite;
    Ref<Engine::SpriteRenderer> spriteRenderer;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    MW_REFLECTED(DragSpriteChanger);
};

} // namespace Mirrowen::Features
