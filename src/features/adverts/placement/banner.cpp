/*
 * Keeps a banner advert on screen and, separately, applies the server's banner settings to the
 * network configs. BannerDisplay listens to three events that all lead to ChangeBannerState, which
 * takes a loaded unit and shows it, or hides and drops it; TellIfChanged then reports a real
 * change once. BannerServerHandler fetches one state per network in turn and writes it into that
 * network's config.
 */
#include "features/adverts/placement/banner.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/render/screen.hpp"
#include "features/adverts/ad_config.hpp"
#include "features/adverts/placement/advert_watch.hpp"
#include "features/downloads/feature_data.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(BannerDisplay, MWBehaviour, _hideCounterBanner);
MW_STRUCT(BannerServerHandler::BannerState, network, bannerEnabled, adMob_AdaptiveBanners, ironsource_LargeBanners,
          ironsource_SmartBanners);
MW_COMPONENT(BannerServerHandler, MWBehaviour, _dataProvider, projectName);
MW_COMPONENT(EnableBannerBehaviour, MWBehaviour);

// --- Display.

int BannerDisplay::HeightInPixels() {
    // The fraction is cut off: a height of 1334 gives 166.75 and so 166 pixels.
    return static_cast<int>(static_cast<float>(Engine::Screen::Height()) * HeightFactor);
}

void BannerDisplay::WhenStarted() {
    if (_hideCounterBanner)
        _hideCounterBanner->Counter().CountChanged.Add<&BannerDisplay::ChangeBannerState>(this);
    if (auto& camera = Core::MWCameraManager::Instance)
        camera->onRoomChanged.Add<&BannerDisplay::ChangeBannerState>(this);
    AdSystem::Instance().RefreshState.Add<&BannerDisplay::ChangeBannerState>(this);
}

void BannerDisplay::ChangeBannerState() {
    const std::uint32_t hidden = _hideCounterBanner ? _hideCounterBanner->Counter().RefCount() : 0;
    if (hidden == 0) {
        // A held unit is kept until it is hidden. The early return needs no TellIfChanged, since
        // with no unit held _told is already false.
        if (!_bannerAd && !AdSystem::Instance().TryGetLoaded(_bannerAd))
            return;
        if (!_bannerAd->IsVisible())
            _bannerAd->Show();
    } else if (_bannerAd) {
        HideHeld();
    }
    TellIfChanged();
}

void BannerDisplay::HideHeld() {
    if (_bannerAd)
        _bannerAd->Hide();
    // Dropping the unit makes the next show look for a loaded one afresh, and makes Showing()
    // false whatever the unit reports. A second call, as from WhenDestroyed after WhenDisabled,
    // raises nothing.
    _bannerAd = nullptr;
    TellIfChanged();
}

void BannerDisplay::TellIfChanged() {
    if (Showing() == _told)
        return;
    // Set before raising, so a handler that leads back here finds no change and does not raise
    // again.
    _told = Showing();
    ShowingChanged.Raise();
}

void BannerDisplay::WhenDisabled() {
    HideHeld();
}
void BannerDisplay::WhenDestroyed() {
    HideHeld();
}

// --- Settings from the feature data.

void BannerServerHandler::WhenStarted() {
    // In the editor _setupTask stays empty, which counts as done, so IsReady() is true without any
    // request.
    if (!Engine::App::IsEditor())
        _setupTask = SetupBannersAsync();
}

Engine::Task<std::optional<BannerServerHandler::BannerState>>
BannerServerHandler::GetBannerStateFromServer(std::string featureName) {
    // One source serves all requests, so a new request cancels the one before it; callers must
    // await them in turn, as SetupBannersAsync does.
    if (getDataTokenSource)
        getDataTokenSource->Cancel();
    getDataTokenSource.emplace();
    Ref<FeatureDataProvider> provider = _dataProvider ? _dataProvider : FeatureDataProvider::Instance();
    std::optional<BannerState> state;
    if (provider)
        state = co_await provider->GetFeatureDataIndividual<BannerState>("FeatureManager", projectName, featureName,
                                                                         getDataTokenSource->Token());
    if (state)
        Engine::LogInfo("{} found on the server, everything will be set!", featureName);
    else
        Engine::LogInfo("{} does not exist on the server, the config remains as default!", featureName);
    co_return state;
}

int BannerServerHandler::IronSourceSizeFor(const BannerState& state) {
    using Sizes = Ads::Config::IronSourceAdsConfig::BannerSizes;
    return static_cast<int>(state.ironsource_SmartBanners   ? Sizes::ADAPTIVE
                            : state.ironsource_LargeBanners ? Sizes::LARGE
                                                            : Sizes::BANNER);
}

Engine::Task<void> BannerServerHandler::SetupBannersAsync() {
    using Sizes = Ads::Config::IronSourceAdsConfig::BannerSizes;
    try {
        // With no state from the server the config is not even loaded here and keeps its values. A
        // throw in this part also skips the second network's.
        if (std::optional<BannerState> s = co_await GetBannerStateFromServer("IronSourceBannerState_Version2")) {
            Ads::Config::IronSourceAdsConfig* config = co_await Ads::Config::IronSourceAdsConfig::LoadAsync();
            if (!config)
                throw std::runtime_error(std::string("Failed to load T make sure its in resources with name ") +
                                         IronSourceResourcesConfigName + " !");
            config->SetEnableBanner(s->bannerEnabled);
            config->SetBannerSize(static_cast<Sizes>(IronSourceSizeFor(*s)));
            Engine::LogInfo("IronSource Banner State {}", s->bannerEnabled);
            Engine::LogInfo("IronSource Banner Size {}", static_cast<int>(config->BannerSize()));
        }
        if (std::optional<BannerState> s = co_await GetBannerStateFromServer("KidozBannerState")) {
            Ads::Config::KidozAdsConfig* config = co_await Ads::Config::KidozAdsConfig::LoadAsync();
            if (!config)
                throw std::runtime_error(std::string("Failed to load T make sure its in resources with name ") +
                                         KidozResourcesConfigName + " !");
            config->SetEnableBanner(s->bannerEnabled);
            Engine::LogInfo("Kidoz Banner State {}", s->bannerEnabled);
        }
    } catch (const Engine::TaskCancelled&) {
        // Caught ahead of the general handler, so a cancel is passed on without an error in the
        // log.
        throw;
    } catch (const std::exception& e) {
        Engine::LogError("{}", e.what());
        throw;
    }
}

} // namespace Mirrowen::Features
