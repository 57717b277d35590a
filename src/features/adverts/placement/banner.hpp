// The banner: one banner advert kept on screen whenever nothing asks for it to be hidden. Whatever must not be
// covered (a full-screen advert, a pop-up, a room without banners) takes a handle on the shared banner-hide counter,
// and the banner shows only while that counter is at 0. It takes a strip of an eighth of the screen's height at the
// top, which the layout keeps clear.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/handles/ref_counter.hpp"
#include "engine/time/task.hpp"
#include "features/adverts/ad_config.hpp"
#include "features/adverts/ad_units.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class FeatureDataProvider;

class BannerDisplay : public MWBehaviour {
public:
    static constexpr float HeightFactor = 0.125f;

    Ref<Core::ScriptableHandle> _hideCounterBanner;

    // The strip the banner takes at the top of the screen, in pixels.
    static int HeightInPixels();
    void ChangeBannerState();
    const std::shared_ptr<Ads::Core::IBannerAd>& Banner() const { return _bannerAd; }
    // Whether a banner stands on the screen now; raised whenever that changes.
    bool Showing() const { return _bannerAd && _bannerAd->IsVisible(); }
    Engine::Event<> ShowingChanged;

protected:
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(BannerDisplay);
    void HideHeld();
    void TellIfChanged();

    std::shared_ptr<Ads::Core::IBannerAd> _bannerAd;
    bool _told = false;
};

// Reads whether the networks show banners, and how large, from the feature data at start-up.
class BannerServerHandler : public MWBehaviour {
public:
    struct BannerState {
        std::string network;
        bool bannerEnabled = false;
        bool adMob_AdaptiveBanners = false;
        bool ironsource_LargeBanners = false;
        bool ironsource_SmartBanners = false;
    };
    static constexpr const char* IronSourceResourcesConfigName = "IronSourceAdsConfiguration";
    static constexpr const char* KidozResourcesConfigName = "KidozAdsConfiguration";

    Ref<FeatureDataProvider> _dataProvider;
    std::string projectName;

    bool IsReady() const { return _setupTask.IsDone(); }
    // The mediation network's banner size for a state: adaptive over large over the plain banner.
    static int IronSourceSizeFor(const BannerState& state);
    Engine::Task<void> SetupBannersAsync();
    Engine::Task<std::optional<BannerState>> GetBannerStateFromServer(std::string featureName);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(BannerServerHandler);
    std::optional<Engine::CancellationSource> getDataTokenSource;
    Engine::Task<void> _setupTask;
};

// Marks a scene that shows banners; no behaviour of its own.
class EnableBannerBehaviour : public MWBehaviour {};

} // namespace Mirrowen::Features
