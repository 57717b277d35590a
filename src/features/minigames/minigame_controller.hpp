// The controller every minigame scene carries: its music and reward sound, its screens (start, win, lose, close and
// reward), the rewards it pays with a short flight of icons, its count of missions, and its end through the starter.
// A game's own controller derives from it and overrides what it needs. The running one is `Instance`.
#pragma once

#include <string>
#include <vector>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/ui/text.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"
#include "menus/back/back_button_handler.hpp"

namespace Mirrowen::Engine {
class Camera;
}
namespace Mirrowen::Menus {
class UISatellite;
}

namespace Mirrowen::Features {

class MinigamePowerups;
class MinigameDiamondCounter;

// The camera the rooms and the minigames are seen through.
Engine::Camera* GameCamera();

class MinigameController : public Menus::BackButtonHandlerBase, public IChangeCurrency {
public:
    // The running controller; a destroyed one counts as none.
    static inline Ref<MinigameController> Instance;
    static MinigameController* Running() { return Instance ? Instance.Get() : nullptr; }

    Ref<Engine::SceneObject> rewardScreen; // template, shown at the end of a run that earned something
    std::vector<Ref<MinigamePowerups>> powerups;
    Ref<MinigamePowerups> activePowerup; // none or one at a time
    Ref<Engine::SceneObject> PowerupBar; // shown again whenever a screen is hidden
    Ref<Engine::AudioClip> rewardSound;  // loops from the first reward
    Ref<Core::MWAudioController> rewardAudioController;
    Ref<Engine::AudioClip> backgroundSound;
    Ref<Core::MWAudioController> backgroundAudioController;
    int rewardAmount = 1; // the reward of one mission
    Ref<CurrencyType> heartsCurrency;
    Ref<Engine::Transform> rewardAnimationTarget;
    Ref<Engine::Transform> rewardAnimationStart; // without it no icons fly
    Ref<Menus::UISatellite> rewardAnimationTemplate;
    Ref<ObjectUniqueTag> quillPassVIP; // while unlocked every reward counts double
    int rewardsCollected = 0;          // paid during this run
    Ref<Engine::Transform> diamondParentTransform;
    Ref<Engine::AudioClip> diamondcollected;
    // When the game stops: its scene name, rewardAmount and missionCounter as text.
    Engine::Event<const std::string&, const std::string&, const std::string&> OnMiniGameClosed;
    int missionCounter = 0;
    Ref<MinigameDiamondCounter> diamondCounter;
    Ref<Engine::SceneObject> closeScreen; // template; without it closing stops at once
    Ref<Engine::Transform> screenParent;  // where screens are made; this object when empty
    Engine::Event<Ref<CurrencyType>, int> CurrencyChanged;

    static constexpr int mostIconsOfAReward = 25;

    Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }

    void CloseButton_OnPointerUp() { CloseGame(); }
    virtual void StartGame() {}
    // Makes the screen from its template over the game; null without a template.
    virtual Ref<Engine::SceneObject> ShowScreen(Ref<Engine::SceneObject> screenTemplate);
    virtual void StopGame();
    virtual void CloseGame();
    void AddReward() { AddReward(rewardAmount); }
    virtual void AddReward(int amount) { AddReward(amount, heartsCurrency); }
    virtual void AddReward(int amount, Ref<CurrencyType> currency);
    virtual void WinGame() {}
    virtual void LooseGame() {}
    virtual void NewChanceGame() {}

    void StartBackgroundSound();
    void InvokeEvent(Ref<CurrencyType> currency, int amount);
    // Shows the power-up bar again and removes the screen.
    void HideScreen(Ref<Engine::SceneObject> screen);
    void RestartGame();
    void RewardAnimation(int amount);
    void WinButton_OnPointerUp() { WinGame(); }
    void LooseButton_OnPointerUp() { LooseGame(); }

    // The screens on show, oldest first.
    std::vector<Ref<Engine::SceneObject>> ShownScreens() const;
    // The scene name the run reports: the starter's game, else this scene's.
    std::string SceneName() const;
    bool IsVip() const;

    bool HandlesBack() const override { return true; }
    // The back key: the topmost screen's way out, else closing the game.
    void HandleBackButton() override;

protected:
    int BackOrder() const override { return 3; }
    // A game placed in a room stays in its scene while closed: only an open game takes the back key.
    bool WhileEnabledOnly() const override { return true; }
    void WhenStarted() override;
    // A game placed in a room is opened and closed by activating it: each opening is a run of its own, with its
    // music, and while closed it is not the running controller and plays nothing.
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MinigameController);
    void StopRewardSound();
    void StopBackgroundSound();
    Routine StopIconSound(Ref<Core::MWAudioController> sound);
    std::vector<Ref<Engine::SceneObject>> screens_;
};

// Shows the running controller's rewardsCollected, "0" when none runs.
class MinigameDiamondCounter : public Engine::Behaviour {
public:
    Ref<Engine::Text> text;
    void Refresh();

protected:
    void WhenStarted() override { Refresh(); }

private:
    MW_REFLECTED(MinigameDiamondCounter);
};

// Shows a currency's amount during a game.
class MinigameHeartCounter : public Engine::Behaviour {
public:
    Ref<CurrencyType> heartCurrency;
    Ref<Engine::Text> text;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MinigameHeartCounter);
    void Refresh();
};

} // namespace Mirrowen::Features
