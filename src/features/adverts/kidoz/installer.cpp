/*
 * Brings the Kidoz network up in a fixed order: load the config, start the SDK, put its component
 * on a scene object, wait frame by frame until both report in, and only then make one unit per
 * enabled kind.
 */
#include "features/adverts/kidoz/installer.hpp"

#include <stdexcept>

#include "engine/object/scene_object.hpp"
#include "engine/time/clock.hpp"
#include "features/adverts/kidoz/sdk.hpp"
#include "features/adverts/kidoz/units.hpp"

namespace Mirrowen::Ads::Core {

using namespace Engine;

namespace {

Task<AdList> Start(CancellationToken cancel) {
    Config::KidozAdsConfig* config = co_await Config::KidozAdsConfig::LoadAsync();
    // A cancel during the config load must stop here, before the SDK is started and a scene object
    // is left behind.
    if (cancel.IsCancelled())
        throw TaskCancelled();
    KidozSdk::Init(config->DeveloperId(), config->SecurityToken());
    KidozAdSystemInstaller::CreateKidozGameObject(*config);
    Stopwatch waited;
    waited.Start();
    while (!KidozSdk::IsInitialised()) {
        // A failed start sets no flag in the SDK, so it too ends in this timeout.
        if (waited.ElapsedSeconds() > KidozAdSystemInstaller::TimeoutSeconds)
            throw std::runtime_error("Kidoz initialization timed out after 3 minutes.");
        co_await NextFrame(); // a cancel ends the wait here
    }
    co_return KidozAdSystemInstaller::CreateAds(*config);
}

const DeclareAdSystem declared{
    AdSystemInitializerAttribute::Of<KidozAdSystemInstaller>("KidozAdSystemInstaller", AdNetworkNames::Kidoz, 3)};

} // namespace

Task<AdList> KidozAdSystemInstaller::InitializeAsync(CancellationToken cancel) {
    return Start(cancel);
}

void KidozAdSystemInstaller::CreateKidozGameObject(const Config::KidozAdsConfig& config) {
    SceneObject* object = SceneObject::Create("KidozObject");
    // The object stays inactive until the ids are set, so that the component is not enabled
    // without them.
    object->SetActive(false);
    object->Add<KidozSdk::KidozComponent>().SetIds(config.DeveloperId(), config.SecurityToken());
    object->SetActive(true);
}

AdList KidozAdSystemInstaller::CreateAds(const Config::KidozAdsConfig& config) {
    AdList ads;
    if (config.EnableRewarded())
        ads.push_back(KidozRewardedAd::Create());
    if (config.EnableBanner())
        ads.push_back(KidozBannerAd::Create(config.BannerPosition()));
    if (config.EnableInterstitial())
        ads.push_back(KidozInterstitialAd::Create());
    return ads;
}

} // namespace Mirrowen::Ads::Core
