/*
 * Drives a manual test screen for adverts: the click handlers show or hide units, and the
 * visibility of the buttons follows what the advert system has loaded. WhenStarted wires the
 * buttons and subscribes RefreshState to the system's event, so that each raise recomputes the
 * show buttons. The banner is held in _bannerAd between its show and hide clicks. The full-screen
 * kinds share one coroutine, ShowFullScreen, which looks the unit up at the click and keeps
 * nothing afterwards.
 */
#include "features/adverts/ads_use_examples.hpp"

#include <exception>

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/adverts/ad_system_utils.hpp"
#include "features/adverts/admob/admob_ads.hpp"

namespace Mirrowen::Ads::Core {
namespace {
// A button left unset in the scene is skipped, so a screen may carry only some of the buttons.
void Visible(const Ref<Engine::Button>& button, bool visible) {
    if (button)
        button->Owner().SetActive(visible);
}
} // namespace

void AdsUseExamples::WhenStarted() {
    Visible(_hideBannerButton, false);
    Visible(_showBannerButton, false);
    Visible(_showInterstitialButton, false);
    Visible(_showRewardedAdButton, false);
    if (_showRewardedAdButton)
        _showRewardedAdButton->OnClick.Add<&AdsUseExamples::ShowRewardedAdClicked>(this);
    if (_showBannerButton)
        _showBannerButton->OnClick.Add<&AdsUseExamples::ShowBannerAdClicked>(this);
    if (_showInterstitialButton)
        _showInterstitialButton->OnClick.Add<&AdsUseExamples::ShowInterstitialAdClicked>(this);
    if (_hideBannerButton)
        _hideBannerButton->OnClick.Add<&AdsUseExamples::HideBannerAdClicked>(this);
    Visible(_showRewardedInterstitialButton, false);
    if (_showRewardedInterstitialButton)
        _showRewardedInterstitialButton->OnClick.Add<&AdsUseExamples::ShowRewardedInterstitialAdClicked>(this);
    AdSystem::Instance().RefreshState.Add<&AdsUseExamples::RefreshState>(this);
    // The event tells only of later changes; this call picks up units that were loaded before the
    // screen started.
    RefreshState();
}

void AdsUseExamples::RefreshState() {
    const AdSystem& ads = AdSystem::Instance();
    std::shared_ptr<IInterstitialAd> interstitial;
    std::shared_ptr<IBannerAd> banner;
    std::shared_ptr<IRewardedAd> rewarded;
    std::shared_ptr<AdMobRewardedInterstitialAd> rewardedInterstitial;
    Visible(_showInterstitialButton, ads.TryGetLoaded(interstitial));
    // While a banner is held its show button stays away, even if another banner is loaded. The
    // hide button is not touched here; only the two banner handlers switch it.
    Visible(_showBannerButton, ads.TryGetLoaded(banner) && !_bannerAd);
    Visible(_showRewardedAdButton, ads.TryGetLoaded(rewarded));
    // This asks for the concrete AdMob class, where the other three ask for an interface, so units
    // of other classes do not bring this button up.
    Visible(_showRewardedInterstitialButton, ads.TryGetLoaded(rewardedInterstitial));
}

void AdsUseExamples::ShowBannerAdClicked() {
    // Puts away the banner still held, if there is one, before another takes its place in
    // _bannerAd.
    HideBannerAdClicked();
    std::shared_ptr<IBannerAd> banner;
    if (!AdSystem::Instance().TryGetLoaded(banner)) {
        Engine::LogError("WTF!");
        return;
    }
    _bannerAd = banner;
    if (banner->Show()) {
        Visible(_showBannerButton, false);
        Visible(_hideBannerButton, true);
    }
}

void AdsUseExamples::HideBannerAdClicked() {
    if (_bannerAd) {
        _bannerAd->Hide();
        _bannerAd.reset();
    }
    Visible(_showBannerButton, true);
    Visible(_hideBannerButton, false);
}

void AdsUseExamples::ShowInterstitialAdClicked() {
    ShowFullScreen<IInterstitialAd>(_showInterstitialButton, false);
}

void AdsUseExamples::ShowRewardedAdClicked() {
    ShowFullScreen<IRewardedAd>(_showRewardedAdButton, true);
}

void AdsUseExamples::ShowRewardedInterstitialAdClicked() {
    ShowFullScreen<AdMobRewardedInterstitialAd>(_showRewardedInterstitialButton, true);
}

// The button's interactable flag doubles as the busy mark: it is cleared before the wait and set
// again after it. The button is passed by value, so the coroutine has its own Ref across the
// suspension.
template <class T>
Engine::Task<void> AdsUseExamples::ShowFullScreen(Ref<Engine::Button> button, bool rewarded) {
    if (button && !button->interactable)
        co_return; // its advert is on screen
    if (button)
        button->interactable = false;
    // The click handlers drop the returned task, so failures are handled here, and the button is
    // switched on again on each path out of the block.
    try {
        std::shared_ptr<T> ad;
        if (!AdSystem::Instance().TryGetLoaded(ad)) {
            Engine::LogError("WTF!");
        } else {
            // Lives until the end of this block, so it covers the whole wait for the advert and is
            // released also when ShowAsync throws.
            FullScreenAdvertGuard noPauseSave;
            const bool result = co_await ad->ShowAsync();
            if (rewarded) {
                // Counts shows that returned, paid or not; one that throws counts nowhere. Results
                // true, false, true give rewardedShows 3 and rewardsEarned 2.
                ++rewardedShows;
                rewardsEarned += result ? 1 : 0;
                Engine::LogInfo("rewarded advert: {}", result);
            }
        }
    } catch (const Engine::TaskCancelled&) {
    } catch (const std::exception& e) {
        Engine::LogError("showing an advert failed: {}", e.what());
    }
    if (button)
        button->interactable = true;
}

MW_COMPONENT(AdsUseExamples, MWBehaviour, _showRewardedAdButton, _showBannerButton, _hideBannerButton,
             _showInterstitialButton, _showRewardedInterstitialButton, rewardsEarned, rewardedShows);
MW_COMPONENT(BannerUIElement, MWBehaviour, _defaultCanvasHeight, _defaultValue, _iosBonus, _layoutElement,
             _layoutGroup);

} // namespace Mirrowen::Ads::Core
