// Decides whether the kid-safe advertising network may be used on this device, starts its SDK and makes its units.
#pragma once

#include "features/adverts/ad_config.hpp"
#include "features/adverts/ad_units.hpp"

namespace Mirrowen::Ads::Core {

class SaAdSystemInstaller final : public IInitializeAdSystem, public IValidateAdSystem {
public:
    static bool IsDebugBuild();

    Engine::Task<AdList> InitializeAsync(Engine::CancellationToken cancel) override;
    bool ShouldUse() override;
    static AdList CreateAds(const Config::SaAdsConfig& config);
    // The network's placements are 32-bit: a key keeps its low 32 bits.
    static std::int32_t PlacementOf(std::int64_t key) { return static_cast<std::int32_t>(key); }
};

} // namespace Mirrowen::Ads::Core
