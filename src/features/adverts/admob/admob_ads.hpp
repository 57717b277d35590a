// The first network's units over its SDK (admob_sdk.hpp): a banner, an interstitial, a rewarded advert and a
// rewarded interstitial. Everything here runs on the main thread: the installer has the SDK raise its notifications
// there, and the interstitial hands its load states on through the dispatcher.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "features/adverts/admob/admob_sdk.hpp"
#include "features/adverts/basic_ad.hpp"

namespace Mirrowen::Ads::Core {

// What the banner unit builds its view from, again at each request.
struct BannerAdConfig {
    std::string AdUnit;
    AdMobSdk::AdSize AdSize;
    // 0 to 6 choose an anchor; BannerView turns other values into 1.
    int AdPosition = 1;
};

// Must be owned by a shared_ptr, as RequestAsync calls shared_from_this. A load leaves the banner
// hidden, and Show and Hide then work on the same view until the next request replaces it.
class AdMobBannerAd : public BasicAd<IBannerAd>, public std::enable_shared_from_this<AdMobBannerAd> {
public:
    AdMobBannerAd(BannerAdConfig config, AdMobSdk::AdRequest request);
    Engine::Event<> AdOpened, AdClosed;

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    bool Show() override;
    void Hide() override;
    bool IsVisible() const override { return visible_; }
    // Carries no measured size; GetSizeInPixels asks the view.
    std::int32_t SizeInPixels() const override { return 0; }
    // The view's height and width in pixels; false and zeros without a view.
    bool GetSizeInPixels(std::pair<float, float>& size) const;
    std::string_view TypeName() const override { return "Ads.Core.AdMobBannerAd"; }
    const AdMobSdk::BannerView* View() const { return view_.get(); }

private:
    void WhenEnabledChanged(bool enabled) override;
    BannerAdConfig config_;
    AdMobSdk::AdRequest request_;
    // Null before the first request and after a cancelled one.
    std::unique_ptr<AdMobSdk::BannerView> view_;
    // Follows Show and Hide rather than the view, so it can be true while view_ is null.
    bool visible_ = false;
};

// One load gives one show: after a close or a failed show the unit is back at None and needs a new
// request.
class AdMobInterstitialAd : public BasicAd<IInterstitialAd>, public std::enable_shared_from_this<AdMobInterstitialAd> {
public:
    AdMobInterstitialAd(std::string adUnit, AdMobSdk::AdRequest request);
    Engine::Event<> AdOpened, AdClosed;

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    Engine::Task<bool> ShowAsync() override;
    std::string_view TypeName() const override { return "Ads.Core.AdMobInterstitialAd"; }
    bool HasAdvert() const { return advert_ != nullptr; }

private:
    // Unlike SetLoadStateNow in the other units, this hands the event to the dispatcher.
    void SetLoadState(AdLoadState state);
    void HandleAdClosed();
    void HandleFailedToShow(const AdMobSdk::AdError& error);
    std::string adUnit_;
    AdMobSdk::AdRequest request_;
    std::shared_ptr<AdMobSdk::FullScreenAd> advert_;
    // Tells ShowAsync, once the state has left Loaded, whether the show failed or was closed.
    bool showFailed_ = false;
};

// Keeps the show state apart from the load state, so the next advert can load while the current
// one is on screen.
class AdMobRewardedAd : public BasicAd<IRewardedAd>, public std::enable_shared_from_this<AdMobRewardedAd> {
public:
    AdMobRewardedAd(std::string adUnit, AdMobSdk::AdRequest request);

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    Engine::Task<bool> ShowAsync() override;
    std::string_view TypeName() const override { return "Ads.Core.AdMobRewardedAd"; }
    // Closed or FailedToShow stays until the next ShowAsync.
    AdShowState ShowState() const { return showState_; }
    // Looks at advert_ only, not at an advert moved to onScreen_.
    bool HasAdvert() const { return advert_ != nullptr; }

private:
    void HandleFailedToShow(const AdMobSdk::FullScreenAd* from, const AdMobSdk::AdError& error);
    void HandleUserEarnedReward(const AdMobSdk::FullScreenAd* from);
    void HandleAdClosed(const AdMobSdk::FullScreenAd* from);
    std::string adUnit_;
    AdMobSdk::AdRequest request_;
    // The advert to show next, or the one being shown if no newer load has begun.
    std::shared_ptr<AdMobSdk::FullScreenAd> advert_;
    // The advert on screen once a new load has started: it stays until its show has ended.
    std::shared_ptr<AdMobSdk::FullScreenAd> onScreen_;
    AdShowState showState_ = AdShowState::Waiting;
    // Set by the reward callback and cleared when the next ShowAsync starts.
    bool getReward_ = false;
};

// Loads the same Rewarded kind as AdMobRewardedAd, but reloads by itself after a show and gives a
// late reward some time to arrive.
class AdMobRewardedInterstitialAd : public BasicAd<IRewardedAd>,
                                    public std::enable_shared_from_this<AdMobRewardedInterstitialAd> {
public:
    AdMobRewardedInterstitialAd(std::string adUnit, AdMobSdk::AdRequest request);

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    Engine::Task<bool> ShowAsync() override;
    std::string_view TypeName() const override { return "Ads.Core.AdMobRewardedInterstitialAd"; }
    const AdMobSdk::AdRequest& Request() const { return request_; }

private:
    void LoadRewardedInterstitial();
    void SetupEvents();
    void CleanupEvents();
    void Dismiss();
    void FailedPresent(const AdMobSdk::AdError& error);
    std::string adUnit_;
    AdMobSdk::AdRequest request_;
    std::shared_ptr<AdMobSdk::FullScreenAd> advert_;
    // Empty until the reward of the current show comes; ShowAsync clears it before and after use.
    std::optional<AdMobSdk::Reward> reward_;
    // Number of the latest load, raised by each load and by a cancel. An answer with another
    // number is ignored.
    std::uint64_t loads_ = 0;
};

} // namespace Mirrowen::Ads::Core
