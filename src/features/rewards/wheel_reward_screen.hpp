// What a wheel shows when a pocket wins: the light bulbs blink, the pocket's icon flies out and away, and a reward
// screen opens with the amount won, or the special view of a pack. One more component remembers that diamonds were
// won. Each listens to its wheel's OnReward.
#pragma once

#include "core/values/scriptable_value.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "features/minigames/minigame_screens.hpp"
#include "features/rewards/prize_wheel.hpp"

namespace Mirrowen::Features {

// The reward screen: the minigames' counting reward screen, for the amount won or the special view of a pack.
class RouletteRewardScreenAnimation : public RewardScreenAnimation {
public:
    void SetGift(int reward) { rewardAmount = reward; }
    void SetGift() { SetVipReward(); }
    bool IsSpecial() const { return isVIPReward; }
    // The currency the prize was paid in, and its picture on the card, the total and the flying icons.
    void ShowCurrency(Ref<CurrencyType> currency, Ref<Engine::Sprite> picture);

private:
    MW_REFLECTED(RouletteRewardScreenAnimation);
};

class RouletteRewardScreen : public Engine::Behaviour {
public:
    Ref<RouletteManager> rouletteManager;
    Ref<Engine::SceneObject> rewardScreen; // the screen's template
    Ref<Engine::SceneObject> rewardSpawnLocation;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RouletteRewardScreen);
    void OnReward(Ref<RouletteBasePocketType> pocket);
};

// A copy of the won pocket's icon flies to the first stop, waits, and flies off to the second, shrinking away.
class RouletteRewardAnimation : public Engine::Behaviour {
public:
    Ref<RouletteManager> rouletteManager;
    Ref<Engine::Transform> firstLocation, finalLocation;
    Ref<Engine::AudioClip> audioSource;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RouletteRewardAnimation);
    void OnReward(Ref<RouletteBasePocketType> pocket);
    Routine Fly(Ref<Engine::SceneObject> icon);
};

class RouletteLightBulbs : public Engine::Behaviour {
public:
    Ref<RouletteManager> rouletteManager;
    Ref<Engine::SpriteRenderer> lightBulb;
    float animationDuration = 5;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RouletteLightBulbs);
    void OnReward();
    RoutineSlot blinking;
};

class RouletteDiamondsMarker : public Engine::Behaviour {
public:
    Ref<RouletteManager> rouletteManager;
    Ref<Core::ScriptableBoolValue> receivedDiamonds;
    Ref<CurrencyType> diamonds;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RouletteDiamondsMarker);
    void OnReward(Ref<RouletteBasePocketType> pocket);
};

} // namespace Mirrowen::Features
