// The screens a minigame's controller shows over the play: start, win, lose and close-confirmation, each with a play
// and a close button; the reward screen that counts a run's earnings into the currency's total; and the small
// counter of hearts during a game. The prize wheel shows the same reward screen for a wheel prize.
#pragma once

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Menus {
class UISatellite;
}

namespace Mirrowen::Features {

class IMinigameScreen {
public:
    virtual ~IMinigameScreen() = default;
    virtual void OnScreenShown() {}
    virtual void HideScreen() {}
    // What the back key does on this screen.
    virtual void BackKey() = 0;
};

// The simple screens: two buttons, whose actions differ by screen.
class MinigameScreen : public Engine::Behaviour, public IMinigameScreen {
public:
    Ref<Engine::Button> playButton;
    Ref<Engine::Button> closeButton;

    virtual void PlayPressed() = 0;
    virtual void ClosePressed() = 0;
    void BackKey() override { ClosePressed(); }

protected:
    void WhenStarted() override;
    // Hides this screen through the running controller.
    void Hide();
};

class MinigameStartScreen : public MinigameScreen {
public:
    void PlayPressed() override { Hide(); }
    void ClosePressed() override;

private:
    MW_REFLECTED(MinigameStartScreen);
};

class MinigameWinScreen : public MinigameScreen {
public:
    void PlayPressed() override;
    void ClosePressed() override;

private:
    MW_REFLECTED(MinigameWinScreen);
};

class MinigameLooseScreen : public MinigameScreen {
public:
    void PlayPressed() override;
    void ClosePressed() override;

private:
    MW_REFLECTED(MinigameLooseScreen);
};

// Asks whether to leave: play goes back to the game, close ends it.
class MinigameCloseScreen : public MinigameScreen {
public:
    void PlayPressed() override { Hide(); }
    void ClosePressed() override;

private:
    MW_REFLECTED(MinigameCloseScreen);
};

// The reward screen: the panel slides in, the amount counts (from half while the pass's bonus is on), diamonds fly
// to the total, which counts up while the amount counts down, and the panel slides out. Its root goes at the end.
class RewardScreenAnimation : public Engine::Behaviour, public IMinigameScreen {
public:
    Ref<Engine::SceneObject> reward; // the panel
    Ref<Engine::Transform> startPosition, middlePosition, endPosition;
    Ref<ObjectUniqueTag> vipTag;
    Ref<Engine::SceneObject> vipGO;
    Ref<Engine::SceneObject> vipReward;
    float animationTime = 1;
    Ref<Engine::Transform> startVip, middleVip, endVip;
    Ref<Engine::Text> rewardedDiamond;
    Ref<Engine::Text> totalDiamondGO;
    Ref<Menus::UISatellite> diamond;
    Ref<CurrencyType> rewardCurrency;
    Ref<Engine::Transform> startReward, endReward;
    Ref<Engine::SceneObject> diamondReward;
    Ref<Engine::SceneObject> vipRewardIcon;
    bool isVIPReward = false;
    Ref<Engine::AudioClip> diamondcollected;
    Ref<Engine::AudioClip> vipAudio;
    Ref<Engine::Button> closeButton;
    int rewardAmount = 0;
    int totalDiamond = 0;
    int fakeTotalDiamond = 0;
    int fakeReward = 0;

    static constexpr int diamondsThatFly = 5;

    void SetVipReward();
    virtual void CloseButton_OnPointerUp();
    void DestroyScreenObject();
    void OnDestroyDiamond();
    void UpdatePositionOnPath(float fraction);
    void BackKey() override { CloseButton_OnPointerUp(); }
    bool IsVip() const;
    // The numbers shown, as the child sees them.
    const std::vector<int>& ShownAmounts() const { return shownAmounts_; }

protected:
    void WhenStarted() override;
    virtual Routine FirstAnimation();
    virtual Routine CounterAnimation();
    virtual Routine LastAnimation();

private:
    MW_REFLECTED(RewardScreenAnimation);
    Routine Run();
    Routine DestroyLater();
    Routine CountUp(Ref<Engine::Text> text, int from, int to, float seconds, bool amount);
    Routine CountDown(Ref<Engine::Text> text, int from, int to, float seconds, bool amount);
    void ShowAmount(const Ref<Engine::Text>& text, int value, bool amount);
    RoutineSlot running;
    bool closed_ = false;
    std::vector<int> shownAmounts_;
};

// The minigame's reward screen: the run's earnings, and at its close the game reports them and ends.
class MinigameRewardScreen : public RewardScreenAnimation {
public:
    void CloseButton_OnPointerUp() override;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MinigameRewardScreen);
};

} // namespace Mirrowen::Features
