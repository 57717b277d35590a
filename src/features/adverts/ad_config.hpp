// Each network's configuration: one data asset shipped with the game and found by a fixed name (which kinds are on,
// the ad-unit ids, the banner's size and place). Keys and tokens are never shipped: the content holds empty ones,
// and LoadAsync fills them from this machine's advert settings (local_settings.hpp), so that none is logged or
// delivered inside the game. Also here: the network list with priorities and the start-up component that carries a
// default one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/data_asset.hpp"
#include "engine/time/task.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Ads::Core {
class AdSystem;
}

namespace Mirrowen::Ads::Config {

// Numeric placement ids, per platform; the Android one is used.
struct AdUnitKey {
    std::int64_t Android = 0, Ios = 0, Huawei = 0;
    std::int64_t Key() const { return Android; }
    void SetKey(std::int64_t key) { Android = key; }
};
struct AdKeyConfig {
    AdUnitKey _rewarded, _interstitial, _banner;
    std::int64_t Rewarded() const { return _rewarded.Android; }
    std::int64_t Interstitial() const { return _interstitial.Android; }
    std::int64_t Banner() const { return _banner.Android; }
};

// Text ad-unit ids, per platform; the Android one is used.
struct AdUnitKeyString {
    std::string Android, Ios, Huawei;
    const std::string& Key() const { return Android; }
};
struct AdKeyConfigString {
    AdUnitKeyString _rewarded, _rewardedInterstitial, _interstitial, _banner;
    const std::string& Rewarded() const { return _rewarded.Android; }
    const std::string& RewardedInterstitial() const { return _rewardedInterstitial.Android; }
    const std::string& Interstitial() const { return _interstitial.Android; }
    const std::string& Banner() const { return _banner.Android; }
};

// The banner of the first network: `_position` top 0, bottom 1, top left 2, top right 3, bottom left 4, bottom right
// 5, centre 6; `_size` Banner 0, MediumRectangle 1, IABBanner 2, Leaderboard 3, Adaptive 4.
struct AdMobBannerAdsConfig {
    enum class Type : std::int32_t { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, Adaptive = 4 };
    std::int32_t _position = 1;
    std::int32_t _size = 0;
    std::int32_t Position() const { return _position; }
    Type Size() const { return static_cast<Type>(_size); }
};

struct SaBannerAdsConfig {
    std::int32_t _position = 0; // top 0, bottom otherwise
    std::int32_t _size = 0;     // Size300X50 0, Size320X50 1, Size728X90 2, Size300X250 3
    bool _parentalGate = false;
    std::int32_t Position() const { return _position; }
    std::int32_t Size() const { return _size; }
    bool ParentalGate() const { return _parentalGate; }
};
struct SaInterstitialAdsConfig {
    bool _enableBackButton = false, _parentalGate = false;
    bool EnableBackButton() const { return _enableBackButton; }
    bool ParentalGate() const { return _parentalGate; }
};
struct SaRewardedAdsConfig {
    bool _enableBackButton = false, _enableCloseButton = false, _enableCloseAtEnd = false, _parentalGate = false,
         _enableCloseButtonNoDelay = false;
    bool EnableBackButton() const { return _enableBackButton; }
    bool EnableCloseButton() const { return _enableCloseButton; }
    bool EnableCloseAtEnd() const { return _enableCloseAtEnd; }
    bool ParentalGate() const { return _parentalGate; }
    bool EnableCloseButtonNoDelay() const { return _enableCloseButtonNoDelay; }
};

struct MediationNetworkFlag {
    std::string Type, Key, Value;
};

// One network behind the second network's mediation and the metadata flags it is sent at start.
class IronSourceMediationNetwork {
public:
    IronSourceMediationNetwork() = default;
    explicit IronSourceMediationNetwork(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    const std::vector<MediationNetworkFlag>& Flags() const { return _flags; }
    void AddFlag(std::string type, std::string key, std::string value);
    // Sends every flag as SDK metadata through `setMetaData`; an empty value sends the child-directed flag.
    void Integrate(bool childDirected,
                   const std::function<void(const std::string&, const std::string&)>& setMetaData) const;

    std::string _name;
    std::vector<MediationNetworkFlag> _flags;
};

class IronSourceMediationNetworkIntegrationHelper {
public:
    explicit IronSourceMediationNetworkIntegrationHelper(std::vector<IronSourceMediationNetwork> networks)
        : networks_(std::move(networks)) {}
    using SetMetaData = std::function<void(const std::string&, const std::string&)>;
    void Integrate(bool childDirected, const SetMetaData& setMetaData) const;
    static void Integrate(const IronSourceMediationNetwork& network, bool childDirected,
                          const SetMetaData& setMetaData);

private:
    std::vector<IronSourceMediationNetwork> networks_;
};

struct IronSourceCustomBannerSize {
    std::int32_t width = 0, height = 0;
};

// The network assets. Each is loaded by its ResourcesConfigName from content/adverts/.
class AdMobAdsConfig : public Engine::DataAsset {
public:
    static constexpr std::string_view ResourcesConfigName = "AdMobAdsConfiguration";
    static Engine::Task<AdMobAdsConfig*> LoadAsync();
    static AdMobAdsConfig* Load();

