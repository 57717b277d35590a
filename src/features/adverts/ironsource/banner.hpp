// The mediation network's banner: loaded hidden, shown and hidden on the game's word.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/adverts/ad_config.hpp"
#include "features/adverts/ironsource/sdk.hpp"
#include "features/adverts/network_unit.hpp"

namespace Mirrowen::Ads::Core {

using BannerSizes = Config::IronSourceAdsConfig::BannerSizes;
using BannerPositions = Config::IronSourceAdsConfig::BannerPositions;
using CustomBannerSize = Config::IronSourceCustomBannerSize;

// Units are to be made through Create: the constructor only makes the SDK object and attaches no
// handlers, so a unit built directly would not hear how its load ended.
class IronSourceBannerAd final : public NetworkUnit<IBannerAd> {
public:
    static constexpr std::string_view Name = "Ads.Core.IronSourceBannerAd";
    std::string_view TypeName() const override { return Name; }

    static std::shared_ptr<IronSourceBannerAd> Create(BannerSizes size, BannerPositions position,
                                                      CustomBannerSize customSize, std::string adUnitId);

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    // False when the unit is not loaded or is switched off; the SDK is then not called and no
    // event is raised.
    bool Show() override;
    // Does nothing on a banner that is not visible, so repeated calls raise one event at most.
    void Hide() override;
    bool IsVisible() const override { return visible_; }
    std::int32_t SizeInPixels() const override { return sizeInPixels_; }

    const IronSourceSdk::BannerAd& Sdk() const { return *banner_; }

    static IronSourceSdk::BannerConfig CreateConfig(BannerSizes size, BannerPositions position,
                                                    CustomBannerSize customSize);
    static IronSourceSdk::BannerSize CreateBannerSize(BannerSizes size, CustomBannerSize customSize);
    static IronSourceSdk::BannerPosition CreateBannerPosition(BannerPositions position);

    // Public because std::make_shared in Create has to reach it.
    IronSourceBannerAd(IronSourceSdk::BannerConfig config, std::string adUnitId);

private:
    void AfterEnabledChanged(bool enabled) override;
    void HandleLoaded(const IronSourceSdk::AdInfo& info);
    void HandleLoadFailed(const IronSourceSdk::Error& error);
    static Engine::Task<void> DelayHideBanner(std::shared_ptr<IronSourceBannerAd> self);
    static Engine::Task<AdLoadState> Load(std::shared_ptr<IronSourceBannerAd> self, Engine::CancellationToken cancel);

    std::unique_ptr<IronSourceSdk::BannerAd> banner_;
    // Follows Show and Hide on this unit, not the SDK's own state.
    bool visible_ = false;
    // True until the first successful load; a failed load leaves it true.
    bool firstEntry_ = true;
    std::int32_t sizeInPixels_ = 0;
};

} // namespace Mirrowen::Ads::Core
