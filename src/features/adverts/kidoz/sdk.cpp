/*
 * Keeps one advert for each kind and routes what it reports into the static notification lists. A
 * load, show or hide call first counts itself, then gets its advert through Advert(), which makes
 * one when needed, and acts on it. The advert's listener later hands the unit name or the error
 * text to Raise(), which calls the subscribers. One mutex guards the lists, the counters and the
 * advert pointers, and it is not recursive, so code that runs under it must not call back into
 * functions that lock it.
 */
#include "features/adverts/kidoz/sdk.hpp"

#include <atomic>
#include <mutex>

#include "engine/reflect/register.hpp"

namespace Mirrowen::Ads::KidozSdk {

namespace {

using List = std::vector<Notification> Notifications::*;

struct Sdk {
    std::mutex mutex;
    Notifications notifications;
    Calls calls;
    std::shared_ptr<StandIn::Advert> banner, interstitial, rewarded;
    // Atomic because they are read without the mutex: started is set on the SDK's thread,
    // componentUp when the component is enabled.
    std::atomic<bool> started{false}, componentUp{false};
};
Sdk& TheSdk() {
    static Sdk sdk;
    return sdk;
}
std::shared_ptr<StandIn::Network> Network() {
    return StandIn::Network::Get(NetworkName);
}

// Raises one list of the static notifications; runs on the SDK's thread.
void Raise(List list, const std::string& text) {
    std::vector<Notification> handlers;
    {
        std::lock_guard lock(TheSdk().mutex);
        // The member pointer picks one vector of Notifications. Its copy lets the handlers run
        // unlocked, so a handler may subscribe or start another load without a deadlock.
        handlers = TheSdk().notifications.*list;
    }
    for (auto& h : handlers)
        h(text);
}

struct Lists {
    // done is null for the kinds that give no reward.
    List ready, loadFailed, open, noOffer, close, done;
};

// Runs with the mutex already held by Advert(), so it must not lock it; the callbacks set here
// take the lock only when they are raised.
std::shared_ptr<StandIn::Advert> Make(StandIn::AdvertKind kind, std::string unit, Lists lists) {
    auto advert = StandIn::Advert::Create(Network(), kind, unit);
    StandIn::Listener& l = advert->listener;
    l.loaded = [lists, unit] { Raise(lists.ready, unit); };
    l.failedToLoad = [lists](StandIn::AdError e) { Raise(lists.loadFailed, e.ToString()); };
    l.opened = [lists, unit] { Raise(lists.open, unit); };
    l.failedToShow = [lists](StandIn::AdError e) { Raise(lists.noOffer, e.ToString()); };
    l.closed = [lists, unit] { Raise(lists.close, unit); };
    // Without this test a reward notice would use a null member pointer in Raise().
    if (lists.done)
        l.rewarded = [lists, unit] { Raise(lists.done, unit); };
    return advert;
}

// The advert of a kind, made on first use and again once the stand-in network has dropped it.
std::shared_ptr<StandIn::Advert> Advert(StandIn::AdvertKind kind) {
    using N = Notifications;
    Sdk& sdk = TheSdk();
    // Held over both the check and the making, so two threads cannot each make an advert of the
    // same kind. The returned shared pointer stays valid after the lock is released, even if a
    // reset drops the stored one.
    std::lock_guard lock(sdk.mutex);
    switch (kind) {
    case StandIn::AdvertKind::Banner:
        if (!sdk.banner || sdk.banner->IsDestroyed())
            sdk.banner = Make(
                kind, "banner",
                {&N::bannerReady, &N::bannerLoadFailed, &N::bannerShown, &N::bannerNoOffer, &N::bannerClosed, nullptr});
        return sdk.banner;
    case StandIn::AdvertKind::Interstitial:
        if (!sdk.interstitial || sdk.interstitial->IsDestroyed())
            sdk.interstitial = Make(kind, "interstitial",
                                    {&N::interstitialReady, &N::interstitialLoadFailed, &N::interstitialOpen,
                                     &N::interstitialNoOffer, &N::interstitialClose, nullptr});
        return sdk.interstitial;
    default:
        if (!sdk.rewarded || sdk.rewarded->IsDestroyed())
            sdk.rewarded = Make(kind, "rewarded",
                                {&N::rewardedReady, &N::rewardedLoadFailed, &N::rewardedOpen, &N::rewardedNoOffer,
                                 &N::rewardedClose, &N::rewardedDone});
        return sdk.rewarded;
    }
}

// A load of a full-screen advert that is loaded already answers that it is ready, after the notices before it, and
// keeps the advert: fetching another would empty it under a unit that has just heard it is ready.
void LoadFullScreen(StandIn::AdvertKind kind, List ready) {
    auto advert = Advert(kind);
    // A real load goes out when nothing is ready or when the advert is on screen; only a ready
    // advert that is not showing gets the short answer below.
    if (!advert->IsReady() || advert->IsShowing()) {
        advert->Load();
        return;
    }
    const std::string unit = advert->UnitId();
    // Queued through the network and not called directly, which would run the handlers on the
    // caller's thread.
    Network()->Raise([ready, unit] { Raise(ready, unit); });
}

template <class F>
void Count(F f) {
    // f runs under the mutex, so it should do no more than change the counters.
    std::lock_guard lock(TheSdk().mutex);
    f(TheSdk().calls);
}

} // namespace

void Subscribe(const std::function<void(Notifications&)>& add) {
    // The lock covers the whole of add, so a notification sees all of a unit's handlers or none.
    // add must only append: a call to CallsSoFar() or a load from inside it would lock the mutex
    // again.
    std::lock_guard lock(TheSdk().mutex);
    add(TheSdk().notifications);
}

void Init(const std::string&, const std::string& securityToken) {
    Count([](Calls& c) { ++c.init; });
    // The SDK has started once it answered well; a failed start never finishes.
    Network()->Start(securityToken, [](bool ok, StandIn::AdError) {
        if (ok)
            TheSdk().started = true;
    });
}

bool IsInitialised() {
    // Both halves are needed and may come in either order.
    return TheSdk().started && TheSdk().componentUp;
}

int LoadBanner(bool, int position) {
    Count([&](Calls& c) {
        ++c.loadBanner;
        c.bannerPosition = position;
    });
    auto banner = Advert(StandIn::AdvertKind::Banner);
    // Top centre 0, bottom centre 1, top left 2, top right 3, bottom left 4, bottom right 5.
    constexpr StandIn::Anchor anchors[] = {StandIn::Anchor::Top,        StandIn::Anchor::Bottom,
                                           StandIn::Anchor::TopLeft,    StandIn::Anchor::TopRight,
                                           StandIn::Anchor::BottomLeft, StandIn::Anchor::BottomRight};
    // The range test protects the array: 3 gives TopRight, while -1 and 6 lie outside it and
    // become Top. The counters keep the number as it was passed.
    banner->SetBannerLayout({320, 50}, position >= 0 && position < 6 ? anchors[position] : StandIn::Anchor::Top);
    banner->Load();
    return 0;
}

// The returned 0 says nothing of the outcome, which arrives later through bannerShown or
// bannerNoOffer.
int ShowBanner() {
    Count([](Calls& c) { ++c.showBanner; });
    Advert(StandIn::AdvertKind::Banner)->Show();
    return 0;
}

int HideBanner() {
    Count([](Calls& c) { ++c.hideBanner; });
    Advert(StandIn::AdvertKind::Banner)->Hide();
    return 0;
}

int LoadInterstitialAd(bool) {
    Count([](Calls& c) { ++c.loadInterstitial; });
    LoadFullScreen(StandIn::AdvertKind::Interstitial, &Notifications::interstitialReady);
    return 0;
}

int ShowInterstitial() {
    Count([](Calls& c) { ++c.showInterstitial; });
    Advert(StandIn::AdvertKind::Interstitial)->Show();
    return 0;
}

int LoadRewardedAd(bool) {
    Count([](Calls& c) { ++c.loadRewarded; });
    LoadFullScreen(StandIn::AdvertKind::Rewarded, &Notifications::rewardedReady);
    return 0;
}

int ShowRewarded() {
    Count([](Calls& c) { ++c.showRewarded; });
    Advert(StandIn::AdvertKind::Rewarded)->Show();
    return 0;
}

Calls CallsSoFar() {
    std::lock_guard lock(TheSdk().mutex);
    return TheSdk().calls;
}

std::shared_ptr<StandIn::Advert> BannerAdvert() {
    return Advert(StandIn::AdvertKind::Banner);
}
std::shared_ptr<StandIn::Advert> InterstitialAdvert() {
    return Advert(StandIn::AdvertKind::Interstitial);
}
std::shared_ptr<StandIn::Advert> RewardedAdvert() {
    return Advert(StandIn::AdvertKind::Rewarded);
}

void ResetForTests() {
    Sdk& sdk = TheSdk();
    std::vector<std::shared_ptr<StandIn::Advert>> old;
    {
        std::lock_guard lock(sdk.mutex);
        sdk.notifications = {};
        sdk.calls = {};
        // The adverts are moved out under the lock and destroyed after it, so that a notice raised
        // meanwhile can still take the mutex in Raise().
        old = {std::move(sdk.banner), std::move(sdk.interstitial), std::move(sdk.rewarded)};
        sdk.banner = sdk.interstitial = sdk.rewarded = nullptr;
    }
    for (auto& a : old)
        if (a)
            a->Destroy();
    // IsInitialised() now stays false until the network answers a new Init() well and
    // WhenEnabled() runs again.
    sdk.started = sdk.componentUp = false;
}

void KidozComponent::SetIds(std::string developerId, std::string securityToken) {
    developerId_ = std::move(developerId);
    securityToken_ = std::move(securityToken);
}

void KidozComponent::WhenEnabled() {
    TheSdk().componentUp = true;
}

MW_COMPONENT(KidozComponent, Engine::Behaviour);

} // namespace Mirrowen::Ads::KidozSdk
