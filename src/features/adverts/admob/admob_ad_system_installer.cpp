/*
 * Starts the AdMob SDK and makes one unit for each advert kind its configuration enables. Policy
 * settings go in first, then the configuration is loaded, the SDK is started and its callback
 * awaited, and only then are units made. An exception on the way ends the task without a list of
 * units.
 */
#include "features/adverts/admob/admob_ad_system_installer.hpp"

#include <stdexcept>

#include "engine/log/log.hpp"

namespace Mirrowen::Ads::Core {
namespace {
// Constructing this object is what registers the network, so nothing needs to refer to it by name.
// Its order of 2 places it after networks with a lower number.
const DeclareAdSystem declared{
    AdSystemInitializerAttribute::Of<AdMobAdSystemInstaller>("AdMobAdSystemInstaller", AdNetworkNames::AdMob, 2)};
} // namespace

// Besides returning the request configuration, this writes the mediation settings directly to the
// SDK, so it must run before Initialize for them to be in place at start-up.
AdMobSdk::RequestConfiguration AdMobAdSystemInstaller::PolicySettings() {
    AdMobSdk::RequestConfiguration c;
    c.underAgeOfConsent = true;
    c.maxAdContentRating = "G";
    AdMobSdk::MobileAds::SetMediationMetaData("ironsource", "do_not_sell", "true");
    AdMobSdk::MobileAds::SetMediationMetaData("ironsource", "is_deviceid_optout", "true");
    AdMobSdk::MobileAds::SetMediationMetaData("ironsource", "is_child_directed", "true");
    AdMobSdk::MobileAds::SetMediationPrivacyStatus("partner", true);
    return c;
}

Engine::Task<AdList> AdMobAdSystemInstaller::InitializeAsync(Engine::CancellationToken) {
    AdMobSdk::MobileAds::SetRequestConfiguration(PolicySettings());
    AdMobSdk::MobileAds::SetRaiseEventsOnMainThread(true);
    Config::AdMobAdsConfig* config = co_await Config::AdMobAdsConfig::LoadAsync();
    if (!config)
        throw std::runtime_error("Failed to load AdMobAdsConfig make sure its in resources with name "
                                 "AdMobAdsConfiguration !");
    // The callback shares ownership of the flag, so it can still write to it if this coroutine's
    // frame is destroyed before the SDK answers.
    auto started = std::make_shared<bool>(false);
    AdMobSdk::MobileAds::Initialize([started](const AdMobSdk::InitializationStatus& status) {
        Engine::LogInfo("Admob Initialize status : {}", status.ToString());
        // Adapter states are only logged: one that is not ready neither delays the start nor fails
        // it, since the flag is set after the loop in either case.
        for (const auto& [name, state] : status.adapters) {
            if (state == AdMobSdk::AdapterState::NotReady)
                Engine::LogInfo("Adapter: {} not ready.", name);
            else if (state == AdMobSdk::AdapterState::Ready)
                Engine::LogInfo("Adapter: {} is initialized.", name);
        }
        *started = true;
    });
    // Checks once a frame so the game keeps running meanwhile. If the callback already ran inside
    // Initialize, no frame is waited.
    while (!*started)
        co_await Engine::NextFrame();
    co_return CreateAds(*config);
}

AdMobSdk::AdSize AdMobAdSystemInstaller::BannerSize(Config::AdMobBannerAdsConfig::Type size) {
    using Type = Config::AdMobBannerAdsConfig::Type;
    switch (size) {
    case Type::Banner:
        return AdMobSdk::AdSize::Banner();
    case Type::MediumRectangle:
        return AdMobSdk::AdSize::MediumRectangle();
    case Type::IABBanner:
        return AdMobSdk::AdSize::IABBanner();
    case Type::Leaderboard:
        return AdMobSdk::AdSize::Leaderboard();
    case Type::Adaptive:
        return AdMobSdk::AdSize::AnchoredAdaptiveFullWidth();
    }
    // A size such as 7 ends up here. CreateAds calls this within InitializeAsync, so with banners
    // enabled the exception ends the whole start and the other kinds get no units either.
    throw std::out_of_range("banner size " + std::to_string(static_cast<int>(size)) + " is not one of 0 to 4");
}

// A kind that is switched off gets no unit at all, so a remote list that enables the network later
// finds nothing of that kind to switch on. Each unit made receives a request of its own.
AdList AdMobAdSystemInstaller::CreateAds(const Config::AdMobAdsConfig& config) {
    AdList ads;
    const Config::AdKeyConfigString& keys = config.KeyProduction();
    if (config.EnableRewarded())
        ads.push_back(std::make_shared<AdMobRewardedAd>(keys.Rewarded(), CreateAdRequest()));
    if (config.EnableRewardedInterstitial())
        ads.push_back(std::make_shared<AdMobRewardedInterstitialAd>(keys.RewardedInterstitial(), CreateAdRequest()));
    if (config.EnableBanner()) {
        auto banner = std::make_shared<AdMobBannerAd>(
            BannerAdConfig{keys.Banner(), BannerSize(config.BannerAdSize()), config.BannerAdPosition()},
            CreateAdRequest());
        banner->SetEnabled(config.EnableBanner());
        ads.push_back(banner);
    }
    if (config.EnableInterstitial())
        ads.push_back(std::make_shared<AdMobInterstitialAd>(keys.Interstitial(), CreateAdRequest()));
    return ads;
}

} // namespace Mirrowen::Ads::Core