    AdKeyConfigString _keyProduction, _keyDevelopment;
    bool _enableBanner = true, _enableInterstitial = true, _enableRewardedInterstitial = true, _enableRewarded = true;
    AdMobBannerAdsConfig _bannerAdsConfig;

    const AdKeyConfigString& KeyProduction() const { return _keyProduction; }
    const AdKeyConfigString& KeyDevelopment() const { return _keyDevelopment; }
    const AdKeyConfigString& Key() const { return _keyProduction; }
    bool EnableBanner() const { return _enableBanner; }
    bool EnableInterstitial() const { return _enableInterstitial; }
    bool EnableRewardedInterstitial() const { return _enableRewardedInterstitial; }
    bool EnableRewarded() const { return _enableRewarded; }
    std::int32_t BannerAdPosition() const { return _bannerAdsConfig.Position(); }
    AdMobBannerAdsConfig::Type BannerAdSize() const { return _bannerAdsConfig.Size(); }
};

class IronSourceAdsConfig : public Engine::DataAsset {
public:
    static constexpr std::string_view ResourcesConfigName = "IronSourceAdsConfiguration";
    static Engine::Task<IronSourceAdsConfig*> LoadAsync();

    enum class BannerSizes : std::int32_t { Custom = 0, BANNER = 1, LARGE = 2, MEDIUM_RECTANGLE = 3, ADAPTIVE = 4 };
    enum class BannerPositions : std::int32_t { TopLeft = 0, TopCenter = 1, TopRight = 2 };

    std::string _rewardedAdId, _interstitialAdId, _bannerAdId;
    bool _isChildDirected = true;
    bool _enableBanner = true, _enableInterstitial = true, _enableRewarded = true;
    IronSourceCustomBannerSize _customBannerSize;
    std::int32_t _bannerSizes = 1;
    std::int32_t _bannerPositions = 1; // stored data under the older name _bannerPosition is read into it
    std::string _androidKey, _iosKey, _amazonKey;
    std::vector<IronSourceMediationNetwork> _mediationNetworks;

