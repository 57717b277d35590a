// Spins of the prize wheel when no spin token is left: one bought for 100 hearts, one earned by a rewarded advert
// watched to the end. And a wheel standing in a room that opens the wheel's scene after a watched advert, with a
// short spin of its own picture first.
#pragma once

#include <optional>
#include <string>

#include "engine/time/task.hpp"
#include "engine/ui/button.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Core {
class SupervisorSceneLoader;
}

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
}

namespace Mirrowen::Features {

class RouletteSpinBehaviour;

// Shows a small notice (no internet, no advert) for a moment.
void ShowNotice(Engine::Component& host, const Ref<Engine::SceneObject>& notice);

class HeartCurrencyRouletteButton : public MWBehaviour, public IChangeCurrency {
public:
    static constexpr int Price = 100;

    Ref<RouletteSpinBehaviour> spinBehaviour;
    Ref<Engine::Button> button;
    Ref<CurrencyType> heartCurrency, rouletteCurrency;
    Ref<Engine::SceneObject> noInternetPopup, noAdsPopup;
    Engine::Event<Ref<CurrencyType>, int> CurrencyChanged;

    Engine::Event<Ref<CurrencyType>, int>& CurrencyChangedEvent() override { return CurrencyChanged; }
    void BuySpinBehaviour();

protected:
    void WhenStarted() override;
};

class UnlockSpinButtonAds : public MWBehaviour {
public:
    Ref<RouletteSpinBehaviour> spinBehaviour;
    Ref<Engine::Button> adButton;
    Ref<Engine::Button> currencySpinButton; // shown instead when no advert can be used
    Ref<CurrencyType> heartCurrency, rouletteSpinCurrency;
    bool _isWatching = false;

    void ChangeMainButtonsState(bool status);
    void ADButtonClicked() { ADButtonClickedAsync(); }
    Engine::Task<void> ADButtonClickedAsync();
    void OnRouletteFinished();
    void DeactivateButtons();

protected:
    void WhenStarted() override;
    void Follow();
    void InstanceOnOnCanBeDisplayedChanged();
};

// The robot vacuum's wheel: the same, but it does not follow the adverts' readiness.
class UnlockSpinAds_Roomba : public UnlockSpinButtonAds {
protected:
    void WhenStarted() override;
};

class UnlockRouletteAds : public MWBehaviour {
public:
    static constexpr float SpinTime = 1, SettleTime = 0.5f;

    Ref<Core::SupervisorSceneLoader> sceneLoader;
    std::string openingSceneName, closingSceneName;
    Ref<Engine::SpriteRenderer> staticRoulette; // the wheel's picture in the room
    Ref<Extensions::MWEObjectAnimation> rouletteEffect;
    Ref<Engine::AudioClip> audioSource;
    Ref<ObjectUniqueTag> spinAdFree;
    Ref<Engine::SceneObject> noInternetPopup, noAdPopup;
    Color oldColor{1, 1, 1, 1};
    Engine::Event<> OnQuillpassRouletteAdWatched;
    bool isWatching = false;

    void ADButtonClicked();
    bool Running() const { return _running; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(UnlockRouletteAds);
    Engine::Task<void> ADButtonClickedBehaviour(Engine::CancellationToken cancel);
    Engine::Task<void> PlayRouletteAndLoadScene(Engine::CancellationToken cancel);
    void RestoreColour();
    void Cancel();

    Required<MWClickableObject> adButton{this};
    std::optional<Engine::CancellationSource> _tokenSource;
    std::optional<Color> _colourBeforeSpin; // the picture's colour while a spin has it clear
    Ref<MWAudioController> _spinSound;
    bool _running = false;
};

} // namespace Mirrowen::Features
