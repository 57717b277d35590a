// Until the advert core lands: its names as the networks use them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/event.hpp"
#include "engine/time/task.hpp"

namespace Mirrowen::Ads::Core {

enum class AdLoadState : std::int32_t { None = 0, Loading = 1, Loaded = 2, FailedToLoad = 3, LoadCanceled = 4 };
enum class AdShowState : std::int32_t { Shown = 0, Waiting = 1, Opening = 2, Showing = 3, Closed = 4, FailedToShow = 5 };

// The base stores no state but the network name: an implementer keeps its own enabled flag and
// load state and raises the two events itself when they change.
class IAd {
public:
    virtual ~IAd() = default;
    Engine::Event<bool> EnabledStateChanged;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    Engine::Event<AdLoadState> LoadStateChanged;
    virtual AdLoadState LoadState() const = 0;
    virtual Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) = 0;
    virtual bool CanBeDisplayed() const = 0;
    const std::string& NetworkName() const { return networkName_; }
    void SetNetworkName(std::string name) { networkName_ = std::move(name); }
    virtual std::string_view TypeName() const = 0;

private:
    std::string networkName_;
};

// Virtual inheritance gives a class that implements several kinds a single IAd, with one name and
// one set of events. The price is that a static cast from IAd down to a kind does not compile; it
// takes a dynamic cast.
class IBannerAd : public virtual IAd {
public:
    virtual bool Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    // The pointer is raw and owns nothing, so a handler that keeps the banner for later needs a
    // shared_ptr of its own.
    Engine::Event<IBannerAd*, bool> VisibleStateChanged;
    virtual std::int32_t SizeInPixels() const = 0;
};
class IInterstitialAd : public virtual IAd {
public:
    virtual Engine::Task<bool> ShowAsync() = 0;
};
// Declares the same method as IInterstitialAd but is a type of its own, so a dynamic cast tells
// the two kinds apart.
class IRewardedAd : public virtual IAd {
public:
    virtual Engine::Task<bool> ShowAsync() = 0;
};
// Stands apart from IAd, so a unit without a placement id has nothing to implement; code that
// holds an IAd reaches this by a dynamic cast.
class IPlacementId {
public:
    virtual ~IPlacementId() = default;
    virtual std::int32_t PlacementId() const = 0;
};
using AdList = std::vector<std::shared_ptr<IAd>>;
class IInitializeAdSystem {
public:
    virtual ~IInitializeAdSystem() = default;
    virtual Engine::Task<AdList> InitializeAsync(Engine::CancellationToken cancel) = 0;
};
class IValidateAdSystem {
public:
    virtual ~IValidateAdSystem() = default;
    virtual bool ShouldUse() = 0;
};


struct IronSourceCustomBannerSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
// Zero is Custom, not the plain banner, so a value-initialised size means Custom;
// IronSourceAdsConfig names BANNER as its default for that reason.
enum class BannerSizes : std::int32_t { Custom = 0, BANNER = 1, LARGE = 2, MEDIUM_RECTANGLE = 3, ADAPTIVE = 4 };
enum class BannerPositions : std::int32_t { TopLeft = 0, TopCenter = 1, TopRight = 2 };
struct MediationNetworkFlag {
    std::string Type, Key, Value;
};
struct IronSourceMediationNetwork {
    std::string Name;
    std::vector<MediationNetworkFlag> Flags;
};
struct IronSourceAdsConfig {
    std::string RewardedAdId, InterstitialAdId, BannerAdId;
    bool IsChildDirected = true;
    bool EnableBanner = true, EnableInterstitial = true, EnableRewarded = true;
    IronSourceCustomBannerSize CustomBannerSize;
    BannerSizes BannerSize = BannerSizes::BANNER;
    BannerPositions BannerPosition = BannerPositions::TopCenter;
    std::string Key;
    std::vector<IronSourceMediationNetwork> MediationNetworks;
    static Engine::Task<std::shared_ptr<IronSourceAdsConfig>> LoadAsync();
};
struct KidozAdsConfig {
    std::string DeveloperId, SecurityToken;
    bool EnableBanner = true, EnableInterstitial = true, EnableRewarded = true;
    std::int32_t BannerPosition = 0;
    static Engine::Task<std::shared_ptr<KidozAdsConfig>> LoadAsync();
};
// The order of the fields matters: SaAdsConfig::LoadAsync fills them by position from {30001,
// 30002, 30003}, which makes 30001 the rewarded id and 30003 the banner id. Swapping two fields
// would still compile and would swap their ids.
struct AdKeyConfig {
    std::int64_t Rewarded = 0, Interstitial = 0, Banner = 0;
};
struct SaBannerAdsConfig {
    std::int32_t Position = 0, Size = 0;
    bool ParentalGate = false;
};
struct SaInterstitialAdsConfig {
    bool EnableBackButton = false, ParentalGate = false;
};
struct SaRewardedAdsConfig {
    bool EnableBackButton = false, EnableCloseButton = false, EnableCloseAtEnd = true, ParentalGate = false,
         EnableCloseButtonNoDelay = false;
};
struct SaAdsConfig {
    bool EnableBanner = true, EnableInterstitial = true, EnableRewarded = true;
    AdKeyConfig KeyConfig;
    SaBannerAdsConfig BannerConfig;
    SaInterstitialAdsConfig InterstitialConfig;
    SaRewardedAdsConfig RewardedConfig;
    static Engine::Task<std::shared_ptr<SaAdsConfig>> LoadAsync();
};

namespace Dispatcher {
// A std::function must be copyable, so an action that captures a move-only object such as a
// unique_ptr does not compile here.
inline void RunOnMainThread(std::function<void()> action) {
    Engine::PostToMainThread(std::move(action));
}
} // namespace Dispatcher

namespace AdSystemUtils {
inline constexpr int WaitRewardMilliseconds = 3000;
}

} // namespace Mirrowen::Ads::Core
