#include "features/adverts/ironsource/sdk.hpp"

#include <atomic>
#include <mutex>

#include "engine/log/log.hpp"
#include "features/adverts/standin_pending.hpp"

namespace Mirrowen::Ads::IronSourceSdk {

namespace {

enum Kind { BannerKind, InterstitialKind, RewardedKind };

struct Sdk {
    std::mutex mutex;
    std::vector<std::function<void(const Configuration&)>> succeeded;
    std::vector<std::function<void(const Error&)>> failed;
    std::vector<std::pair<std::string, std::string>> metaData;
    int initCalls = 0;
};
Sdk& TheSdk() {
    static Sdk sdk;
    return sdk;
}
StandIn::SdkThread& Thread() {
    static StandIn::SdkThread thread;
    return thread;
}
StandIn::Behaviour Behaviour() {
    return StandIn::BehaviourOf(NetworkName);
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

void Init(const std::string& appKey, std::optional<std::string>) {
    {
        std::lock_guard lock(TheSdk().mutex);
        ++TheSdk().initCalls;
    }
    const StandIn::Behaviour b = Behaviour();
    Thread().After(b.startLatency, [appKey, b] {
        Sdk& sdk = TheSdk();
        std::unique_lock lock(sdk.mutex);
        if (b.startSucceeds) {
            auto handlers = sdk.succeeded;
            lock.unlock();
            for (auto& h : handlers)
                h(Configuration{appKey});
        } else {
            auto handlers = sdk.failed;
            lock.unlock();
            for (auto& h : handlers)
                h(Error{"the stand-in was told to fail its start", b.startErrorCode});
        }
    });
}

void SetMetaData(const std::string& key, const std::string& value) {
    std::lock_guard lock(TheSdk().mutex);
    TheSdk().metaData.emplace_back(key, value);
}

std::vector<std::pair<std::string, std::string>> MetaData() {
    std::lock_guard lock(TheSdk().mutex);
    return TheSdk().metaData;
}

int InitCalls() {
    std::lock_guard lock(TheSdk().mutex);
    return TheSdk().initCalls;
}

void ResetForTests() {
    std::lock_guard lock(TheSdk().mutex);
    TheSdk().succeeded.clear();
    TheSdk().failed.clear();
    TheSdk().metaData.clear();
    TheSdk().initCalls = 0;
}

struct AdObject::Shared {
    AdNotifications notifications;
    std::string adUnitId;
    int kind = 0;
    std::atomic<bool> ready{false};
    std::atomic<bool> shown{false};
    std::atomic<int> loadCalls{0};
    std::atomic<int> hideCalls{0};
};

AdObject::AdObject(std::string adUnitId, int kind) : shared_(std::make_shared<Shared>()) {
    shared_->adUnitId = std::move(adUnitId);
    shared_->kind = kind;
}
AdObject::~AdObject() = default;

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
    const StandIn::Behaviour b = Behaviour();
    Thread().After(b.loadLatency, [weak = std::weak_ptr<Shared>(shared_), b] {
        auto s = weak.lock();
        if (!s)
            return;
        if (b.fill) {
            s->ready = true;
            for (auto& h : s->notifications.loaded)
                h(AdInfo{s->adUnitId});
        } else {
            for (auto& h : s->notifications.loadFailed)
                h(Error{"no fill", b.loadErrorCode});
        }
    });
}

namespace {
// A full-screen advert from the SDK's show call to its close.
void Play(const std::shared_ptr<AdObject::Shared>& shared, bool rewarded) {
    const StandIn::Behaviour b = Behaviour();
    std::weak_ptr<AdObject::Shared> weak = shared;
    if (b.showFails || !shared->ready) {
        Thread().Raise([weak, b] {
            if (auto s = weak.lock())
                for (auto& h : s->notifications.displayFailed)
                    h(Error{"the advert could not be shown", b.showErrorCode}, AdInfo{s->adUnitId});
        });
        return;
    }
    shared->ready = false;
    Thread().Raise([weak] {
        if (auto s = weak.lock())
            for (auto& h : s->notifications.displayed)
                h(AdInfo{s->adUnitId});
    });
    auto reward = [weak] {
        if (auto s = weak.lock())
            for (auto& h : s->notifications.rewarded)
                h(Reward{}, AdInfo{s->adUnitId});
    };
    auto close = [weak] {
        if (auto s = weak.lock())
            for (auto& h : s->notifications.closed)
                h(AdInfo{s->adUnitId});
    };
    if (b.closeEarly) {
        Thread().After(b.showSeconds / 2, close);
        return;
    }
    if (rewarded && b.lateReward < 0)
        Thread().After(b.showSeconds, reward);
    Thread().After(b.showSeconds, close);
    if (rewarded && b.lateReward >= 0)
        Thread().After(b.showSeconds + b.lateReward, reward);
}
} // namespace

BannerAd::BannerAd(std::string adUnitId, BannerConfig config)
    : AdObject(std::move(adUnitId), BannerKind), config_(config) {}

void BannerAd::Show() {
    shared_->shown = true;
}
void BannerAd::Hide() {
    shared_->shown = false;
    ++shared_->hideCalls;
}
bool BannerAd::Shown() const {
    return shared_->shown;
}
int BannerAd::HideCalls() const {
    return shared_->hideCalls;
}

InterstitialAd::InterstitialAd(std::string adUnitId) : AdObject(std::move(adUnitId), InterstitialKind) {}
void InterstitialAd::Show(std::optional<std::string>) {
    Play(shared_, false);
}
bool InterstitialAd::IsAdReady() const {
    return shared_->ready;
}

RewardedAd::RewardedAd(std::string adUnitId) : AdObject(std::move(adUnitId), RewardedKind) {}
void RewardedAd::Show(std::optional<std::string>) {
    Play(shared_, true);
}
bool RewardedAd::IsAdReady() const {
    return shared_->ready;
}

} // namespace Mirrowen::Ads::IronSourceSdk
