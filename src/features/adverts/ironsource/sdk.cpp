#include "features/adverts/ironsource/sdk.hpp"

#include <atomic>
#include <mutex>

namespace Mirrowen::Ads::IronSourceSdk {

namespace {

struct Sdk {
    std::mutex mutex;
    std::vector<std::function<void(const Configuration&)>> succeeded;
    std::vector<std::function<void(const Error&)>> failed;
    std::vector<std::pair<std::string, std::string>> metaData;
    std::atomic<bool> leaveOutDisplayed{false};
};
// The function-local static is built on the first call, even when several threads arrive at once,
// so nothing depends on the order of static initialisation.
Sdk& TheSdk() {
    static Sdk sdk;
    return sdk;
}
std::shared_ptr<StandIn::Network> Network() {
    return StandIn::Network::Get(NetworkName);
}
Error ErrorOf(const StandIn::AdError& e) {
    return {e.message, static_cast<int>(e.code)};
}

} // namespace

void AddInitializationSucceeded(std::function<void(const Configuration&)> handler) {
    std::lock_guard lock(TheSdk().mutex);
    TheSdk().succeeded.push_back(std::move(handler));
}

void AddInitializationFailed(std::function<void(const Error&)> handler) {
    std::lock_guard lock(TheSdk().mutex);
    TheSdk().failed.push_back(std::move(handler));
}

// The key is captured by value because the answer may come after the caller's string is gone.
void Init(const std::string& appKey, std::optional<std::string>) {
    // Runs on the SDK's thread, with the handlers as they stand then.
    Network()->Start(appKey, [appKey](bool ok, StandIn::AdError error) {
        Sdk& sdk = TheSdk();
        std::unique_lock lock(sdk.mutex);
        if (ok) {
            // The list is copied under the lock and called after it is released. A handler that
            // adds another handler or sets metadata would otherwise lock the same mutex twice on
            // one thread.
            auto handlers = sdk.succeeded;
            lock.unlock();
            for (auto& h : handlers)
                h(Configuration{appKey});
        } else {
            auto handlers = sdk.failed;
            lock.unlock();
            for (auto& h : handlers)
                h(ErrorOf(error));
        }
    });
}

void SetMetaData(const std::string& key, const std::string& value) {
    {
        std::lock_guard lock(TheSdk().mutex);
        // Pairs are appended and never replaced: setting one key twice leaves both pairs, in call
        // order.
        TheSdk().metaData.emplace_back(key, value);
    }
    Network()->SetValue(key, value);
}

std::vector<std::pair<std::string, std::string>> MetaData() {
    std::lock_guard lock(TheSdk().mutex);
    // Returns a copy made under the lock, so the caller can walk it while another thread appends.
    return TheSdk().metaData;
}

int InitCalls() {
    return Network()->StartCount();
}

// InitCalls() is not reset here, since its count is kept by the network.
void ResetForTests() {
    std::lock_guard lock(TheSdk().mutex);
    TheSdk().succeeded.clear();
    TheSdk().failed.clear();
    TheSdk().metaData.clear();
    TheSdk().leaveOutDisplayed = false;
}

void LeaveOutDisplayedForTests(bool leaveOut) {
    TheSdk().leaveOutDisplayed = leaveOut;
}

// Advert objects

struct AdObject::Shared {
    AdNotifications notifications;
    std::string adUnitId;
    std::atomic<int> loadCalls{0};
};

AdObject::AdObject(std::string adUnitId, StandIn::AdvertKind kind) : shared_(std::make_shared<Shared>()) {
    // The id is copied here because the next line moves it away.
    shared_->adUnitId = adUnitId;
    advert_ = StandIn::Advert::Create(Network(), kind, std::move(adUnitId));
    // The stand-in's notifications, as this SDK raises them: on its thread, in order.
    StandIn::Listener& l = advert_->listener;
    // The callbacks capture this local pointer and not the object itself, so a notification that
    // arrives after the AdObject is gone still finds its lists and unit id.
    const std::shared_ptr<Shared> s = shared_;
    l.loaded = [s] {
        for (auto& h : s->notifications.loaded)
            h(AdInfo{s->adUnitId});
    };
    l.failedToLoad = [s](StandIn::AdError e) {
        for (auto& h : s->notifications.loadFailed)
            h(ErrorOf(e));
    };
    l.opened = [s] {
        // Read at each opening, so the switch also affects adverts made before it was set.
        if (TheSdk().leaveOutDisplayed)
            return;
        for (auto& h : s->notifications.displayed)
            h(AdInfo{s->adUnitId});
    };
    l.failedToShow = [s](StandIn::AdError e) {
        for (auto& h : s->notifications.displayFailed)
            h(ErrorOf(e), AdInfo{s->adUnitId});
    };
    l.rewarded = [s] {
        for (auto& h : s->notifications.rewarded)
            h(Reward{}, AdInfo{s->adUnitId});
    };
    l.closed = [s] {
        for (auto& h : s->notifications.closed)
            h(AdInfo{s->adUnitId});
    };
}

AdObject::~AdObject() {
    // Holders of the pointer from Advert() can outlive this object, so the advert is ended
    // explicitly and not left to the last release.
    advert_->Destroy();
}

AdNotifications& AdObject::Notifications() {
    return shared_->notifications;
}
const std::string& AdObject::AdUnitId() const {
    return shared_->adUnitId;
}
int AdObject::LoadCalls() const {
    return shared_->loadCalls;
}

void AdObject::Load() {
    ++shared_->loadCalls;
    advert_->Load();
}

namespace {
StandIn::Anchor AnchorOf(BannerPosition position) {
    switch (position) {
    case BannerPosition::TopLeft:
        return StandIn::Anchor::TopLeft;
    case BannerPosition::TopRight:
        return StandIn::Anchor::TopRight;
    // TopCenter lands here.
    default:
        return StandIn::Anchor::Top;
    }
}
} // namespace

BannerAd::BannerAd(std::string adUnitId, BannerConfig config)
    : AdObject(std::move(adUnitId), StandIn::AdvertKind::Banner), config_(config) {
    // An adaptive banner takes the height that suits its width.
    const float height = config.size.kind == BannerSize::Kind::Adaptive ? 0.f : static_cast<float>(config.size.height);
    // AdaptiveFor(400) holds 400 by 50 but is passed as 400 by 0; Large() is passed as 320 by 90.
    advert_->SetBannerLayout({static_cast<float>(config.size.width), height}, AnchorOf(config.position));
}

void BannerAd::Show() {
    advert_->Show();
}
void BannerAd::Hide() {
    // Counts every call, also those made while no banner is up.
    ++hideCalls_;
    advert_->Hide();
}
bool BannerAd::Shown() const {
    return advert_->IsShowing();
}

InterstitialAd::InterstitialAd(std::string adUnitId)
    : AdObject(std::move(adUnitId), StandIn::AdvertKind::Interstitial) {}
void InterstitialAd::Show(std::optional<std::string>) {
    advert_->Show();
}
bool InterstitialAd::IsAdReady() const {
    return advert_->IsReady();
}

RewardedAd::RewardedAd(std::string adUnitId) : AdObject(std::move(adUnitId), StandIn::AdvertKind::Rewarded) {}
void RewardedAd::Show(std::optional<std::string>) {
    advert_->Show();
}
bool RewardedAd::IsAdReady() const {
    return advert_->IsReady();
}

} // namespace Mirrowen::Ads::IronSourceSdk
