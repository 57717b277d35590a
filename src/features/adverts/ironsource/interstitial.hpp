// The mediation network's full-screen advert between two plays. It stays loaded across shows: the SDK loads the
// next one as soon as one closes.
#pragma once

#include <memory>
#include <string>

#include "features/adverts/ironsource/sdk.hpp"
#include "features/adverts/network_unit.hpp"

namespace Mirrowen::Ads::Core {

// Create attaches the SDK handlers that both waits depend on; a unit made by the constructor alone
// would not learn of a load or a close.
class IronSourceInterstitialAd final : public NetworkUnit<IInterstitialAd> {
public:
    static constexpr std::string_view Name = "Ads.Core.IronSourceInterstitialAd";
    std::string_view TypeName() const override { return Name; }

    static std::shared_ptr<IronSourceInterstitialAd> Create(std::string adUnitId);
    explicit IronSourceInterstitialAd(std::string adUnitId);

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    // True once the advert was closed, false if it could not be shown or the unit was not ready.
    // Throws while another show runs.
    Engine::Task<bool> ShowAsync() override;
    // Waiting means that no show runs, which is the only state a new one may start from.
    AdShowState ShowState() const { return showState_; }

    const IronSourceSdk::InterstitialAd& Sdk() const { return *interstitial_; }

private:
    void HandleLoaded(const IronSourceSdk::AdInfo& info);
    void HandleLoadFailed(const IronSourceSdk::Error& error);
    void HandleDisplayed(const IronSourceSdk::AdInfo& info);
    void HandleDisplayFailed(const IronSourceSdk::Error& error, const IronSourceSdk::AdInfo& info);
    void HandleClosed(const IronSourceSdk::AdInfo& info);
    // This and Play take the unit as a shared pointer, so it outlives a wait even if its other
    // owners let go.
    static Engine::Task<AdLoadState> Load(std::shared_ptr<IronSourceInterstitialAd> self,
                                          Engine::CancellationToken cancel);
    static Engine::Task<bool> Play(std::shared_ptr<IronSourceInterstitialAd> self);

    // Owned by the unit alone and made in the constructor; Sdk lends it out for reading only.
    std::unique_ptr<IronSourceSdk::InterstitialAd> interstitial_;
    AdShowState showState_ = AdShowState::Waiting;
};

} // namespace Mirrowen::Ads::Core
