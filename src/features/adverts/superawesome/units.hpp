// The kid-safe advertising network's three units, each bound to one numeric placement. The SDK tells everything
// through callbacks of a placement and an event value; the units hear them on the main thread, in the order raised.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/adverts/ad_config.hpp"
#include "features/adverts/network_unit.hpp"
#include "features/adverts/superawesome/sdk.hpp"

namespace Mirrowen::Ads::Core {

// What the three units share: the placement and the callback's sorting by event.
template <class Interface>
class SaUnit : public NetworkUnit<Interface>, public IPlacementId {
public:
    std::int32_t PlacementId() const override { return placementId_; }

protected:
    explicit SaUnit(std::int32_t placementId) : placementId_(placementId) {}
    // The first look at an SDK callback: one for another placement is left, an event value the network does not
    // have is logged as an error and left, and the load's events, the same for every unit, set the load state.
    // True when the callback is the unit's own and it goes on with the event.
    bool Hear(std::int32_t placementId, SuperAwesomeSdk::SAEvent event);
    // The set-up of a full-screen kind's static SDK: the production configuration, the parental gate when the
    // configuration asks for it, and the callback brought to the unit on the main thread.
    template <class Sdk, class Unit>
    static void SetUpFullScreen(Unit& ad, bool parentalGate) {
        Sdk::SetConfigurationProduction();
        if (parentalGate)
            Sdk::EnableParentalGate();
        Sdk::SetCallback(ad.template OnMainThread<&Unit::AdCallbacks, Unit, std::int32_t, SuperAwesomeSdk::SAEvent>());
    }

    std::int32_t placementId_;
};

class SaBannerAd final : public SaUnit<IBannerAd> {
public:
    static constexpr std::string_view Name = "Ads.Core.SaBannerAd";
    std::string_view TypeName() const override { return Name; }

    static std::shared_ptr<SaBannerAd> Create(std::int32_t placementId, const Config::SaBannerAdsConfig& config);
    explicit SaBannerAd(std::int32_t placementId) : SaUnit(placementId) {}

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    bool Show() override;
    void Hide() override;
    bool IsVisible() const override { return visible_; }
    std::int32_t SizeInPixels() const override { return 0; }
    void AdCallbacks(std::int32_t placementId, SuperAwesomeSdk::SAEvent event);

    const SuperAwesomeSdk::BannerAd& Sdk() const { return bannerAd_; }

    Engine::Event<> AdOpened;
    Engine::Event<> AdClosed;

private:
    void AfterEnabledChanged(bool enabled) override;
    static Engine::Task<AdLoadState> Load(std::shared_ptr<SaBannerAd> self, Engine::CancellationToken cancel);

    SuperAwesomeSdk::BannerAd bannerAd_;
    bool visible_ = false;
};

class SaInterstitialAd final : public SaUnit<IInterstitialAd> {
public:
    static constexpr std::string_view Name = "Ads.Core.SaInterstitialAd";
    std::string_view TypeName() const override { return Name; }

    static std::shared_ptr<SaInterstitialAd> Create(std::int32_t placementId,
                                                    const Config::SaInterstitialAdsConfig& config);
    explicit SaInterstitialAd(std::int32_t placementId) : SaUnit(placementId) {}

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    Engine::Task<bool> ShowAsync() override;
    void AdCallbacks(std::int32_t placementId, SuperAwesomeSdk::SAEvent event);

private:
    static Engine::Task<AdLoadState> Load(std::shared_ptr<SaInterstitialAd> self, Engine::CancellationToken cancel);
    static Engine::Task<bool> Play(std::shared_ptr<SaInterstitialAd> self);

    bool seen_ = false;    // the running show ended with the advert's end or close
    bool showing_ = false; // a show runs: its end, close or failure is for it, not for a load that came after
};

class SaRewardedAd final : public SaUnit<IRewardedAd> {
public:
    static constexpr std::string_view Name = "Ads.Core.SaRewardedAd";
    std::string_view TypeName() const override { return Name; }

    static std::shared_ptr<SaRewardedAd> Create(std::int32_t placementId, const Config::SaRewardedAdsConfig& config);
    explicit SaRewardedAd(std::int32_t placementId) : SaUnit(placementId) {}

    Engine::Task<AdLoadState> RequestAsync(Engine::CancellationToken cancel) override;
    bool CanBeDisplayed() const override;
    Engine::Task<bool> ShowAsync() override;
    void AdCallbacks(std::int32_t placementId, SuperAwesomeSdk::SAEvent event);
    AdShowState ShowState() const { return showState_; }

private:
    static Engine::Task<AdLoadState> Load(std::shared_ptr<SaRewardedAd> self, Engine::CancellationToken cancel);
    static Engine::Task<bool> Play(std::shared_ptr<SaRewardedAd> self);

    AdShowState showState_ = AdShowState::Waiting;
};

} // namespace Mirrowen::Ads::Core
