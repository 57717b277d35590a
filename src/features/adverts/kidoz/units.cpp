/*
 * Turns the SDK's static notifications into the load state and events of a banner, an interstitial
 * and a rewarded unit. Create() subscribes a unit's handlers, wrapped to run on the main thread. A
 * request sets Loading, calls the SDK and waits for a handler to change the state. For the two
 * full-screen units a show also waits, looking once a frame at showing_ and loadState_, and its
 * result comes from a flag the handlers set. Their close handlers fetch the next advert
 * themselves.
 */
#include "features/adverts/kidoz/units.hpp"

#include <stdexcept>

#include "engine/log/log.hpp"
#include "features/adverts/kidoz/sdk.hpp"

namespace Mirrowen::Ads::Core {

using namespace Engine;
using KidozSdk::Notifications;

// Banner

std::shared_ptr<KidozBannerAd> KidozBannerAd::Create(int bannerPosition) {
    using Self = KidozBannerAd;
    auto ad = std::make_shared<Self>(bannerPosition);
    // Capturing ad by reference is fine because Subscribe() runs the lambda before it returns. The
    // wrapped handlers stay in the static lists afterwards.
    KidozSdk::Subscribe([&](Notifications& n) {
        n.bannerReady.push_back(ad->OnMainThread<&Self::OnKidozBannerLoaded, Self, std::string>());
        n.bannerShown.push_back(ad->OnMainThread<&Self::OnKidozBannerShown, Self, std::string>());
        n.bannerClosed.push_back(ad->OnMainThread<&Self::OnKidozBannerClosed, Self, std::string>());
        n.bannerLoadFailed.push_back(ad->OnMainThread<&Self::OnKidozBannerFailedToLoad, Self, std::string>());
        n.bannerNoOffer.push_back(ad->OnMainThread<&Self::OnKidozBannerFailedToShow, Self, std::string>());
    });
    return ad;
}

Task<AdLoadState> KidozBannerAd::RequestAsync(CancellationToken cancel) {
    return Load(Self<KidozBannerAd>(), cancel);
}

// self is taken by value so that the coroutine's frame keeps the unit alive across the wait, even
// if its owner lets go of it.
Task<AdLoadState> KidozBannerAd::Load(std::shared_ptr<KidozBannerAd> self, CancellationToken cancel) {
    // Two requests at once would wait on the same loadState_ and could not tell their answers
    // apart.
    if (self->loadState_ == AdLoadState::Loading)
        throw std::runtime_error("Banner already loading!");
    // Set before the SDK is called, so that the answer is the last to write the state.
    self->SetLoadState(AdLoadState::Loading);
    KidozSdk::LoadBanner(false, self->bannerPosition_);
    co_return co_await WhileLoading(self, cancel);
}

void KidozBannerAd::OnKidozBannerLoaded(const std::string&) {
    LogInfo("{} AdReady", Name);
    visible_ = false;
    SetLoadState(AdLoadState::Loaded);
}
void KidozBannerAd::OnKidozBannerShown(const std::string& text) {
    LogInfo("{} AdShown ({})", Name, text);
    AdOpened.Raise();
}
void KidozBannerAd::OnKidozBannerClosed(const std::string&) {
    LogInfo("{} AdClosed", Name);
    // Show() accepts only Loaded, so a closed banner has to be requested again first.
    SetLoadState(AdLoadState::None);
    AdClosed.Raise();
}
void KidozBannerAd::OnKidozBannerFailedToLoad(const std::string&) {
    LogInfo("{} AdFailedToLoad", Name);
    SetLoadState(AdLoadState::FailedToLoad);
}
void KidozBannerAd::OnKidozBannerFailedToShow(const std::string&) {
    LogInfo("{} AdNoOffer", Name);
    SetLoadState(AdLoadState::None);
}

bool KidozBannerAd::Show() {
    // A loaded banner is refused as well while the unit is disabled. A result of true means only
    // that the SDK was told to show; a missing offer is reported later, through
    // OnKidozBannerFailedToShow().
    if (loadState_ != AdLoadState::Loaded || !enabled_) {
        LogWarning("Banner ad not yet ready!");
        return false;
    }
    KidozSdk::ShowBanner();
    visible_ = true;
    VisibleStateChanged.Raise(this, true);
    AdOpened.Raise();
    return true;
}

void KidozBannerAd::Hide() {
    // Makes a repeated Hide() harmless: the second call raises no events.
    if (!visible_)
        return;
    KidozSdk::HideBanner();
    // loadState_ is left at Loaded, so Show() can bring the same banner back without a new load.
    visible_ = false;
    VisibleStateChanged.Raise(this, false);
    AdClosed.Raise();
}

void KidozBannerAd::AfterEnabledChanged(bool enabled) {
    // Only switching off acts here; enabling the unit again does not bring the banner back.
    if (!enabled && visible_)
        Hide();
}

// Interstitial

std::shared_ptr<KidozInterstitialAd> KidozInterstitialAd::Create() {
    using Self = KidozInterstitialAd;
    auto ad = std::make_shared<Self>();
    // The lists are shared by the whole process, so a second interstitial unit would hear the same
    // notices and change its state with this one.
    KidozSdk::Subscribe([&](Notifications& n) {
        n.interstitialReady.push_back(ad->OnMainThread<&Self::HandleAdReady, Self, std::string>());
        n.interstitialOpen.push_back(ad->OnMainThread<&Self::HandleAdOpen, Self, std::string>());
        n.interstitialClose.push_back(ad->OnMainThread<&Self::HandleAdClose, Self, std::string>());
        n.interstitialLoadFailed.push_back(ad->OnMainThread<&Self::HandleAdLoadFail, Self, std::string>());
        n.interstitialNoOffer.push_back(ad->OnMainThread<&Self::HandleNoOffer, Self, std::string>());
    });
    return ad;
}

Task<AdLoadState> KidozInterstitialAd::RequestAsync(CancellationToken cancel) {
    return Load(Self<KidozInterstitialAd>(), cancel);
}

Task<AdLoadState> KidozInterstitialAd::Load(std::shared_ptr<KidozInterstitialAd> self, CancellationToken cancel) {
    if (self->loadState_ == AdLoadState::Loading)
        throw std::runtime_error(fmt::format("{} Interstitial already loading!", Name));
    self->SetLoadState(AdLoadState::Loading);
    KidozSdk::LoadInterstitialAd(false);
    const AdLoadState state = co_await WhileLoading(self, cancel);
    LogInfo("{} Interstitial ad state {}", Name, ToString(state));
    co_return state;
}

void KidozInterstitialAd::HandleAdReady(const std::string& text) {
    LogInfo("{} AdReady ({})", Name, text);
    // Also reached by the load that HandleAdClose() starts, so the unit can become showable again
    // without a request.
    SetLoadState(AdLoadState::Loaded);
}
void KidozInterstitialAd::HandleAdOpen(const std::string& text) {
    LogInfo("{} AdOpen ({})", Name, text);
    AdOpened.Raise();
}
void KidozInterstitialAd::HandleAdClose(const std::string& text) {
    LogInfo("{} AdClose ({})", Name, text);
    AdClosed.Raise();
    // Play() takes closed_ as its result when it next looks, so it is set along with the two
    // changes that end the wait.
    closed_ = true;
    showing_ = false;
    SetLoadState(AdLoadState::None);
    // This bypasses Load(), so the state stays None and not Loading until the answer comes, and a
    // request made meanwhile is not refused.
    KidozSdk::LoadInterstitialAd(false);
}
void KidozInterstitialAd::HandleAdLoadFail(const std::string& text) {
    LogInfo("{} AdLoadFail ({})", Name, text);
    showing_ = false;
    SetLoadState(AdLoadState::FailedToLoad);
}
void KidozInterstitialAd::HandleNoOffer(const std::string& text) {
    LogInfo("{} AdNoOffer ({})", Name, text);
    showing_ = false;
    SetLoadState(AdLoadState::None);
}

Task<bool> KidozInterstitialAd::ShowAsync() {
    return Play(Self<KidozInterstitialAd>());
}

Task<bool> KidozInterstitialAd::Play(std::shared_ptr<KidozInterstitialAd> self) {
    if (self->loadState_ != AdLoadState::Loaded || !self->enabled_) {
        LogWarning("{} Interstitial ad not yet ready!", Name);
        co_return false;
    }
    // Both flags are set before the SDK is called: closed_ drops what an earlier close left
    // behind, and showing_ must be up before the first notice of this show is handled.
    self->closed_ = false;
    self->showing_ = true;
    KidozSdk::ShowInterstitial();
    // The show ends with its own notice, never with a later load's: a load that answers in the frame of the
    // failed show's notice leaves the unit loaded again.
    while (self->showing_ && self->loadState_ == AdLoadState::Loaded)
        co_await NextFrame();
    // A request made during the show moves the state to Loading and ends the loop with showing_
    // still set, so it is cleared here.
    self->showing_ = false;
    // Shown only when the advert closed: no offer or a failed load ended it unseen.
    co_return std::exchange(self->closed_, false);
}

// Rewarded

std::shared_ptr<KidozRewardedAd> KidozRewardedAd::Create() {
    using Self = KidozRewardedAd;
    auto ad = std::make_shared<Self>();
    KidozSdk::Subscribe([&](Notifications& n) {
        n.rewardedReady.push_back(ad->OnMainThread<&Self::HandleAdReady, Self, std::string>());
        n.rewardedOpen.push_back(ad->OnMainThread<&Self::HandleAdOpen, Self, std::string>());
        n.rewardedClose.push_back(ad->OnMainThread<&Self::HandleAdClose, Self, std::string>());
        n.rewardedLoadFailed.push_back(ad->OnMainThread<&Self::HandleAdLoadFail, Self, std::string>());
        n.rewardedNoOffer.push_back(ad->OnMainThread<&Self::HandleNoOffer, Self, std::string>());
        n.rewardedDone.push_back(ad->OnMainThread<&Self::HandleAdDone, Self, std::string>());
    });
    return ad;
}

Task<AdLoadState> KidozRewardedAd::RequestAsync(CancellationToken cancel) {
    return Load(Self<KidozRewardedAd>(), cancel);
}

Task<AdLoadState> KidozRewardedAd::Load(std::shared_ptr<KidozRewardedAd> self, CancellationToken cancel) {
    if (self->loadState_ == AdLoadState::Loading)
        throw std::runtime_error(fmt::format("{} Rewarded already loading!", Name));
    self->SetLoadState(AdLoadState::Loading);
    KidozSdk::LoadRewardedAd(false);
    co_return co_await WhileLoading(self, cancel);
}

void KidozRewardedAd::HandleAdReady(const std::string&) {
    LogInfo("{} AdReady", Name);
    SetLoadState(AdLoadState::Loaded);
}
void KidozRewardedAd::HandleAdOpen(const std::string&) {
    LogInfo("{} AdOpen", Name);
    AdOpened.Raise();
}
void KidozRewardedAd::HandleAdClose(const std::string&) {
    LogInfo("{} AdClose", Name);
    // Cleared before anything else, because HandleAdDone() uses showing_ to tell a reward in time
    // from a late one.
    showing_ = false;
    AdClosed.Raise();
    SetLoadState(AdLoadState::None);
    KidozSdk::LoadRewardedAd(false);
}
void KidozRewardedAd::HandleAdLoadFail(const std::string&) {
    LogInfo("{} AdLoadFail", Name);
    showing_ = false;
    // Raised for each failed load, including one that HandleAdClose() started with no show
    // waiting.
    FailedToShow.Raise();
    SetLoadState(AdLoadState::FailedToLoad);
}
void KidozRewardedAd::HandleNoOffer(const std::string&) {
    LogInfo("{} AdNoOffer", Name);
    showing_ = false;
    SetLoadState(AdLoadState::None);
}
void KidozRewardedAd::HandleAdDone(const std::string&) {
    LogInfo("{} AdDone", Name);
    // Raised for a late reward too; only the result of ShowAsync() depends on the order. Done and
    // then close finds showing_ true and gives true; close and then done finds it false and leaves
    // reward_ false.
    Rewarded.Raise();
    // The close and a late reward can come in one frame, before the show looks again: the close came first.
    reward_ = reward_ || showing_;
    // Leaving Loaded ends the wait in Play(), so a show can answer true while the advert is still
    // open. The close that follows clears showing_ and loads the next one.
    SetLoadState(AdLoadState::None);
}

Task<bool> KidozRewardedAd::ShowAsync() {
    return Play(Self<KidozRewardedAd>());
}

Task<bool> KidozRewardedAd::Play(std::shared_ptr<KidozRewardedAd> self) {
    if (self->loadState_ != AdLoadState::Loaded || !self->enabled_) {
        LogWarning("{} Rewarded ad not yet ready!", Name);
        co_return false;
    }
    // Drops the reward of an earlier show, which would otherwise count for this one.
    self->reward_ = false;
    self->showing_ = true;
    KidozSdk::ShowRewarded();
    // As for the interstitial: only the show's own notices end it.
    while (self->showing_ && self->loadState_ == AdLoadState::Loaded)
        co_await NextFrame();
    // A reward that comes after the close does not count.
    co_return self->reward_;
}

} // namespace Mirrowen::Ads::Core
