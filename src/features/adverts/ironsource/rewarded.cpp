/*
 * Wraps one SDK rewarded advert, whose result is whether the reward came and not whether the
 * advert was closed. Load results arrive through handlers and are not awaited. Play starts a show,
 * waits for the handlers to end it, and then gives a late reward some time to arrive. The flag
 * playing_ marks that span, and success_ carries the reward from HandleRewarded to Play.
 */
#include "features/adverts/ironsource/rewarded.hpp"

#include <stdexcept>

#include "engine/log/log.hpp"
#include "engine/time/clock.hpp"
#include "features/adverts/ad_system_utils.hpp"

namespace Mirrowen::Ads::Core {

using namespace Engine;

IronSourceRewardedAd::IronSourceRewardedAd(std::string adUnitId)
    : rewarded_(std::make_unique<IronSourceSdk::RewardedAd>(std::move(adUnitId))) {}

std::shared_ptr<IronSourceRewardedAd> IronSourceRewardedAd::Create(std::string adUnitId) {
    using Self = IronSourceRewardedAd;
    using namespace IronSourceSdk;
    auto ad = std::make_shared<Self>(std::move(adUnitId));
    auto& n = ad->rewarded_->Notifications();
    n.loaded.push_back(ad->OnMainThread<&Self::HandleLoaded, Self, AdInfo>());
    n.loadFailed.push_back(ad->OnMainThread<&Self::HandleLoadFailed, Self, Error>());
    n.displayed.push_back(ad->OnMainThread<&Self::HandleDisplayed, Self, AdInfo>());
    n.displayFailed.push_back(ad->OnMainThread<&Self::HandleDisplayFailed, Self, Error, AdInfo>());
    n.rewarded.push_back(ad->OnMainThread<&Self::HandleRewarded, Self, Reward, AdInfo>());
    n.closed.push_back(ad->OnMainThread<&Self::HandleClosed, Self, AdInfo>());
    return ad;
}

// The state returned is the one that stands right after the load call, not the result of that
// load, which comes later through the handlers. The token is not used, as nothing is waited for.
Task<AdLoadState> IronSourceRewardedAd::RequestAsync(CancellationToken) {
    rewarded_->Load();
    LogInfo("{} IronsourceReward RequestAsync result {}", Name, ToString(loadState_));
    co_return loadState_;
}

bool IronSourceRewardedAd::CanBeDisplayed() const {
    // The SDK is asked as well, because the load state changes only on notifications and may still
    // say Loaded when the SDK has no advert ready.
    return loadState_ == AdLoadState::Loaded && enabled_ && rewarded_->IsAdReady();
}

void IronSourceRewardedAd::HandleLoaded(const IronSourceSdk::AdInfo&) {
    LogInfo("{} IronsourceReward OnAdLoaded", Name);
    SetLoadState(AdLoadState::Loaded);
}

void IronSourceRewardedAd::HandleLoadFailed(const IronSourceSdk::Error&) {
    LogInfo("{} IronsourceReward AdFailedToLoad", Name);
    SetLoadState(AdLoadState::FailedToLoad);
}

// The show notifications below count only while a show runs: one that comes later (a reward after the grace ran
// out) would leave the unit showing, and every later show would be refused.
void IronSourceRewardedAd::HandleDisplayed(const IronSourceSdk::AdInfo&) {
    LogInfo("{} IronsourceReward OnAdDisplayed", Name);
    if (playing_)
        showState_ = AdShowState::Showing;
}

void IronSourceRewardedAd::HandleDisplayFailed(const IronSourceSdk::Error& error, const IronSourceSdk::AdInfo& info) {
    LogInfo("{} IronsourceReward OnAdDisplayFailed + error {} ({})", Name, error.message, error.code);
    LogInfo("{} IronsourceReward OnAdDisplayFailed + info {}", Name, info.adUnit);
    if (playing_)
        showState_ = AdShowState::FailedToShow;
}

void IronSourceRewardedAd::HandleRewarded(const IronSourceSdk::Reward&, const IronSourceSdk::AdInfo&) {
    LogInfo("{} IronsourceReward OnAdRewarded", Name);
    if (playing_) {
        success_ = true;
        // Shown ends the first wait in Play, and HandleClosed does not replace it, so a close
        // after the reward changes nothing in the result.
        showState_ = AdShowState::Shown;
    }
    // Outside the check on playing_: the advert is used up even when its reward comes too late to
    // count.
    SetLoadState(AdLoadState::None);
}

void IronSourceRewardedAd::HandleClosed(const IronSourceSdk::AdInfo&) {
    LogInfo("{} IronsourceReward OnAdClosed", Name);
    // A close before the SDK said the advert was displayed ends the show all the same.
    if (playing_ && (showState_ == AdShowState::Showing || showState_ == AdShowState::Opening))
        showState_ = AdShowState::Closed;
    SetLoadState(AdLoadState::None);
}

Task<bool> IronSourceRewardedAd::ShowAsync() {
    return Play(Self<IronSourceRewardedAd>());
}

Task<bool> IronSourceRewardedAd::Play(std::shared_ptr<IronSourceRewardedAd> self) {
    // Waiting returns only at the end of Play, so a call during the reward grace is refused too.
    if (self->showState_ != AdShowState::Waiting)
        throw std::runtime_error("IronsourceReward Already showing a Rewarded!");
    if (!self->CanBeDisplayed()) {
        LogInfo("IronsourceReward Rewarded ad not yet ready!");
        co_return false;
    }
    // Set before the SDK's show call, because the handlers ignore show notifications while it is
    // false.
    self->playing_ = true;
    self->showState_ = AdShowState::Opening;
    self->rewarded_->Show();
    while (self->showState_ == AdShowState::Opening || self->showState_ == AdShowState::Showing)
        co_await NextFrame();
    // A reward may come after the close: it is waited for a while.
    Stopwatch grace;
    grace.Start();
    // With the reward already in, the loop is skipped. Otherwise seconds are turned into
    // milliseconds for the limit, 0.5 s counting as 500. An advert closed first and rewarded
    // within the limit still returns true.
    while (!self->success_ && grace.ElapsedSeconds() * 1000 < AdSystemUtils::WaitRewardMilliseconds)
        co_await NextFrame();
    const bool result = self->success_;
    // Cleared for the next show, which would otherwise start out as already paid. With playing_
    // false as well, a reward from now on no longer touches the show state.
    self->success_ = false;
    self->playing_ = false;
    self->showState_ = AdShowState::Waiting;
    co_return result;
}

} // namespace Mirrowen::Ads::Core
