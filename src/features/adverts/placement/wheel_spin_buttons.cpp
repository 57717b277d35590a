/*
 * Wires the buttons that give a spin of the prize wheel and runs the wheel that stands in a room.
 * Buying with hearts and watching an advert both end in one more roulette token and a new set of
 * visible buttons. The room's wheel instead runs as a cancellable coroutine: advert, short spin,
 * then the change of scene. Its token source, saved colour and running flag are shared between the
 * run and Cancel, which must leave them ready for the next tap.
 */
#include "features/adverts/placement/wheel_spin_buttons.hpp"

#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "features/adverts/placement/advert_watch.hpp"
#include "features/rewards/wheel_spin.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(HeartCurrencyRouletteButton, MWBehaviour, spinBehaviour, button, heartCurrency, rouletteCurrency,
             noInternetPopup, noAdsPopup, CurrencyChanged);
MW_COMPONENT(UnlockSpinButtonAds, MWBehaviour, spinBehaviour, adButton, currencySpinButton, heartCurrency,
             rouletteSpinCurrency, _isWatching);
MW_COMPONENT(UnlockSpinAds_Roomba, UnlockSpinButtonAds);
MW_COMPONENT(UnlockRouletteAds, MWBehaviour, sceneLoader, openingSceneName, closingSceneName, staticRoulette,
             rouletteEffect, audioSource, spinAdFree, noInternetPopup, noAdPopup, oldColor,
             OnQuillpassRouletteAdWatched, isWatching);

namespace {

constexpr float NoticeTime = 2;

// Switches the button's whole object on or off. A missing button is skipped, so callers can pass
// optional ones unchecked.
void Show(const Ref<Engine::Button>& button, bool shown) {
    if (button)
        button->Owner().SetActive(shown);
}

void AddOne(const Ref<CurrencyType>& currency) {
    if (currency)
        currency->SetAmount(currency->Amount() + 1);
}

} // namespace

void ShowNotice(Engine::Component& host, const Ref<Engine::SceneObject>& notice) {
    if (!notice)
        return;
    notice->SetActive(true);
    // The lambda keeps its own reference and tests it again, since the notice may be destroyed
    // during the two seconds.
    Engine::After(host, NoticeTime, [notice] {
        if (notice)
            notice->SetActive(false);
    });
}

// --- Hearts.

void HeartCurrencyRouletteButton::WhenStarted() {
    if (button)
        button->OnClick.Add<&HeartCurrencyRouletteButton::BuySpinBehaviour>(this);
}

void HeartCurrencyRouletteButton::BuySpinBehaviour() {
    // At 99 hearts nothing is taken and a notice appears; at exactly 100 the spin is bought and 0
    // hearts remain.
    if (!heartCurrency || heartCurrency->Amount() < Price) {
        ShowNotice(*this, HasInternet() ? noAdsPopup : noInternetPopup);
        return;
    }
    // Raised before the amount changes: with 250 hearts, listeners get -100 while Amount() still
    // says 250, and only then does it become 150.
    CurrencyChanged.Raise(heartCurrency, -Price);
    heartCurrency->SetAmount(heartCurrency->Amount() - Price);
    if (spinBehaviour) {
        spinBehaviour->DeactivateButton();
        if (spinBehaviour->spinButton) {
            // Set after DeactivateButton, so whatever that call does to the spin button, it ends
            // up visible and pressable.
            spinBehaviour->spinButton->interactable = true;
            Show(spinBehaviour->spinButton, true);
        }
    }
    AddOne(rouletteCurrency);
}

// --- Adverts.

void UnlockSpinButtonAds::Follow() {
    // Both versions of WhenStarted need these two subscriptions; the one to the adverts' readiness
    // is added separately in the base version.
    if (adButton)
        adButton->OnClick.Add<&UnlockSpinButtonAds::ADButtonClicked>(this);
    if (spinBehaviour)
        spinBehaviour->OnRouletteFinished.Add<&UnlockSpinButtonAds::OnRouletteFinished>(this);
}

void UnlockSpinButtonAds::WhenStarted() {
    Follow();
    AdSystem::Instance().RefreshState.Add<&UnlockSpinButtonAds::InstanceOnOnCanBeDisplayedChanged>(this);
    // A wheel opened with no token left offers what the adverts allow now, once the wheel has shown its own button,
    // rather than at the adverts' next change.
    After(*this, 0, [this] {
        if (spinBehaviour && spinBehaviour->rouletteCurrency && spinBehaviour->rouletteCurrency->Amount() < 1)
            InstanceOnOnCanBeDisplayedChanged();
    });
}

