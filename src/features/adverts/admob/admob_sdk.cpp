/*
 * Turns the SDK's calls into calls on one network object found by name, and brings its answers
 * back to the main thread. Each banner view or full-screen advert wraps one advert of that network
 * and fills its listener. A notification goes from the listener through OnMain to a std::function
 * member set by the owner, looked up at delivery, so an unset one is skipped. A full-screen advert
 * first answers its load and only then gets its show listeners from Wire.
 */
#include "features/adverts/admob/admob_sdk.hpp"

#include <mutex>

#include "engine/time/main_thread.hpp"
#include "features/adverts/local_settings.hpp"

namespace Mirrowen::Ads::Core::AdMobSdk {
namespace {

constexpr const char* Name = "admob";

// configuration is read and written only under mutex.
struct Global {
    std::mutex mutex;
    RequestConfiguration configuration;
};
// Built on first use; the language makes that initialisation thread-safe.
Global& G() {
    static Global g;
    return g;
}

// The views and adverts below hand every notification to the main thread, where they and their owners live.
template <class F>
void OnMain(std::shared_ptr<bool> alive, F f) {
    // The flag is shared, so it can be read after its owner is gone. It is checked when the task
    // runs, not when it is posted: an object destroyed in between gets no call through a dangling
    // this. On the main thread f runs before OnMain returns.
    auto run = [alive = std::move(alive), f = std::move(f)]() mutable {
        if (*alive)
            f();
    };
    if (Engine::IsMainThread())
        run();
    else
        Engine::PostToMainThread(std::move(run));
}

AdError From(const StandIn::AdError& e) {
    return {static_cast<int>(e.code), e.message};
}

} // namespace

// Two ready adapters give {admob: ready, ironsource: ready}, in the map's name order. The size is
// above 1 once a name follows the brace, which puts the comma before the second entry and later
// ones; no adapters give {}.
std::string InitializationStatus::ToString() const {
    std::string text = "{";
    for (const auto& [name, state] : adapters)
        text += (text.size() > 1 ? ", " : "") + name + ": " + (state == AdapterState::Ready ? "ready" : "not ready");
    return text + "}";
}

// The lock covers the stored copy only and is released before the network is called.
void MobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
    {
        std::lock_guard guard(G().mutex);
        G().configuration = configuration;
    }
    auto n = Network();
    // An unset choice sends nothing, which differs from sending false. The rating below has no
    // unset state and is sent even when empty.
    if (configuration.underAgeOfConsent)
        n->SetValue("under_age_of_consent", *configuration.underAgeOfConsent ? "true" : "false");
    if (configuration.childDirectedTreatment)
        n->SetValue("child_directed_treatment", *configuration.childDirectedTreatment ? "true" : "false");
    n->SetValue("max_ad_content_rating", configuration.maxAdContentRating);
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
    std::lock_guard guard(G().mutex);
    return G().configuration;
}

void MobileAds::SetRaiseEventsOnMainThread(bool main) {
    Network()->RaiseOnMainThread(main);
}

// One start decides both adapter states, and its error is not passed on. done runs wherever the
// network calls back, as OnMain is not used here.
void MobileAds::Initialize(std::function<void(InitializationStatus)> done) {
    Network()->Start(LocalKey(Name, "application"), [done = std::move(done)](bool ok, StandIn::AdError) {
        InitializationStatus status;
        status.adapters["admob"] = ok ? AdapterState::Ready : AdapterState::NotReady;
        status.adapters["ironsource"] = ok ? AdapterState::Ready : AdapterState::NotReady;
        if (done)
            done(status);
    });
}

// Adapter a and key b are set under the name a.b, so a key of ccpa would meet the value that
// SetMediationPrivacyStatus writes.
void MobileAds::SetMediationMetaData(const std::string& adapter, const std::string& key, const std::string& value) {
    Network()->SetValue(adapter + "." + key, value);
}

void MobileAds::SetMediationPrivacyStatus(const std::string& adapter, bool ccpa) {
    Network()->SetValue(adapter + ".ccpa", ccpa ? "true" : "false");
}

std::shared_ptr<StandIn::Network> MobileAds::Network() {
    return StandIn::Network::Get(Name);
}

// Banner views.

BannerView::BannerView(std::string adUnit, AdSize size, int position) {
    advert_ = StandIn::Advert::Create(MobileAds::Network(), StandIn::AdvertKind::Banner, std::move(adUnit));
    // A position outside 0 to 6 becomes 1 before the cast: 7 and -1 both give 1, while 0 stays 0.
    advert_->SetBannerLayout({static_cast<float>(size.width), static_cast<float>(size.height)},
                             static_cast<StandIn::Anchor>(position >= 0 && position <= 6 ? position : 1));
    StandIn::Listener& l = advert_->listener;
    // The listener keeps a plain this, so each callback also carries alive_ for OnMain to check.
    l.loaded = [this, a = alive_] {
        OnMain(a, [this] {
            if (OnBannerAdLoaded)
                OnBannerAdLoaded();
        });
    };
    l.failedToLoad = [this, a = alive_](StandIn::AdError e) {
        OnMain(a, [this, e] {
            if (OnBannerAdLoadFailed)
                OnBannerAdLoadFailed(From(e));
        });
    };
}

