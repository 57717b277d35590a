// Starts the children's advertising network's SDK, puts its component on a scene object of its own and makes the
// network's units.
#pragma once

#include "features/adverts/ad_config.hpp"
#include "features/adverts/ad_units.hpp"

namespace Mirrowen::Ads::Core {

class KidozAdSystemInstaller final : public IInitializeAdSystem {
public:
    // An SDK that has not finished starting by then is given up, as the mediation network's is.
    static constexpr double TimeoutSeconds = 180;

    Engine::Task<AdList> InitializeAsync(Engine::CancellationToken cancel) override;
    static AdList CreateAds(const Config::KidozAdsConfig& config);
    static void CreateKidozGameObject(const Config::KidozAdsConfig& config);
};

} // namespace Mirrowen::Ads::Core
