/*
 * Builds the three networks' configs in code from fixed values, without awaiting anything. The
 * Kidoz config keeps its member defaults, so its DeveloperId and SecurityToken stay empty.
 */
#include "features/adverts/pending_core.hpp"

namespace Mirrowen::Ads::Core {

Engine::Task<std::shared_ptr<IronSourceAdsConfig>> IronSourceAdsConfig::LoadAsync() {
    auto c = std::make_shared<IronSourceAdsConfig>();
    c->RewardedAdId = "rewarded";
    c->InterstitialAdId = "interstitial";
    c->BannerAdId = "banner";
    c->Key = "stand-in";
    co_return c;
}
Engine::Task<std::shared_ptr<KidozAdsConfig>> KidozAdsConfig::LoadAsync() {
    co_return std::make_shared<KidozAdsConfig>();
}
Engine::Task<std::shared_ptr<SaAdsConfig>> SaAdsConfig::LoadAsync() {
    auto c = std::make_shared<SaAdsConfig>();
    c->KeyConfig = {30001, 30002, 30003};
    co_return c;
}

} // namespace Mirrowen::Ads::Core