    const std::string& RewardedAdId() const { return _rewardedAdId; }
    const std::string& InterstitialAdId() const { return _interstitialAdId; }
    const std::string& BannerAdId() const { return _bannerAdId; }
    bool IsChildDirected() const { return _isChildDirected; }
    void SetIsChildDirected(bool v) { _isChildDirected = v; }
    const std::vector<IronSourceMediationNetwork>& MediationNetworks() const { return _mediationNetworks; }
    void SetMediationNetworks(std::vector<IronSourceMediationNetwork> v) { _mediationNetworks = std::move(v); }
    IronSourceCustomBannerSize CustomBannerSize() const { return _customBannerSize; }
    BannerSizes BannerSize() const { return static_cast<BannerSizes>(_bannerSizes); }
    void SetBannerSize(BannerSizes v) { _bannerSizes = static_cast<std::int32_t>(v); }
    BannerPositions BannerPosition() const { return static_cast<BannerPositions>(_bannerPositions); }
    void SetBannerPosition(BannerPositions v) { _bannerPositions = static_cast<std::int32_t>(v); }
    bool EnableBanner() const { return _enableBanner; }
    void SetEnableBanner(bool v) { _enableBanner = v; }
    bool EnableInterstitial() const { return _enableInterstitial; }
    bool EnableRewarded() const { return _enableRewarded; }
    // The key of the running platform: the iOS key on iOS, else the Android key.
    const std::string& Key() const;
};

class KidozAdsConfig : public Engine::DataAsset {
public:
    static constexpr std::string_view ResourcesConfigName = "KidozAdsConfiguration";
    static Engine::Task<KidozAdsConfig*> LoadAsync();

    std::string _developerId, _securityToken;
    bool _enableBanner = true, _enableInterstitial = true, _enableRewarded = true;
    std::int32_t _bannerPosition =
        1; // top centre 0, bottom centre 1, top left 2, top right 3, bottom left 4, bottom right 5

    const std::string& DeveloperId() const { return _developerId; }
    const std::string& SecurityToken() const { return _securityToken; }
    bool EnableBanner() const { return _enableBanner; }
    void SetEnableBanner(bool v) { _enableBanner = v; }
    bool EnableInterstitial() const { return _enableInterstitial; }
    bool EnableRewarded() const { return _enableRewarded; }
    std::int32_t BannerPosition() const { return _bannerPosition; }
};

class SaAdsConfig : public Engine::DataAsset {
public:
    static constexpr std::string_view ResourcesConfigName = "SuperAwesomeAdsConfiguration";
    static Engine::Task<SaAdsConfig*> LoadAsync();

    bool _enableBanner = true, _enableInterstitial = true, _enableRewarded = true;
    SaBannerAdsConfig _bannerConfig;
    SaInterstitialAdsConfig _interstitialConfig;
    SaRewardedAdsConfig _rewardedConfig;
    AdKeyConfig _keyConfig;

    bool EnableBanner() const { return _enableBanner; }
    bool EnableInterstitial() const { return _enableInterstitial; }
    bool EnableRewarded() const { return _enableRewarded; }
    const AdKeyConfig& KeyConfig() const { return _keyConfig; }
    const SaBannerAdsConfig& BannerConfig() const { return _bannerConfig; }
    const SaInterstitialAdsConfig& InterstitialConfig() const { return _interstitialConfig; }
    const SaRewardedAdsConfig& RewardedConfig() const { return _rewardedConfig; }
};

// The network list with priorities.
struct AdNetworkInfo {
    std::int32_t priority = 0;
    std::string network;
    bool enabled = false;
};
struct AdNetworks {
    std::vector<AdNetworkInfo> config;
    bool Initialized() const { return !config.empty(); }
    // The first entry of exactly this name.
    const AdNetworkInfo* GetNetworkInfo(std::string_view network) const;
    // Gives each network's units its priority, then switches off every unit of a network that is not enabled in
    // the list. It never switches a unit on.
    void ApplyTo(Core::AdSystem& system) const;
};

class AdsInitializeBehaviour : public MWBehaviour {
public:
    AdNetworks _defaultSettings{{{10, "mock", true}}};
    // Answers at once with no list.
    static Engine::Task<std::optional<AdNetworks>> DownloadAsync();
};

struct AddSystemConfigurator {
    static void Configurate() {}
};

} // namespace Mirrowen::Ads::Config
