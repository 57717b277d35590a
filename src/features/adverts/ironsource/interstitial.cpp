/*
 * Wraps one SDK interstitial and keeps two separate states: the load state, moved by load results,
 * and showState_, which follows a single show. SDK notifications are attached in Create and change
 * these states; the coroutines Load and Play wait on them. A show runs from Waiting through
 * Opening and Showing to an end state, and Play then sets it back to Waiting. Closing an advert
 * starts the next load straight away.
 */
#include "features/adverts/ironsource/interstitial.hpp"

#include <stdexcept>

#include "engine/log/log.hpp"

namespace Mirrowen::Ads::Core {

using namespace Engine;

IronSourceInterstitialAd::IronSourceInterstitialAd(std::string adUnitId)
    : interstitial_(std::make_unique<IronSourceSdk::InterstitialAd>(std::move(adUnitId))) {
    // Off until the advert system switches it on; the switch is told like every unit's, so that the load loop hears
    // of it and loads the unit.
    enabled_ = false;
}

std::shared_ptr<IronSourceInterstitialAd> IronSourceInterstitialAd::Create(std::string adUnitId) {
    using Self = IronSourceInterstitialAd;
    using namespace IronSourceSdk;
    auto ad = std::make_shared<Self>(std::move(adUnitId));
    // The handlers are attached once the shared pointer to the unit exists, before Create hands it
    // out, so no request can be made without them.
    auto& n = ad->interstitial_->Notifications();
    n.loaded.push_back(ad->OnMainThread<&Self::HandleLoaded, Self, AdInfo>());
    n.loadFailed.push_back(ad->OnMainThread<&Self::HandleLoadFailed, Self, Error>());
    n.displayed.push_back(ad->OnMainThread<&Self::HandleDisplayed, Self, AdInfo>());
    n.displayFailed.push_back(ad->OnMainThread<&Self::HandleDisplayFailed, Self, Error, AdInfo>());
    n.closed.push_back(ad->OnMainThread<&Self::HandleClosed, Self, AdInfo>());
    return ad;
}

Task<AdLoadState> IronSourceInterstitialAd::RequestAsync(CancellationToken cancel) {
    return Load(Self<IronSourceInterstitialAd>(), cancel);
}

Task<AdLoadState> IronSourceInterstitialAd::Load(std::shared_ptr<IronSourceInterstitialAd> self,
                                                 CancellationToken cancel) {
    // One load at a time: a second request during the wait throws instead of joining the first.
    if (self->loadState_ == AdLoadState::Loading)
        throw std::runtime_error("Interstitial already loading!");
    if (self->interstitial_->IsAdReady()) {
        // The SDK already holds one: the unit is loaded, and says so, or it would be asked again at every frame.
        self->SetLoadState(AdLoadState::Loaded);
        co_return AdLoadState::Loaded;
    }
    self->SetLoadState(AdLoadState::Loading);
    self->interstitial_->Load();
    // The handlers for loaded and failed end this wait by moving the state away from Loading.
    const AdLoadState state = co_await WhileLoading(self, cancel);
    LogInfo("Interstitial ad state {}", ToString(state));
    co_return state;
}

void IronSourceInterstitialAd::HandleLoaded(const IronSourceSdk::AdInfo&) {
    SetLoadState(AdLoadState::Loaded);
}
void IronSourceInterstitialAd::HandleLoadFailed(const IronSourceSdk::Error&) {
    SetLoadState(AdLoadState::FailedToLoad);
}
void IronSourceInterstitialAd::HandleDisplayed(const IronSourceSdk::AdInfo&) {
    showState_ = AdShowState::Showing;
}
// Ends the wait in Play, which then returns false.
void IronSourceInterstitialAd::HandleDisplayFailed(const IronSourceSdk::Error&, const IronSourceSdk::AdInfo&) {
    showState_ = AdShowState::FailedToShow;
}
void IronSourceInterstitialAd::HandleClosed(const IronSourceSdk::AdInfo&) {
    LogInfo("Interstitial ad: closed");
    showState_ = AdShowState::Closed;
    // Goes to the SDK directly and leaves the load state as it is, so the unit does not pass
    // through Loading here. If this load fails, HandleLoadFailed changes the state.
    interstitial_->Load();
}

Task<bool> IronSourceInterstitialAd::ShowAsync() {
    return Play(Self<IronSourceInterstitialAd>());
}

Task<bool> IronSourceInterstitialAd::Play(std::shared_ptr<IronSourceInterstitialAd> self) {
    // A show that overlaps another is a caller's error and throws; a unit that is merely not
    // loaded or switched off gives false.
    if (self->showState_ != AdShowState::Waiting)
        throw std::runtime_error("Already showing a interstitial!");
    if (self->loadState_ != AdLoadState::Loaded || !self->enabled_) {
        LogWarning("Interstitial ad not yet ready!");
        co_return false;
    }
    // Set before the SDK call, so that a notification is not overwritten and the loop below has a
    // state to wait on.
    self->showState_ = AdShowState::Opening;
    self->interstitial_->Show();
    while (self->showState_ == AdShowState::Opening || self->showState_ == AdShowState::Showing)
        co_await NextFrame();
    // Kept before the reset, which makes the unit ready for another show after a failure too.
    // Opening, Showing, Closed gives true; Opening, FailedToShow gives false.
    const AdShowState final = self->showState_;
    self->showState_ = AdShowState::Waiting;
    co_return final == AdShowState::Closed;
}

} // namespace Mirrowen::Ads::Core
