/*
 * Loads and shows four kinds of advert through the SDK, each unit driven by a load state that SDK
 * callbacks move and coroutines look at once a frame. RequestAsync sets Loading, gives the SDK
 * callbacks that hold the unit weakly, and waits until one of them, or a cancel, moves the state
 * on. A full-screen unit's ShowAsync needs an advert from an earlier load and waits for the close
 * or failure callback to end the show. Such an advert serves one show: its end lets the advert go
 * and another load must follow, which the rewarded interstitial begins by itself.
 */
#include "features/adverts/admob/admob_ads.hpp"

#include <stdexcept>

#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "features/adverts/ad_system_utils.hpp"
#include "features/adverts/dispatcher.hpp"

namespace Mirrowen::Ads::Core {

using AdMobSdk::AdError;
using AdMobSdk::FullScreenAd;
using StandIn::AdvertKind;

namespace {

// The load wait the four units share: a look a frame while the unit is Loading. A cancel lets the unit drop what
// the load made and leave LoadCanceled, and passes the cancellation on.
template <class Unit, class OnCancel>
Engine::Task<AdLoadState> WhileLoading(std::shared_ptr<Unit> unit, [[maybe_unused]] Engine::CancellationToken cancel,
                                       OnCancel onCancel) {
    // A cancel arrives as TaskCancelled thrown out of the co_await, so nothing here reads the
    // cancel argument. A unit that has already left Loading is answered at once, without a frame's
    // wait.
    try {
        while (unit->LoadState() == AdLoadState::Loading)
            co_await Engine::NextFrame();
    } catch (const Engine::TaskCancelled&) {
        // This runs before the rethrow, so the caller that catches the cancellation finds the unit
        // already in LoadCanceled.
        onCancel(*unit);
        throw;
    }
    // A failed load is an ordinary result here, FailedToLoad, and not an exception.
    co_return unit->LoadState();
}

} // namespace

// Banner.

AdMobBannerAd::AdMobBannerAd(BannerAdConfig config, AdMobSdk::AdRequest request)
    : config_(std::move(config)), request_(std::move(request)) {}

// Each request builds a fresh view. One made while a load is running throws and leaves that load
// as it is.
Engine::Task<AdLoadState> AdMobBannerAd::RequestAsync(Engine::CancellationToken cancel) {
    // The coroutine holds this reference across its waits, so the unit outlives the load even if
    // its owner lets go. The call needs a unit that is held by a shared_ptr.
    auto self = shared_from_this();
    if (LoadState() == AdLoadState::Loading)
        throw std::runtime_error("Banner already loading!");
    // The old view goes first, so the unit does not hold two views at once.
    view_.reset();
    view_ = std::make_unique<AdMobSdk::BannerView>(config_.AdUnit, config_.AdSize, config_.AdPosition);
    SetLoadStateNow(AdLoadState::Loading);
    view_->LoadAd(request_);
    // The unit owns the view and the view stores these callbacks: a strong reference in them would
    // be a ring that keeps both alive.
    std::weak_ptr<AdMobBannerAd> weak = self;
    view_->OnBannerAdLoaded = [weak] {
        if (auto b = weak.lock()) {
            Engine::LogInfo("Banner ad: loaded");
            // A loaded banner stays hidden until Show. The flag is cleared directly, so no
            // VisibleStateChanged is raised here.
            b->view_->Hide();
            b->visible_ = false;
            b->SetLoadStateNow(AdLoadState::Loaded);
        }
    };
    view_->OnBannerAdLoadFailed = [weak](const AdError& e) {
        if (auto b = weak.lock()) {
            Engine::LogWarning("Banner ad: failed to load. Error: {}", e.ToString());
            b->SetLoadStateNow(AdLoadState::FailedToLoad);
        }
    };
    view_->OnAdFullScreenContentOpened = [weak] {
        if (auto b = weak.lock()) {
            Engine::LogInfo("Banner ad: opened");
            b->AdOpened.Raise();
        }
    };
    view_->OnAdFullScreenContentClosed = [weak] {
        if (auto b = weak.lock()) {
            Engine::LogInfo("Banner ad: closed");
            b->AdClosed.Raise();
        }
    };
    view_->Hide();
    Engine::LogInfo("Banner ad mediation adapter: {}", view_->ToString());
    // A cancel destroys the view, and with it the callbacks that a late answer would have used.
    co_return co_await WhileLoading(self, cancel, [](AdMobBannerAd& unit) {
        unit.view_.reset();
        unit.SetLoadStateNow(AdLoadState::LoadCanceled);
    });
}

// Needs the state Loaded and an enabled unit. A second call on a visible banner returns true and
// raises the event again.
bool AdMobBannerAd::Show() {
    if (LoadState() != AdLoadState::Loaded || !Enabled()) {
        Engine::LogWarning("Banner ad not yet ready!");
        return false;
    }
    view_->Show();
    visible_ = true;
    VisibleStateChanged.Raise(this, true);
    return true;
}

// A repeated Hide is silent. The view can be gone while the flag is still true, for example when a
// shown banner was requested again and that load was cancelled; the flag and the event still
// follow then.
void AdMobBannerAd::Hide() {
    if (!visible_)
        return;
    if (view_)
        view_->Hide();
    visible_ = false;
    VisibleStateChanged.Raise(this, false);
}

// Disabling takes a visible banner off the screen. Enabling does not bring it back: that needs a
// new Show.
void AdMobBannerAd::WhenEnabledChanged(bool enabled) {
    if (!enabled && visible_)
        Hide();
}

// A view 640 pixels wide and 100 high gives {100, 640}.
bool AdMobBannerAd::GetSizeInPixels(std::pair<float, float>& size) const {
    if (!view_) {
        size = {0, 0};
        return false;
    }
    size = {view_->GetHeightInPixels(), view_->GetWidthInPixels()};
    return true;
}

// Interstitial.

AdMobInterstitialAd::AdMobInterstitialAd(std::string adUnit, AdMobSdk::AdRequest request)
    : adUnit_(std::move(adUnit)), request_(std::move(request)) {}

// Stores the state at once but raises the event through the dispatcher. The event carries the
// state found when it runs, not the one passed in: if Loading and then Loaded are stored before
// the dispatcher gets to them, both events say Loaded.
void AdMobInterstitialAd::SetLoadState(AdLoadState state) {
    StoreLoadState(state);
    std::weak_ptr<AdMobInterstitialAd> weak = weak_from_this();
    Dispatcher::RunOnMainThread([weak] {
        if (auto ad = weak.lock())
            ad->LoadStateChanged.Raise(ad->LoadState());
    });
}

// The old advert is dropped before the load starts, so there is nothing to show until the answer,
// and a failed load does not bring it back.
Engine::Task<AdLoadState> AdMobInterstitialAd::RequestAsync(Engine::CancellationToken cancel) {
    auto self = shared_from_this();
    if (LoadState() == AdLoadState::Loading)
        throw std::runtime_error("Interstitial already loading!");
    advert_.reset();
    SetLoadState(AdLoadState::Loading);
    std::weak_ptr<AdMobInterstitialAd> weak = self;
    FullScreenAd::Load(AdvertKind::Interstitial, adUnit_, request_,
                       [weak](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                           auto unit = weak.lock();
                           if (!unit || unit->LoadState() != AdLoadState::Loading)
                               return; // cancelled meanwhile
                           // A missing advert counts as a failure even without an error, so the
                           // code below can use ad unchecked.
                           if (!ad || error) {
                               Engine::LogWarning("Interstitial ad: failed to load. Error: {}",
                                                  error ? error->ToString() : "no advert");
                               unit->SetLoadState(AdLoadState::FailedToLoad);
                               return;
                           }
                           Engine::LogInfo("Interstitial ad: {}", ad->GetResponseInfo().ToString());
                           // The waiting coroutine looks at the state only between frames, so by
                           // the time it sees Loaded, advert_ and the callbacks below are set.
                           unit->SetLoadState(AdLoadState::Loaded);
                           unit->advert_ = ad;
                           ad->OnAdFullScreenContentClosed = [weak] {
                               if (auto u = weak.lock())
                                   u->HandleAdClosed();
                           };
                           ad->OnAdFullScreenContentFailed = [weak](const AdError& e) {
                               if (auto u = weak.lock())
                                   u->HandleFailedToShow(e);
                           };
                       });
    // advert_ was reset above, so this says none unless the answer came before Load returned.
    Engine::LogInfo("Interstitial ad mediation adapter: {}",
                    advert_ ? advert_->GetResponseInfo().ToString() : std::string("none"));
    // LoadCanceled also turns away an answer that comes while it stands, since the load callback
    // accepts one only in Loading.
    const AdLoadState state = co_await WhileLoading(self, cancel, [](AdMobInterstitialAd& unit) {
        unit.advert_.reset();
        unit.SetLoadState(AdLoadState::LoadCanceled);
    });
    Engine::LogInfo("Interstitial ad state {}", ToString(state));
    co_return state;
}

// Listeners of AdClosed run while the advert is still held and the state is still Loaded. The move
// to None then ends the wait in ShowAsync.
void AdMobInterstitialAd::HandleAdClosed() {
    Engine::LogInfo("Interstitial ad: closed");
    AdClosed.Raise();
    advert_.reset();
    SetLoadState(AdLoadState::None);
}

// showFailed_ is set before the state leaves Loaded, because that change ends the wait in
// ShowAsync, which then reads the flag.
void AdMobInterstitialAd::HandleFailedToShow(const AdError& error) {
    Engine::LogWarning("Interstitial ad: failed to show. Error: {}", error.ToString());
    showFailed_ = true;
    advert_.reset();
    SetLoadState(AdLoadState::None);
}

// True means that the show ended without a failure callback; false means that there was nothing to
// show or that it failed. The wait has no time limit and ends on any move away from Loaded.
Engine::Task<bool> AdMobInterstitialAd::ShowAsync() {
    auto self = shared_from_this();
    if (!CanBeDisplayed() || !advert_) {
        Engine::LogWarning("Interstitial ad not yet ready!");
        co_return false;
    }
    // A flag left by an earlier failed show would turn this result into false.
    showFailed_ = false;
    advert_->Show();
    while (LoadState() == AdLoadState::Loaded)
        co_await Engine::NextFrame();
    co_return !showFailed_;
}

// Rewarded.

AdMobRewardedAd::AdMobRewardedAd(std::string adUnit, AdMobSdk::AdRequest request)
    : adUnit_(std::move(adUnit)), request_(std::move(request)) {}

// A load may begin while the previous advert is still on screen. That advert moves to onScreen_,
// and its later callbacks are told from the new advert's by pointer.
Engine::Task<AdLoadState> AdMobRewardedAd::RequestAsync(Engine::CancellationToken cancel) {
    auto self = shared_from_this();
    // The id is one of this machine's keys: the log says only whether there is one.
    Engine::LogInfo("Rewarded AdId: {}", adUnit_.empty() ? "none" : "set");
    if (LoadState() == AdLoadState::Loading)
        throw std::runtime_error("RewardedAd already loading!");
    SetLoadStateNow(AdLoadState::Loading);
    if (advert_ && showState_ == AdShowState::Showing)
        onScreen_ = std::move(advert_); // its show has not ended: its close is still to come
    // Empty already after the move above; otherwise this lets go of an advert that is not on
    // screen, and its destructor destroys it.
    advert_.reset();
    Engine::LogInfo("Loading the rewarded ad.");
    std::weak_ptr<AdMobRewardedAd> weak = self;
    FullScreenAd::Load(AdvertKind::Rewarded, adUnit_, request_,
                       [weak](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                           auto unit = weak.lock();
                           if (!unit || unit->LoadState() != AdLoadState::Loading)
                               return;
                           if (!ad || error) {
                               unit->SetLoadStateNow(AdLoadState::FailedToLoad);
                               Engine::LogWarning("Rewarded ad: failed to load. Error: {}",
                                                  error ? error->ToString() : "no advert");
                               return;
                           }
                           Engine::LogInfo("Rewarded ad: {}", ad->GetResponseInfo().ToString());
                           unit->advert_ = ad;
                           // A plain pointer used only for comparing with advert_ and onScreen_,
                           // never dereferenced. A shared_ptr here would make the advert own
                           // itself through its callbacks.
                           const FullScreenAd* from = ad.get();
                           ad->OnAdFullScreenContentFailed = [weak, from](const AdError& e) {
                               if (auto u = weak.lock())
                                   u->HandleFailedToShow(from, e);
                           };
                           ad->OnAdPaid = [weak, from] {
                               if (auto u = weak.lock())
                                   u->HandleUserEarnedReward(from);
                           };
                           ad->OnAdFullScreenContentClosed = [weak, from] {
                               if (auto u = weak.lock())
                                   u->HandleAdClosed(from);
                           };
                           // Loaded comes last, so whoever reacts to the change finds advert_ and
                           // its callbacks in place.
                           unit->SetLoadStateNow(AdLoadState::Loaded);
                       });
    co_return co_await WhileLoading(self, cancel, [](AdMobRewardedAd& unit) {
        unit.advert_.reset();
        unit.SetLoadStateNow(AdLoadState::LoadCanceled);
    });
}

// A notification of the advert on screen after a new load began touches neither the new advert nor its state.
void AdMobRewardedAd::HandleFailedToShow(const FullScreenAd* from, const AdError& error) {
    // Say A is on screen and B was loaded meanwhile: A sits in onScreen_, so only A goes and B
    // stays Loaded. Without a newer load A is still in advert_, and the unit falls back to None.
    if (onScreen_.get() == from)
        onScreen_.reset();
    else {
        advert_.reset();
        SetLoadStateNow(AdLoadState::None);
    }
    // Either way this ends the wait in ShowAsync, which looks at showState_.
    showState_ = AdShowState::FailedToShow;
    Engine::LogInfo("Rewarded ad: failed to show {}", error.ToString());
}

// Bound to OnAdPaid: a current advert counts as used from here on, though it is held until it
// closes. The result of ShowAsync comes from the callback given to Show, not from here.
void AdMobRewardedAd::HandleUserEarnedReward(const FullScreenAd* from) {
    if (advert_.get() == from)
        SetLoadStateNow(AdLoadState::None);
    Engine::LogInfo("Rewarded ad: user earned reward");
}

// An advert can close without having been paid, so the load state is set to None here as well.
void AdMobRewardedAd::HandleAdClosed(const FullScreenAd* from) {
    if (onScreen_.get() == from)
        onScreen_.reset();
    else {
        advert_.reset();
        SetLoadStateNow(AdLoadState::None);
    }
    showState_ = AdShowState::Closed;
    Engine::LogInfo("Rewarded ad: closed");
}

// Waits on showState_ and not on the load state, because a new load or the paid callback can
// change the load state during the show. The result is whether the reward had come when the show
// ended.
Engine::Task<bool> AdMobRewardedAd::ShowAsync() {
    auto self = shared_from_this();
    showState_ = AdShowState::Showing;
    getReward_ = false;
    if (!CanBeDisplayed() || !advert_) {
        Engine::LogWarning("Rewarded ad not yet ready!");
        // Left at Showing, the next RequestAsync would take a held advert for one on screen and
        // move it to onScreen_.
        showState_ = AdShowState::Waiting;
        co_return false;
    }
    std::weak_ptr<AdMobRewardedAd> weak = self;
    advert_->Show([weak](AdMobSdk::Reward) {
        if (auto u = weak.lock())
            u->getReward_ = true;
    });
    while (showState_ == AdShowState::Showing)
        co_await Engine::NextFrame();
    co_return getReward_;
}

// Rewarded interstitial.

AdMobRewardedInterstitialAd::AdMobRewardedInterstitialAd(std::string adUnit, AdMobSdk::AdRequest request)
    : adUnit_(std::move(adUnit)), request_(std::move(request)) {}

// Serves both RequestAsync and the end of a show. A load already running is not refused but
// overtaken.
void AdMobRewardedInterstitialAd::LoadRewardedInterstitial() {
    SetLoadStateNow(AdLoadState::Loading);
    advert_.reset();
    Engine::LogInfo("Loading the rewarded interstitial ad.");
    // keywords is a set, so reloads do not add the word twice.
    request_.keywords.insert("kestrum-admob-sample");
    // Only the latest load answers: the one begun at a close is overtaken by the next request, and an answer that
    // came late would put its advert in the place of one that may be on screen by then.
    const std::uint64_t load = ++loads_;
    std::weak_ptr<AdMobRewardedInterstitialAd> weak = weak_from_this();
    FullScreenAd::Load(AdvertKind::Rewarded, adUnit_, request_,
                       [weak, load](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                           auto unit = weak.lock();
                           // Say the load begun at a close is number 2 and a request makes it 3:
                           // the answer to 2 finds 3 in loads_ and is dropped. The state could not
                           // decide this, since Dismiss sets None while its load runs.
                           if (!unit || unit->loads_ != load)
                               return;
                           if (!ad || error) {
                               Engine::LogWarning("Rewarded interstitial ad failed to load an ad with error : {}",
                                                  error ? error->ToString() : "no advert");
                               unit->SetLoadStateNow(AdLoadState::FailedToLoad);
                               return;
                           }
                           Engine::LogInfo("Rewarded interstitial ad loaded with response : {}",
                                           ad->GetResponseInfo().ToString());
                           unit->SetLoadStateNow(AdLoadState::Loaded);
                           // Stored before SetupEvents, which works on advert_ without a null
                           // check.
                           unit->advert_ = ad;
                           unit->SetupEvents();
                       });
}

void AdMobRewardedInterstitialAd::SetupEvents() {
    std::weak_ptr<AdMobRewardedInterstitialAd> weak = weak_from_this();
    advert_->OnAdFullScreenContentFailed = [weak](const AdError& e) {
        if (auto u = weak.lock())
            u->FailedPresent(e);
    };
    advert_->OnAdFullScreenContentClosed = [weak] {
        if (auto u = weak.lock())
            u->Dismiss();
    };
}

// The callbacks are cleared before the reference goes, so an advert that someone else still holds
// no longer calls this unit. An empty advert_ is fine.
void AdMobRewardedInterstitialAd::CleanupEvents() {
    if (advert_) {
        advert_->OnAdFullScreenContentFailed = nullptr;
        advert_->OnAdFullScreenContentClosed = nullptr;
    }
    advert_.reset();
}

// None is set after the load has put the state to Loading, so the unit reads None while the load
// begun here runs. Its answer can then bring the unit to Loaded without a request.
void AdMobRewardedInterstitialAd::Dismiss() {
    Engine::LogInfo("Rewarded interstitial ad: closed.");
    LoadRewardedInterstitial();
    SetLoadStateNow(AdLoadState::None);
    CleanupEvents();
}

// Takes the same path as a close. ShowAsync tells the two apart only by the reward that does not
// come.
void AdMobRewardedInterstitialAd::FailedPresent(const AdError& error) {
    Engine::LogWarning("Rewarded interstitial ad: failed to present. Error: {}", error.ToString());
    LoadRewardedInterstitial();
    SetLoadStateNow(AdLoadState::None);
    CleanupEvents();
}

// A request during a load does not throw here, unlike in the other units: it starts a new load and
// waits for that one.
Engine::Task<AdLoadState> AdMobRewardedInterstitialAd::RequestAsync(Engine::CancellationToken cancel) {
    auto self = shared_from_this();
    LoadRewardedInterstitial();
    co_return co_await WhileLoading(self, cancel, [](AdMobRewardedInterstitialAd& unit) {
        // Raising the number makes an answer still on its way stale, so it cannot turn
        // LoadCanceled into Loaded.
        ++unit.loads_;
        unit.advert_.reset();
        unit.SetLoadStateNow(AdLoadState::LoadCanceled);
    });
}

// Returns whether a reward came during the show or within WaitRewardMilliseconds after it, since
// the close can be heard before the reward. A show that failed also waits out that time before it
// returns false.
Engine::Task<bool> AdMobRewardedInterstitialAd::ShowAsync() {
    auto self = shared_from_this();
    if (!CanBeDisplayed() || !advert_) {
        Engine::LogWarning("Rewarded interstitial ad not yet ready!");
        co_return false;
    }
    // A reward that came too late for the previous show must not count for this one.
    reward_.reset();
    std::weak_ptr<AdMobRewardedInterstitialAd> weak = self;
    advert_->Show([weak](AdMobSdk::Reward r) {
        if (auto u = weak.lock())
            u->reward_ = r;
    });
    while (LoadState() == AdLoadState::Loaded)
        co_await Engine::NextFrame();
    const Engine::Clock& clock = Engine::World::Current().GetClock();
    const double start = clock.realTime;
    Engine::LogInfo("AdsDebug show 1: {}", reward_ ? "reward" : "none");
    // realTime counts seconds: from 10.0 to 10.25 gives 250 to compare with the limit. A reward
    // already here skips the wait.
    while (!reward_ && (clock.realTime - start) * 1000 < AdSystemUtils::WaitRewardMilliseconds)
        co_await Engine::NextFrame();
    const bool arrived = reward_.has_value();
    reward_.reset();
    Engine::LogInfo("AdsDebug show 2: {}", arrived);
    co_return arrived;
}

} // namespace Mirrowen::Ads::Core
