// The mediation network's rewarded advert: watched to its end it pays. Its load is not awaited: the SDK tells when
// one is there.
#pragma once

#include <memory>
#include <string>

#include "features/adverts/ironsource/sdk.hpp"
#include "features/adverts/network_unit.hpp"

namespace Mirrowen::Ads::Core {

class IronSourceRewardedAd final : public NetworkUnit<IRewardedAd> {
public:
    static constexpr std::string_view Name = "Ads.Core.IronSourceRewardedAd";
    std::string_view TypeName() const override { return Name; }

    static std::shared_ptr<IronSourceRewardedAd> Create(std::string adUnitId);
    explicit IronSourceRewardedAd(std::string adUnitId);

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    bool CanBeDisplayed() const override;
    Engine::Task<bool> ShowAsync() override;
    AdShowState ShowState() const { return showState_; }

    const IronSourceSdk::RewardedAd& Sdk() const { return *rewarded_; }

private:
    void HandleLoaded(const IronSourceSdk::AdInfo& info);
    void HandleLoadFailed(const IronSourceSdk::Error& error);
    void HandleDisplayed(const IronSourceSdk::AdInfo& info);
    void HandleDisplayFailed(const IronSourceSdk::Error& error, const IronSourceSdk::AdInfo& info);
    void HandleRewarded(const IronSourceSdk::Reward& reward, const IronSourceSdk::AdInfo& info);
    void HandleClosed(const IronSourceSdk::AdInfo& info);
    static Engine::Task<bool> Play(std::shared_ptr<IronSourceRewardedAd> self);

    std::unique_ptr<IronSourceSdk::RewardedAd> rewarded_;
    AdShowState showState_ = AdShowState::Waiting;
    bool success_ = false;
    bool playing_ = false; // a show runs: from the SDK's show call to the end of the reward grace
};

} // namespace Mirrowen::Ads::Core