void UnlockSpinAds_Roomba::WhenStarted() {
    Follow();
    // Offline at the start, the currency button is offered straight away, as no readiness change
    // will bring it up later.
    if (!HasInternet())
        Show(currencySpinButton, true);
}

void UnlockSpinButtonAds::InstanceOnOnCanBeDisplayedChanged() {
    ChangeMainButtonsState(LoadedRewardedInterstitial() != nullptr);
}

// The two buttons always get opposite states, so one call swaps them.
void UnlockSpinButtonAds::ChangeMainButtonsState(bool status) {
    Show(adButton, status);
    Show(currencySpinButton, !status);
}

Engine::Task<void> UnlockSpinButtonAds::ADButtonClickedAsync() {
    // In the editor this starts out true, which skips the advert and goes straight to the reward.
    bool watched = Engine::App::IsEditor();
    if (!watched) {
        if (_isWatching)
            co_return;
        // The rewarded interstitial is preferred and the plain rewarded advert is the fallback.
        // With neither loaded, the currency button takes over and the tap ends.
        std::shared_ptr<IRewardedAd> ad = LoadedRewardedInterstitial();
        if (!ad)
            ad = LoadedAd<IRewardedAd>();
        if (!ad) {
            ChangeMainButtonsState(false);
            co_return;
        }
        // Lives only inside this block, so it is released before the token is handed out.
        FocusPause focus;
        try {
            _isWatching = true;
            watched = co_await ad->ShowAsync();
        } catch (const std::exception& e) {
            Engine::LogWarning("{}: the spin's advert ended with an error: {}", Path(), e.what());
            // This path returns before the common reset below, so it has to clear the flag itself
            // or later taps would be refused.
            _isWatching = false;
            co_return;
        }
        _isWatching = false;
    }
    if (!watched)
        co_return;
    AddOne(rouletteSpinCurrency);
    // The spin button alone: the grey hearts button in the same place would hide the spin just earned.
    DeactivateButtons();
    if (spinBehaviour)
        spinBehaviour->RouletteAdWatched("rewarded_from_ad");
}

void UnlockSpinButtonAds::DeactivateButtons() {
    if (!spinBehaviour)
        return;
    if (spinBehaviour->spinButton) {
        // Made pressable even while hidden, because OnRouletteFinished only shows it again and
        // does not touch this flag.
        spinBehaviour->spinButton->interactable = true;
        Show(spinBehaviour->spinButton, false);
    }
    Show(adButton, false);
    Show(spinBehaviour->heartSpinButton, false);
    Show(spinBehaviour->greyHeartSpinButton, false);
}

// Everything is hidden first, then one button is picked: with a token left the spin button, with 0
// tokens and internet the advert button, with 0 tokens offline the hearts button. Whether an
// advert is really loaded is settled at the tap.
void UnlockSpinButtonAds::OnRouletteFinished() {
    DeactivateButtons();
    if (spinBehaviour && spinBehaviour->rouletteCurrency && spinBehaviour->rouletteCurrency->Amount() >= 1)
        Show(spinBehaviour->spinButton, true);
    else if (HasInternet())
        Show(adButton, true);
    else if (spinBehaviour)
        Show(spinBehaviour->heartSpinButton, true);
}

// --- The wheel in a room.

void UnlockRouletteAds::WhenStarted() {
    // The fallback for RestoreColour when no spin has saved a colour yet.
    if (staticRoulette)
        oldColor = staticRoulette->GetColor();
    adButton->OnPointerDown.Add<&UnlockRouletteAds::ADButtonClicked>(this);
}

void UnlockRouletteAds::WhenDestroyed() {
    Cancel();
}

// The run's next wait ends it; what it changed is put back now, before anything else starts.
void UnlockRouletteAds::Cancel() {
    if (_tokenSource)
        _tokenSource->Cancel();
    if (_spinSound && _spinSound->IsPlaying())
        _spinSound->Stop();
    RestoreColour();
    _running = false;
}