// The flag goes down first, so a notification still queued, or raised by Destroy itself, does not
// reach a view that is going away.
BannerView::~BannerView() {
    *alive_ = false;
    Destroy();
}

void BannerView::LoadAd(const AdRequest&) {
    if (advert_)
        advert_->Load();
}
void BannerView::Show() {
    if (advert_)
        advert_->Show();
}
void BannerView::Hide() {
    if (advert_)
        advert_->Hide();
}
void BannerView::Destroy() {
    if (advert_)
        advert_->Destroy();
}
float BannerView::GetHeightInPixels() const {
    return advert_ ? advert_->SizeInPixels().y : 0;
}
float BannerView::GetWidthInPixels() const {
    return advert_ ? advert_->SizeInPixels().x : 0;
}
std::string BannerView::ToString() const {
    return advert_ ? "stand-in banner " + advert_->UnitId() : "no banner";
}

// Full-screen adverts.

void FullScreenAd::Load(StandIn::AdvertKind kind, std::string adUnit, const AdRequest&, Loaded done) {
    auto ad = std::shared_ptr<FullScreenAd>(new FullScreenAd());
    ad->advert_ = StandIn::Advert::Create(MobileAds::Network(), kind, std::move(adUnit));
    // The load's own answer holds the advert until it comes.
    auto pending = std::make_shared<std::shared_ptr<FullScreenAd>>(ad);
    // Nothing sets this flag to false: it only fills OnMain's first parameter, so a load's answer
    // is not held back by it.
    auto answered = std::make_shared<bool>(true);
    // The listener holds pending, pending holds the FullScreenAd, and that holds the network
    // advert with its listener. This ring keeps the load alive although the caller gets nothing
    // back, and the answer breaks it by emptying pending.
    StandIn::Listener& l = ad->advert_->listener;
    l.loaded = [pending, done, answered] {
        OnMain(answered, [pending, done] {
            auto ad = std::exchange(*pending, nullptr);
            // A second answer finds pending empty, and an advert may have been destroyed while the
            // answer was queued. In both cases done is not called.
            if (!ad || ad->Destroyed())
                return;
            // The show listeners are in place before done gets the advert, so done may show it at
            // once.
            ad->Wire();
            if (done)
                done(ad, std::nullopt);
        });
    };
    l.failedToLoad = [pending, done, answered](StandIn::AdError e) {
        OnMain(answered, [pending, done, e] {
            // Taking the advert out of pending breaks the ring here too; the advert is then
            // destroyed, and done hears only the error.
            auto ad = std::exchange(*pending, nullptr);
            if (ad)
                ad->Destroy();
            if (done)
                done(nullptr, From(e));
        });
    };
    ad->advert_->Load();
}

// Needs advert_. The load callbacks are dropped with what they captured, as the load has been
// answered, and the show notifications take their place.
void FullScreenAd::Wire() {
    StandIn::Listener& l = advert_->listener;
    l.loaded = nullptr;
    l.failedToLoad = nullptr;
    l.opened = [this, a = alive_] {
        OnMain(a, [this] {
            if (OnAdFullScreenContentOpened)
                OnAdFullScreenContentOpened();
        });
    };
    l.paid = [this, a = alive_] {
        OnMain(a, [this] {
            if (OnAdPaid)
                OnAdPaid();
        });
    };
    l.closed = [this, a = alive_] {
        OnMain(a, [this] {
            if (OnAdFullScreenContentClosed)
                OnAdFullScreenContentClosed();
        });
    };
    l.failedToShow = [this, a = alive_](StandIn::AdError e) {
        OnMain(a, [this, e] {
            if (OnAdFullScreenContentFailed)
                OnAdFullScreenContentFailed(From(e));
        });
    };
}

// Works as in BannerView: the flag first, then Destroy, so queued show notifications are dropped.
FullScreenAd::~FullScreenAd() {
    *alive_ = false;
    Destroy();
}

// Also replaces the reward callback of an earlier Show with one that does nothing.
void FullScreenAd::Show() {
    Show(nullptr);
}

// The reward callback goes to the network itself, which keeps it: a reward that comes after the advert was let go
// still reaches it.
void FullScreenAd::Show(std::function<void(Reward)> rewarded) {
    if (!advert_)
        return;
    // The flag is a new one and not alive_, which the destructor would turn to false. The reward
    // passed on is the default one, type "reward" and amount 1.
    advert_->listener.rewarded = [rewarded = std::move(rewarded)] {
        OnMain(std::make_shared<bool>(true), [rewarded] {
            if (rewarded)
                rewarded(Reward{});
        });
    };
    advert_->Show();
}

// advert_ is kept, so Destroyed and GetResponseInfo can still ask it. The destructor calls this
// again after an explicit Destroy, so the network's advert is told twice.
void FullScreenAd::Destroy() {
    if (advert_)
        advert_->Destroy();
}

ResponseInfo FullScreenAd::GetResponseInfo() const {
    return {"stand-in", advert_ ? advert_->Creative() : std::string()};
}

} // namespace Mirrowen::Ads::Core::AdMobSdk
