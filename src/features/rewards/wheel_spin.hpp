// The prize wheel's spin: a spin costs one spin token, picks its pocket in advance by weighted chance, turns the wheel
// a set number of whole turns plus what brings that pocket under the arrow, and pays it when the turn ends. While
// idle the wheel turns slowly; a tick and a flick of the arrow mark each step of its angle that passes. Spins for
// hearts or a rewarded advert add a token and show the spin button through `DeactivateButton` and
// `RouletteAdWatched`, then go through `StartSpinning` like any other.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "features/rewards/prize_wheel.hpp"

namespace Mirrowen::Features {

class RouletteSpinBehaviour : public Engine::Behaviour {
public:
    Ref<RouletteManager> rouletteManager;
    Ref<Engine::Button> spinButton, heartSpinButton, adButton, greyHeartSpinButton, closeButton;
    Ref<Engine::SceneObject> roulette; // the wheel that turns
    int rouletteRotations = 5;
    float rouletteRotationTime = 5;
    float slowRouletteSoundRotationAngle = 18;
    float fastRouletteSoundRotationAngle = 35.5f;
    Ref<Engine::AudioClip> audioSource; // the tick, also played when a spin starts
    Ref<ObjectUniqueTag> spinAdFree;
    Ref<CurrencyType> rouletteCurrency, heartCurrency;
    Engine::Event<> OnRouletteFinished, OnRouletteAdWatched, OnFastRotation, OnSlowRotation;
    Engine::Event<const std::string&> OnRouletteSpinned;
    float lastRotation = 0;
    bool isFastSpinning = false;
    bool angleFound = false;
    int spinCounter = 0;
    std::string triggeredBy = "rewarded_from_ad";
    std::vector<float> pocketChances{0, 8, 6, 2, 8, 4, 8, 2, 6, 4};
    Ref<Engine::AudioClip> rewardClip;

    // Each weight's share of all, in percent.
    std::vector<float> Percentages() const;
    void StartSpinning();
    void DeactivateButton();
    void RouletteAdWatched(const std::string& reason);
    void RewardSelected(int index);
    // A pocket drawn by weight; never one of weight 0 while another has weight.
    int GetRandomPocket() const;
    // The pocket a draw from 0 to the sum of the weights lands on.
    int PocketForDraw(float draw) const;
    bool Spinning() const { return isFastSpinning || spin.IsRunning(); }

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(RouletteSpinBehaviour);
    void RouletteDefaultAnimation();
    void RouletteSoundAnimation(float step, Engine::Event<>& tick);
    Routine Spin();
    void Turn();
    float WheelAngle() const;

    RoutineSlot spin;
    Engine::Tween idle;
    Ref<Core::MWAudioController> tick;
};

// The arrow at the top flicks at each tick and springs back.
class RouletteArrowTrigger : public Engine::Behaviour {
public:
    Ref<RouletteSpinBehaviour> spinBehaviour;
    float resetTimer = 0.1f, slowTimer = 2, resetDelayTimer = 2;
    int directionValue = 1;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(RouletteArrowTrigger);
    void FastTick() { Flick(0.1f); }
    void SlowTick() { Flick(slowTimer); }
    void Flick(float seconds);
    Routine Return(float seconds);
    RoutineSlot back;
    Engine::Tween flick;
};

} // namespace Mirrowen::Features