// During a spin the saved colour wins, otherwise oldColor. Both are set to the same value when a
// spin begins, so a second call sets the same colour again.
void UnlockRouletteAds::RestoreColour() {
    if (staticRoulette)
        staticRoulette->SetColor(_colourBeforeSpin.value_or(oldColor));
    _colourBeforeSpin.reset();
}

void UnlockRouletteAds::ADButtonClicked() {
    // A tap while the advert plays is not a new start: cancelling would throw the watched advert's reward away.
    if (isWatching)
        return;
    // The source also outlives a finished run. Cancel has to come before emplace, which destroys
    // the old source.
    if (_tokenSource)
        Cancel();
    _tokenSource.emplace();
    ADButtonClickedBehaviour(_tokenSource->Token().OrWhenDestroyed(*this));
}

Engine::Task<void> UnlockRouletteAds::ADButtonClickedBehaviour(Engine::CancellationToken cancel) {
    try {
        if (Engine::App::IsEditor()) {
            co_await PlayRouletteAndLoadScene(cancel);
            co_return;
        }
        if (!HasInternet()) {
            ShowNotice(*this, noInternetPopup);
            co_return;
        }
        std::shared_ptr<IRewardedAd> ad = LoadedAd<IRewardedAd>();
        // With internet but no advert loaded the tap ends without a notice; noAdPopup is for an
        // advert that was not watched through.
        if (isWatching || !ad)
            co_return;
        bool watched = false;
        {
            // The inner block ends this before the spin and the scene change begin.
            FocusPause focus;
            isWatching = true;
            try {
                watched = co_await ad->ShowAsync();
            } catch (...) {
                // Cleared for every kind of exception before it travels on to the outer handlers;
                // left set, it would make ADButtonClicked ignore every later tap.
                isWatching = false;
                throw;
            }
            isWatching = false;
            if (!watched)
                ShowNotice(*this, noAdPopup);
        }
        if (watched)
            co_await PlayRouletteAndLoadScene(cancel);
    } catch (const Engine::TaskCancelled&) {
        // Whoever cancelled has put things back.
    } catch (const std::exception& e) {
        Engine::LogError("{}: the room's wheel did not open: {}", Path(), e.what());
        // Cancel has not run on this path, so the picture and the flag are put back here.
        RestoreColour();
        _running = false;
    }
}

Engine::Task<void> UnlockRouletteAds::PlayRouletteAndLoadScene(Engine::CancellationToken) {
    _running = true;
    _spinSound = PlayOnce(*this, audioSource, {.at = this});
    if (staticRoulette) {
        // A run cancelled before has given the colour back already: what it has now is its own.
        oldColor = staticRoulette->GetColor();
        _colourBeforeSpin = oldColor;
        // Fully transparent, so the still picture is out of sight while the effect plays. The
        // colour was saved just above for RestoreColour.
        staticRoulette->SetColor({0, 0, 0, 0});
    }
    if (rouletteEffect)
        rouletteEffect->PlayTheAnimation();
    if (spinAdFree) {
        PersistentUnlockTagsBehaviour::AutoInitialize();
        if (PersistentUnlockTagsBehaviour* tags = PersistentUnlockTagsBehaviour::Instance())
            tags->Lock(*spinAdFree);
    }
    // Raised as the spin begins, so listeners run about 1.5 seconds (1 to spin, 0.5 to settle)
    // before the scene is asked for.
    OnQuillpassRouletteAdWatched.Raise();
    co_await Engine::Seconds(SpinTime);
    RestoreColour();
    co_await Engine::Seconds(SettleTime);
    if (_spinSound && _spinSound->IsPlaying())
        _spinSound->Stop();
    if (rouletteEffect)
        rouletteEffect->StopAnimation(false);
    // A loader set on the component wins; the search is only the fallback.
    Ref<Core::SupervisorSceneLoader> loader =
        sceneLoader ? sceneLoader : Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    if (!loader) {
        Engine::LogError("{}: no scene loader opens the wheel", Path());
        _running = false;
        co_return;
    }
    // The new scene is awaited before the old one is stopped. An empty closing name leaves the
    // current scenes alone.
    co_await loader->StartSceneAdditiveAsync(openingSceneName, false);
    if (!closingSceneName.empty())
        loader->StopScene(closingSceneName);
    _running = false;
}

} // namespace Mirrowen::Features
