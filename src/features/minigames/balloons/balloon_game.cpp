/*
 * Sets what the balloon game pays and how its three power-ups change the sky. A power-up alters
 * the spawner's fields directly, and the spawner picks the changes up as it makes further
 * balloons; two of them also set a flag on the controller, which AddReward reads when a reward is
 * paid. Speeds and the spawn wait are changed by adding and subtracting, with no saved value to
 * return to, so Activate and Deactivate have to come in pairs.
 */
#include "features/minigames/balloons/balloon_game.hpp"

#include <algorithm>

#include "features/minigames/balloons/balloon_spawner.hpp"
#include "features/minigames/overlay_scene.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MinigameController_Balloon, MinigameController, startScreen, isSpeedUp, isZoomOut);
MW_COMPONENT(Powerups_SpeedUp, MinigamePowerups, speedUpAmount, windSound, BalloonMinigameController, spawner);
MW_COMPONENT(Powerup_Bombs, MinigamePowerups, bombTemplate, spawner);
MW_COMPONENT(Powerup_ZoomOut, MinigamePowerups, BalloonMinigameController, spawner);

namespace {
// The sky a power-up acts on: its own game's, else the first one started.
BalloonSpawner* SkyOf(const Ref<BalloonSpawner>& own) {
    return own.IsEmpty() ? BalloonSpawner::Instance.Get() : own.Get();
}
} // namespace

void MinigameController_Balloon::WhenStarted() {
    MinigameController::WhenStarted();
    MarkNeverSaved(Owner());
    StartGame();
}

void MinigameController_Balloon::StartGame() {
    if (startScreen)
        ShowScreen(startScreen);
}

void MinigameController_Balloon::AddReward(int amount, Ref<CurrencyType> currency) {
    // The factors multiply: a reward of 3 becomes 15 with the speed-up, 6 when zoomed out and 30
    // with both.
    if (isSpeedUp)
        amount *= 5;
    if (isZoomOut)
        amount *= 2;
    MinigameController::AddReward(amount, currency);
}

void Powerups_SpeedUp::Activate() {
    MinigamePowerups::Activate();
    if (BalloonMinigameController)
        BalloonMinigameController->isSpeedUp = true;
    wind.Attach(this, windSound, {.loop = true});
    wind.Play();
    if (BalloonSpawner* sky = SkyOf(spawner)) {
        // Both bounds move by the same amount, so the spread stays: with 2 added, 1 and 4 become 3
        // and 6. Balloons already in the air are not touched, since Spawn sets the speed as it
        // makes them.
        sky->balloonMinVelocity += speedUpAmount;
        sky->balloonMaxVelocity += speedUpAmount;
    }
}

void Powerups_SpeedUp::Deactivate() {
    if (BalloonMinigameController)
        BalloonMinigameController->isSpeedUp = false;
    wind.Stop();
    MinigamePowerups::Deactivate();
    if (BalloonSpawner* sky = SkyOf(spawner)) {
        // Takes off what speedUpAmount holds now, so that field must not change while the power-up
        // runs.
        sky->balloonMinVelocity -= speedUpAmount;
        sky->balloonMaxVelocity -= speedUpAmount;
    }
}

void Powerup_Bombs::Activate() {
    MinigamePowerups::Activate();
    // The bomb becomes one more entry in an even draw: beside seven other templates it comes up
    // once in eight spawns on average.
    if (BalloonSpawner* sky = SkyOf(spawner); sky && bombTemplate)
        sky->balloonTemplates.push_back(bombTemplate);
}

void Powerup_Bombs::Deactivate() {
    MinigamePowerups::Deactivate();
    if (BalloonSpawner* sky = SkyOf(spawner)) {
        auto& list = sky->balloonTemplates;
        // Removes a single entry, as Activate added one; a list without the bomb stays as it is.
        if (auto it = std::find(list.begin(), list.end(), bombTemplate); it != list.end())
            list.erase(it);
    }
}

void Powerup_ZoomOut::Activate() {
    MinigamePowerups::Activate();
    if (BalloonMinigameController)
        BalloonMinigameController->isZoomOut = true;
    if (BalloonSpawner* sky = SkyOf(spawner)) {
        sky->ZoomOut();
        // Counts from the next wait on; the one already running keeps its length.
        sky->secondsBetweenSpawns -= 0.1f;
    }
}

void Powerup_ZoomOut::Deactivate() {
    if (BalloonMinigameController)
        BalloonMinigameController->isZoomOut = false;
    MinigamePowerups::Deactivate();
    if (BalloonSpawner* sky = SkyOf(spawner)) {
        sky->ZoomIn();
        // Gives back more than it took, as the game always has.
        sky->secondsBetweenSpawns += 0.25f;
    }
}

} // namespace Mirrowen::Features
