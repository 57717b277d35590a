/*
 * Loads the advert networks' assets, lays this machine's keys over them and applies the network
 * list to the ad units. The loaders share LoadNow, and where a network has local keys, Over writes
 * them into the loaded object itself, so a config has to come through its loader to carry them.
 * The mediation classes pass their flags to a callback supplied by the caller. AdNetworks::ApplyTo
 * works on the units the ad system returns at that moment. The macros at the end register the
 * fields by name.
 */
#include "features/adverts/ad_config.hpp"

#include <stdexcept>

#include "engine/device/device.hpp"
#include "engine/device/files.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "engine/scene/assets.hpp"
#include "features/adverts/ad_system.hpp"
#include "features/adverts/local_settings.hpp"

namespace Mirrowen::Ads::Config {
namespace {

// An absent asset throws, while an asset of another type comes back as null from the cast; that is
// why the loaders that fill in keys test the pointer first.
template <class T>
T* LoadNow(std::string_view typeName) {
    std::string error;
    Engine::Object* asset = Engine::Assets::Load(Engine::TypeOf<T>(), Engine::Folders::ShippedAssets(),
                                                 "adverts/" + std::string(T::ResourcesConfigName), error);
    if (!asset)
        throw std::runtime_error(fmt::format("Failed to load {} make sure its in resources with name {} !", typeName,
                                             T::ResourcesConfigName));
    return dynamic_cast<T*>(asset);
}

// A key of this machine over the shipped (empty) one.
void Over(std::string& field, std::string_view network, std::string_view name) {
    // An empty local key leaves the field as it was loaded, so a missing setting does not wipe a
    // value.
    if (std::string local = LocalKey(network, name); !local.empty())
        field = std::move(local);
}

// Only the Android production ids are filled, which are the ones reached through
// AdMobAdsConfig::Key() and its accessors.
void Keys(AdMobAdsConfig& c) {
    Over(c._keyProduction._rewarded.Android, "admob", "rewarded");
    Over(c._keyProduction._rewardedInterstitial.Android, "admob", "rewardedInterstitial");
    Over(c._keyProduction._interstitial.Android, "admob", "interstitial");
    Over(c._keyProduction._banner.Android, "admob", "banner");
}

} // namespace

void IronSourceMediationNetwork::AddFlag(std::string type, std::string key, std::string value) {
    _flags.push_back({std::move(type), std::move(key), std::move(value)});
}

void IronSourceMediationNetwork::Integrate(
    bool childDirected, const std::function<void(const std::string&, const std::string&)>& setMetaData) const {
    for (const MediationNetworkFlag& flag : _flags) {
        // With childDirected true, a flag whose Value is empty goes out as "true"; a flag with its
        // own Value ignores childDirected.
        const std::string value = flag.Value.empty() ? (childDirected ? "true" : "false") : flag.Value;
        Engine::LogInfo("MediationNetwork - {} - {}", flag.Key, value);
        // Without a callback the flags are still logged but sent nowhere.
        if (setMetaData)
            setMetaData(flag.Key, value);
    }
}

void IronSourceMediationNetworkIntegrationHelper::Integrate(bool childDirected, const SetMetaData& setMetaData) const {
    // Networks go out in list order, so when two carry the same key, the later one's value reaches
    // the callback last.
    for (const IronSourceMediationNetwork& n : networks_)
        n.Integrate(childDirected, setMetaData);
}

void IronSourceMediationNetworkIntegrationHelper::Integrate(const IronSourceMediationNetwork& network,
                                                            bool childDirected, const SetMetaData& setMetaData) {
    network.Integrate(childDirected, setMetaData);
}

Engine::Task<AdMobAdsConfig*> AdMobAdsConfig::LoadAsync() {
    // The wait moves the load off the calling frame; the load itself then runs in one go, and its
    // exception reaches whoever awaits the task.
    co_await Engine::NextFrame();
    co_return Load();
}

// Loads on the spot, without waiting a frame. LoadAsync ends here too, so both ways give a config
// with the same keys laid over it, and a failed load is logged before it is thrown on.
AdMobAdsConfig* AdMobAdsConfig::Load() {
    AdMobAdsConfig* c = nullptr;
    try {
        c = LoadNow<AdMobAdsConfig>("AdMobAdsConfig");
    } catch (const std::exception&) {
        Engine::LogInfo("AdMobAdsConfiguration nullll");
        throw;
    }
    if (c)
        Keys(*c);
    return c;
}

Engine::Task<IronSourceAdsConfig*> IronSourceAdsConfig::LoadAsync() {
    co_await Engine::NextFrame();
    IronSourceAdsConfig* c = LoadNow<IronSourceAdsConfig>("IronSourceAdsConfig");
    // All three keys are filled whatever the platform, since Key() chooses at each call.
    if (c) {
        Over(c->_androidKey, "ironsource", "androidKey");
        Over(c->_iosKey, "ironsource", "iosKey");
        Over(c->_amazonKey, "ironsource", "amazonKey");
    }
    co_return c;
}

const std::string& IronSourceAdsConfig::Key() const {
    // Every platform other than iPhone gets the Android key. The result refers into the asset and
    // is valid only as long as the asset lives.
    return Engine::App::Platform() == Engine::PlatformKind::IPhone ? _iosKey : _androidKey;
}

Engine::Task<KidozAdsConfig*> KidozAdsConfig::LoadAsync() {
    co_await Engine::NextFrame();
    KidozAdsConfig* c = LoadNow<KidozAdsConfig>("KidozAdsConfig");
    if (c) {
        Over(c->_developerId, "kidoz", "developerId");
        Over(c->_securityToken, "kidoz", "securityToken");
    }
    co_return c;
}

Engine::Task<SaAdsConfig*> SaAdsConfig::LoadAsync() {
    co_await Engine::NextFrame();
    // No local keys are laid over this asset: its numeric placement ids are used as stored.
    co_return LoadNow<SaAdsConfig>("SaAdsConfig");
}

// The result points into config, so changing that vector can invalidate it. Null means the network
// is not listed.
const AdNetworkInfo* AdNetworks::GetNetworkInfo(std::string_view network) const {
    for (const AdNetworkInfo& info : config)
        if (info.network == network)
            return &info;
    return nullptr;
}

// A unit whose network is missing from the list is switched off just like one listed as disabled,
// so an empty list switches off every unit found. With the single entry (10, "mock", true), the
// units of "mock" get priority 10 and the others go off. If a name is listed twice, the last
// priority stays and one enabled entry is enough.
void AdNetworks::ApplyTo(Core::AdSystem& system) const {
    std::vector<std::string> enabled;
    const auto units = system.Get<Core::IAd>();
    for (const AdNetworkInfo& info : config) {
        for (const auto& ad : units)
            if (ad->NetworkName() == info.network)
                system.SetPriority(ad, info.priority);
        if (info.enabled)
            enabled.push_back(info.network);
    }
    for (const auto& ad : units)
        if (std::find(enabled.begin(), enabled.end(), ad->NetworkName()) == enabled.end())
            ad->SetEnabled(false);
}

Engine::Task<std::optional<AdNetworks>> AdsInitializeBehaviour::DownloadAsync() {
    co_return std::nullopt;
}

MW_STRUCT(AdUnitKey, Android, Ios, Huawei);
MW_STRUCT(AdKeyConfig, _rewarded, _interstitial, _banner);
MW_STRUCT(AdUnitKeyString, Android, Ios, Huawei);
MW_STRUCT(AdKeyConfigString, _rewarded, _rewardedInterstitial, _interstitial, _banner);
MW_STRUCT(AdMobBannerAdsConfig, _position, _size);
MW_STRUCT(SaBannerAdsConfig, _position, _size, _parentalGate);
MW_STRUCT(SaInterstitialAdsConfig, _enableBackButton, _parentalGate);
MW_STRUCT(SaRewardedAdsConfig, _enableBackButton, _enableCloseButton, _enableCloseAtEnd, _parentalGate,
          _enableCloseButtonNoDelay);
MW_STRUCT(MediationNetworkFlag, Type, Key, Value);
MW_STRUCT(IronSourceMediationNetwork, _name, _flags);
MW_STRUCT(IronSourceCustomBannerSize, width, height);
MW_STRUCT(AdNetworkInfo, priority, network, enabled);
MW_STRUCT(AdNetworks, config);

MW_COMPONENT(AdMobAdsConfig, Engine::DataAsset, _keyProduction, _keyDevelopment, _enableBanner, _enableInterstitial,
             _enableRewardedInterstitial, _enableRewarded, _bannerAdsConfig);
MW_REGISTER(IronSourceAdsConfig, Engine::DataAsset) {
    MW_FIELDS(IronSourceAdsConfig, _rewardedAdId, _interstitialAdId, _bannerAdId, _isChildDirected, _enableBanner,
              _enableInterstitial, _enableRewarded, _customBannerSize, _bannerSizes, _androidKey, _iosKey, _amazonKey,
              _mediationNetworks);
    // Registered apart from the plain field list because the older name has to be attached to it;
    // dropping that name would lose the position in content still stored under it.
    type.Field<&IronSourceAdsConfig::_bannerPositions>("_bannerPositions").Was("_bannerPosition");
}
MW_COMPONENT(KidozAdsConfig, Engine::DataAsset, _developerId, _securityToken, _enableBanner, _enableInterstitial,
             _enableRewarded, _bannerPosition);
MW_COMPONENT(SaAdsConfig, Engine::DataAsset, _enableBanner, _enableInterstitial, _enableRewarded, _bannerConfig,
             _interstitialConfig, _rewardedConfig, _keyConfig);
MW_COMPONENT(AdsInitializeBehaviour, MWBehaviour, _defaultSettings);

} // namespace Mirrowen::Ads::Config
