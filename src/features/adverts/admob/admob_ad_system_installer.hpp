// The first network's installer: child-directed request settings and consent values first, then the SDK's start,
// then the units its configuration enables.
#pragma once

#include "features/adverts/ad_config.hpp"
#include "features/adverts/admob/admob_ads.hpp"

namespace Mirrowen::Ads::Core {

class AdMobAdSystemInstaller : public IInitializeAdSystem {
public:
    Engine::Task<AdList> InitializeAsync(Engine::CancellationToken cancel) override;
    static AdMobSdk::RequestConfiguration PolicySettings();
    static AdList CreateAds(const Config::AdMobAdsConfig& config);
    static AdMobSdk::AdRequest CreateAdRequest() { return {}; }
    // The SDK size of a configured banner size; out_of_range for an unknown one.
    static AdMobSdk::AdSize BannerSize(Config::AdMobBannerAdsConfig::Type size);
};

} // namespace Mirrowen::Ads::Core
