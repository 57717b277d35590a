#include "features/minigames/minigame_controller.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(MinigameController, Engine::Behaviour, rewardScreen, powerups, PowerupBar, rewardAmount, heartsCurrency,
             quillPassVIP, closeScreen);
MW_COMPONENT(MinigamePowerups, Engine::Behaviour, powerupCurrency, powerupTemplate, socket);

void MinigameController::WhenStarted() {
    rewardsCollected = 0;
    Instance = Ref<MinigameController>(this);
}

Ref<Engine::SceneObject> MinigameController::ShowScreen(Ref<Engine::SceneObject> screen) {
    if (!screen)
        return {};
    return Ref<Engine::SceneObject>(Engine::SceneObject::Instantiate(*screen, &Owner().GetTransform()));
}

void MinigameController::HideScreen(Ref<Engine::SceneObject> screen) {
    if (PowerupBar)
        PowerupBar->SetActive(true);
    if (screen)
        Engine::Destroy(*screen);
}

void MinigameController::StopGame() { CurrencyChanged.Raise(heartsCurrency, rewardsCollected); }
void MinigameController::CloseGame() { StopGame(); }
void MinigameController::RestartGame() {}

void MinigameController::AddReward(int amount, Ref<CurrencyType> currency) {
    ++missionCounter;
    if (quillPassVIP && quillPassVIP->IsUnlocked())
        amount *= 2;
    if (amount != 0 && currency)
        currency->SetAmount(currency->Amount() + amount);
    rewardsCollected += amount;
}

void StopRunningMinigame() {}
void RestartRunningMinigame() {}

void MinigamePowerups::Activate() {
    auto* controller = MinigameController::Instance.Get();
    if (controller && controller->activePowerup && controller->activePowerup.Get() != this)
        controller->activePowerup->Deactivate();
    if (powerupTemplate && socket)
        powerupObject = Ref<Engine::SceneObject>(
            Engine::SceneObject::Instantiate(*powerupTemplate, &socket->Owner().GetTransform()));
    if (controller)
        controller->activePowerup = Ref<MinigamePowerups>(this);
}

void MinigamePowerups::Deactivate() {
    if (powerupObject)
        Engine::Destroy(*powerupObject);
    powerupObject = {};
    auto* controller = MinigameController::Instance.Get();
    if (controller && controller->activePowerup.Get() == this)
        controller->activePowerup = {};
}

} // namespace Mirrowen::Features
