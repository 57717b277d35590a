/*
 * Starts the network's SDK and turns its configuration into the list of adverts to run.
 * InitializeAsync loads the configuration, starts the SDK with the debug flag, then calls
 * CreateAds, which makes a unit for each kind the configuration enables. ShouldUse is a separate
 * check of the device and touches neither the SDK nor the configuration.
 */
#include "features/adverts/superawesome/installer.hpp"

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "features/adverts/ad_system_utils.hpp"
#include "features/adverts/superawesome/sdk.hpp"
#include "features/adverts/superawesome/units.hpp"

namespace Mirrowen::Ads::Core {

using namespace Engine;

namespace {

Task<AdList> Start(CancellationToken cancel) {
    Config::SaAdsConfig* config = co_await Config::SaAdsConfig::LoadAsync();
    // Checked after the wait, so a cancelled start neither starts the SDK nor makes adverts.
    if (cancel.IsCancelled())
        throw TaskCancelled();
    SuperAwesomeSdk::Init(SaAdSystemInstaller::IsDebugBuild());
    co_return SaAdSystemInstaller::CreateAds(*config);
}

const DeclareAdSystem declared{
    AdSystemInitializerAttribute::Of<SaAdSystemInstaller>("SaAdSystemInstaller", AdNetworkNames::SuperAwesomeAds, 4)};

} // namespace

bool SaAdSystemInstaller::IsDebugBuild() {
    return App::IsDebugBuild();
}

bool SaAdSystemInstaller::ShouldUse() {
    if (App::Platform() != PlatformKind::Android)
        return true;
    const int level = Helper::Android::Version::SDK_INT();
    LogInfo("this is the sdk level {}", level);
    // On Android, Oreo is API level 26: 25 is refused and 26 passes; other platforms were let
    // through above.
    return level >= Helper::Android::VersionCodes::Oreo;
}

Task<AdList> SaAdSystemInstaller::InitializeAsync(CancellationToken cancel) {
    return Start(cancel);
}

AdList SaAdSystemInstaller::CreateAds(const Config::SaAdsConfig& config) {
    AdList ads;
    if (config.EnableRewarded())
        ads.push_back(SaRewardedAd::Create(PlacementOf(config.KeyConfig().Rewarded()), config.RewardedConfig()));
    if (config.EnableBanner())
        ads.push_back(SaBannerAd::Create(PlacementOf(config.KeyConfig().Banner()), config.BannerConfig()));
    if (config.EnableInterstitial())
        ads.push_back(
            SaInterstitialAd::Create(PlacementOf(config.KeyConfig().Interstitial()), config.InterstitialConfig()));
    return ads;
}

} // namespace Mirrowen::Ads::Core
