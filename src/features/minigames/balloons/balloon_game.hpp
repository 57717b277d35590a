// The balloon game's controller and its three power-ups: faster balloons that pay five times, bombs among the
// balloons, and a field zoomed out to hold more balloons that pays twice.
#pragma once

#include "features/minigames/minigame_controller.hpp"
#include "features/minigames/minigame_powerups.hpp"

namespace Mirrowen::Features {

class BalloonSpawner;

class MinigameController_Balloon : public MinigameController {
public:
    Ref<Engine::SceneObject> startScreen;
    bool isSpeedUp = false;
    bool isZoomOut = false;

    using MinigameController::AddReward;
    void StartGame() override;
    void AddReward(int amount, Ref<CurrencyType> currency) override;

protected:
    // The game opens on its start screen.
    void WhenStarted() override;

private:
    MW_REFLECTED(MinigameController_Balloon);
};

class Powerups_SpeedUp : public MinigamePowerups {
public:
    int speedUpAmount = 2;
    Ref<Engine::AudioClip> windSound;
    Ref<MinigameController_Balloon> BalloonMinigameController;
    Ref<BalloonSpawner> spawner; // the sky of this game; none: the first sky started

    void Activate() override;
    void Deactivate() override;

private:
    MW_REFLECTED(Powerups_SpeedUp);
    Engine::OwnSound wind;
};

class Powerup_Bombs : public MinigamePowerups {
public:
    Ref<Engine::SceneObject> bombTemplate;
    Ref<BalloonSpawner> spawner;

    void Activate() override;
    void Deactivate() override;

private:
    MW_REFLECTED(Powerup_Bombs);
};

class Powerup_ZoomOut : public MinigamePowerups {
public:
    Ref<MinigameController_Balloon> BalloonMinigameController;
    Ref<BalloonSpawner> spawner;

    void Activate() override;
    void Deactivate() override;

private:
    MW_REFLECTED(Powerup_ZoomOut);
};

} // namespace Mirrowen::Features
