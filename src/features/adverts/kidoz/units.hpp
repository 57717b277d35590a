// The children's advertising network's three units. They hold no SDK object: each calls the SDK's static operations
// and hears its static notifications of its kind, on the main thread and in the order the SDK raised them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "features/adverts/network_unit.hpp"

namespace Mirrowen::Ads::Core {

class KidozBannerAd final : public NetworkUnit<IBannerAd> {
public:
    static constexpr std::string_view Name = "Ads.Core.KidozBannerAd";
    std::string_view TypeName() const override { return Name; }

    static std::shared_ptr<KidozBannerAd> Create(int bannerPosition);
    explicit KidozBannerAd(int bannerPosition) : bannerPosition_(bannerPosition) {}

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    bool Show() override;
    void Hide() override;
    bool IsVisible() const override { return visible_; }
    std::int32_t SizeInPixels() const override { return 0; }

    Engine::Event<> AdOpened;
    Engine::Event<> AdClosed;

private:
    void AfterEnabledChanged(bool enabled) override;
    void OnKidozBannerLoaded(const std::string& text);
    void OnKidozBannerShown(const std::string& text);
    void OnKidozBannerClosed(const std::string& text);
    void OnKidozBannerFailedToLoad(const std::string& text);
    void OnKidozBannerFailedToShow(const std::string& text);
    static Engine::Task<AdLoadState> Load(std::shared_ptr<KidozBannerAd> self, Engine::CancellationToken cancel);

    int bannerPosition_;
    bool visible_ = false;
};

class KidozInterstitialAd final : public NetworkUnit<IInterstitialAd> {
public:
    static constexpr std::string_view Name = "Ads.Core.KidozInterstitialAd";
    std::string_view TypeName() const override { return Name; }

    static std::shared_ptr<KidozInterstitialAd> Create();

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    Engine::Task<bool> ShowAsync() override;

    Engine::Event<> AdOpened;
    Engine::Event<> AdClosed;

private:
    void HandleAdReady(const std::string& text);
    void HandleAdOpen(const std::string& text);
    void HandleAdClose(const std::string& text);
    void HandleAdLoadFail(const std::string& text);
    void HandleNoOffer(const std::string& text);
    static Engine::Task<AdLoadState> Load(std::shared_ptr<KidozInterstitialAd> self, Engine::CancellationToken cancel);
    static Engine::Task<bool> Play(std::shared_ptr<KidozInterstitialAd> self);

    bool closed_ = false;  // the running show ended with the advert's close
    bool showing_ = false; // from the show until its close, its failure or a failed load
};

class KidozRewardedAd final : public NetworkUnit<IRewardedAd> {
public:
    static constexpr std::string_view Name = "Ads.Core.KidozRewardedAd";
    std::string_view TypeName() const override { return Name; }

    static std::shared_ptr<KidozRewardedAd> Create();

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    Engine::Task<bool> ShowAsync() override;

    Engine::Event<> AdOpened;
    Engine::Event<> AdClosed;
    Engine::Event<> FailedToShow;
    Engine::Event<> Rewarded;

private:
    void HandleAdReady(const std::string& text);
    void HandleAdOpen(const std::string& text);
    void HandleAdClose(const std::string& text);
    void HandleAdLoadFail(const std::string& text);
    void HandleNoOffer(const std::string& text);
    void HandleAdDone(const std::string& text);
    static Engine::Task<AdLoadState> Load(std::shared_ptr<KidozRewardedAd> self, Engine::CancellationToken cancel);
    static Engine::Task<bool> Play(std::shared_ptr<KidozRewardedAd> self);

    bool reward_ = false;
    bool showing_ = false; // from the show until its close or failure: only a reward in between counts
};

} // namespace Mirrowen::Ads::Core
