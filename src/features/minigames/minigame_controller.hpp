// The base of every minigame's controller: rewards paid in a currency, screens shown over the play, and the end of
// a run. One runs at a time and is reached through Instance.
#pragma once

#include <vector>

#include "engine/object/event.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Engine {
class SceneObject;
}

namespace Mirrowen::Features {

class MinigamePowerups;

class MinigameController : public Engine::Behaviour {
public:
    static inline Ref<MinigameController> Instance;

    Ref<Engine::SceneObject> rewardScreen;
    std::vector<Ref<MinigamePowerups>> powerups;
    Ref<MinigamePowerups> activePowerup;
    Ref<Engine::SceneObject> PowerupBar;
    int rewardAmount = 1;
    Ref<CurrencyType> heartsCurrency;
    Ref<ObjectUniqueTag> quillPassVIP;
    int rewardsCollected = 0;
    int missionCounter = 0;
    Ref<Engine::SceneObject> closeScreen;
    Engine::Event<Ref<CurrencyType>, int> CurrencyChanged;

    virtual void StartGame() {}
    virtual Ref<Engine::SceneObject> ShowScreen(Ref<Engine::SceneObject> screen);
    virtual void StopGame();
    virtual void CloseGame();
    void AddReward() { AddReward(rewardAmount, heartsCurrency); }
    void AddReward(int amount) { AddReward(amount, heartsCurrency); }
    virtual void AddReward(int amount, Ref<CurrencyType> currency);
    virtual void WinGame() {}
    virtual void LooseGame() {}
    virtual void NewChanceGame() {}

    void HideScreen(Ref<Engine::SceneObject> screen);
    void RestartGame();
    void StartBackgroundSound() {}
    void InvokeEvent(Ref<CurrencyType> currency, int amount) { CurrencyChanged.Raise(currency, amount); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MinigameController);
};

// The starter's stop and restart of the running minigame.
void StopRunningMinigame();
void RestartRunningMinigame();

class MinigamePowerups : public Engine::Behaviour {
public:
    Ref<CurrencyType> powerupCurrency;
    Ref<Engine::SceneObject> powerupTemplate;
    Ref<MWSocket> socket;
    Ref<Engine::SceneObject> powerupObject;

    virtual void Activate();
    virtual void Deactivate();

private:
    MW_REFLECTED(MinigamePowerups);
};

} // namespace Mirrowen::Features
