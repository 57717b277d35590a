// Starts the mediation network's SDK once per run and makes the network's units.
#pragma once

#include "features/adverts/ad_config.hpp"
#include "features/adverts/ad_units.hpp"

namespace Mirrowen::Ads::Core {

class IronSourceAdSystemInstaller final : public IInitializeAdSystem {
public:
    static constexpr double TimeoutSeconds = 180;

    Engine::Task<AdList> InitializeAsync(Engine::CancellationToken cancel) override;
    static AdList CreateAds(const Config::IronSourceAdsConfig& config);

    // True after the SDK said it started, false again after it said it failed; shared by every installer of the run.
    static bool IsIronSourceInitialized();
    static void ForgetStartForTests();
};

} // namespace Mirrowen::Ads::Core
