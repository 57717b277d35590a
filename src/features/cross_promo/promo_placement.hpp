// The game's side of the promotion: which views show in which rooms, hiding them while the game is in the
// background, the back key on the gate and the screens, and the analytics of what was shown, tapped and installed.
//
// Each view shows exactly while its show counter is above 0 and its hide counter is 0; anything in the game may take
// a handle on either. The enabler takes the show handles: the corner banner in the main-menu room, the carousel in
// every other room, nothing in a room it is told to leave alone or in an ignored scene.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/handles/ref_counter.hpp"
#include "features/behaviour.hpp"
#include "features/cross_promo/carousel_screen.hpp"
#include "features/cross_promo/promo_events.hpp"
#include "features/cross_promo/promotion_screen.hpp"
#include "menus/back/back_button_handler.hpp"

namespace Mirrowen::Engine {
class RectTransform;
}

namespace Mirrowen::Features {

// The events of the promotion as analytics hears them: "click", "impression" and "install".
class CrossPromoEventsHandler : public ScriptableCrossPromoEvents {
public:
    // False at once when analytics is switched off here or its starter is gone; else once it has started.
    Engine::Task<bool> WaitAnalyticsReady() override;
    void SendClickEvent(const GameInfo& game, const std::string& sender, const Customizer& customizer) override;
    void SendImpression(const BundledImpressionData& bundle) override;
    void SendInstallEvent(const InstallTrackEntry& entry) override;

private:
    MW_REFLECTED(CrossPromoEventsHandler);
};

// Named looks of one view, of which the configuration picks one by name.
class PrefabVariantsScriptable : public Engine::DataAsset {
public:
    struct ProviderVariant {
        std::string Variant;
        Ref<PrefabProvider> Provider;
    };
    std::vector<ProviderVariant> _items;
    Ref<PrefabProvider> TryGetVariant(std::string_view variant) const;

private:
    MW_REFLECTED(PrefabVariantsScriptable);
};

// The back key closes the object it sits on, before the handlers of a lower priority.
class PromoCloseOnBack : public Menus::BackButtonHandlerBase {
public:
    int Priority = 100;
    bool HandlesBack() const override { return true; }
    void HandleBackButton() override { Engine::Destroy(Owner()); }

protected:
    int BackOrder() const override { return Priority; }

private:
    MW_REFLECTED(PromoCloseOnBack);
};

// The services every view handler hands to its systems.
class PromoViewHandler : public Core::MWBehaviour {
public:
    Ref<Features::FileClientCore> _fileClientCore;
    Ref<CrossPromoCoreBehaviour> _crossPromoCoreBehaviour;
    Ref<ScriptableCrossPromoEvents> _crossPromoEvents;
    Ref<ParentalViewLoader> _parentalViewLoader;
    Ref<Core::ScriptableHandle> _hideHandle, _showHandle;

protected:
    bool Ready() const;
    void ListenToCounters();
    bool Wanted() const;
    void CountChanged();
    virtual void Apply(bool show) = 0;
};

class CrossPromoCornerBannerHandlerBehaviour : public PromoViewHandler {
public:
    Ref<PrefabVariantsScriptable> _prefabVariants;
    std::string _cornerVariantPropertyKey = "corner_variant";
    BannerSystem<CornerBanner>* System() const { return _cornerBannerSystem.get(); }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void Apply(bool show) override;

private:
    MW_REFLECTED(CrossPromoCornerBannerHandlerBehaviour);
    void ConfigurationLoaded(ConfigurationPtr configuration);
    std::unique_ptr<BannerSystem<CornerBanner>> _cornerBannerSystem;
};

class CrossPromoCarouselHandlerBehaviour : public PromoViewHandler {
public:
    Ref<Engine::RectTransform> _bannerParent;
    Ref<PrefabProvider> _screenProvider, _bannerProvider;
    std::vector<Ref<Core::ScriptableHandle>> _screenHandlesToAdd; // held while the screen is open
    CarouselBannerSystem* System() const { return _carouselBannerSystem.get(); }
    CarouselScreenSystem* Screens() const { return _carouselScreen.get(); }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Apply(bool show) override;

private:
    MW_REFLECTED(CrossPromoCarouselHandlerBehaviour);
    void BannerLoaded(Ref<CarouselBanner> banner);
    void ScreenLoaded(Ref<CarouselScreen> screen);
    void BannerClicked(GroupPtr group, ResolvedGameInfo game);
    std::unique_ptr<CarouselScreenSystem> _carouselScreen;
    std::unique_ptr<CarouselBannerSystem> _carouselBannerSystem;
};

class CrossPromoVerticalBannerHandlerBehaviour : public PromoViewHandler {
public:
    Ref<PrefabProvider> _promotionScreenPrefabProvider, _bannerPrefabProvider;
    std::vector<Ref<Core::ScriptableHandle>> _screenHandlesToAdd; // held while the screen is open
    BannerSystem<VerticalBanner>* System() const { return _verticalBannerSystem.get(); }
    PromotionScreenSystem<PromotionScreen>* Screens() const { return _promotionScreen.get(); }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void Apply(bool show) override;

private:
    MW_REFLECTED(CrossPromoVerticalBannerHandlerBehaviour);
    void BannerLoaded(Ref<VerticalBanner> banner);
    void ScreenLoaded(Ref<PromotionScreen> screen);
    void ClickedOnView();
    std::unique_ptr<PromotionScreenSystem<PromotionScreen>> _promotionScreen;
    std::unique_ptr<BannerSystem<VerticalBanner>> _verticalBannerSystem;
};

class CrossPromoEnabler : public Core::MWBehaviour {
public:
    std::vector<std::string> ignoredScenes;
    std::vector<std::string> hiddenInRooms{"Aquarium"};
    Ref<Core::ScriptableHandle> showCarouselHandle, showCornerBannerHandle, showVerticalBannerHandle;

    void HandleRoomChange();
    bool ShouldBeIgnored(std::string_view scene) const;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(CrossPromoEnabler);
    Routine Start();
    void RoomChanged() { HandleRoomChange(); }
    void DisableCrossPromo();
    void EnableCrossPromoWrapper();
    static void ToggleState(const Ref<Core::ScriptableHandle>& counter, bool on, Core::RefCounter::Handle& held);
    Core::RefCounter::Handle _carouselShowHandle, _cornerBannerShowHandle, _verticalBannerShowHandle;
    bool paused_ = false;
    RoutineSlot start_;
};

// The state of the banners as analytics hears it on a tap of the play button: "crosspromo_state" with whether the
// corner and the vertical banner showed since the last report, and whether the device had a network.
class CrossPromoBannersAnalytics : public Core::MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> mainPipe;
    Ref<CrossPromoCornerBannerHandlerBehaviour> _cornerBannerScriptable;
    Ref<CrossPromoVerticalBannerHandlerBehaviour> _verticalBannerScriptable;
    std::string crossPromoCornerDisplayed = "error_not_shown";
    std::string crossPromoVerticalDisplayed = "error_not_shown";
    std::string internetState = "internet_is_working";

    void PlayButtonPressed();
    void CrossPromoCornerShown(bool shown) { crossPromoCornerDisplayed = shown ? "is_shown" : "hidden"; }
    void CrossPromoVerticalShown(bool shown) { crossPromoVerticalDisplayed = shown ? "is_shown" : "hidden"; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(CrossPromoBannersAnalytics);
    void CornerLoaded(Ref<CornerBanner> banner) {
        banner->Display.Add<&CrossPromoBannersAnalytics::CrossPromoCornerShown>(this);
    }
    void VerticalLoaded(Ref<VerticalBanner> banner) {
        banner->Display.Add<&CrossPromoBannersAnalytics::CrossPromoVerticalShown>(this);
    }
};

// A location that is not to show the vertical and the corner banner: from its first load on it holds their hide
// counters, and gives them back when it goes.
class CrossPromoHideHorizonalAndVerticalBanner : public Core::MWBehaviour {
public:
    Ref<Core::ScriptableHandle> verticalBannerHideBehaviour, cornerbannerHideBehaviour;

protected:
    void WhenLoaded() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(CrossPromoHideHorizonalAndVerticalBanner);
    Core::RefCounter::Handle _vertical, _corner;
};

// Marks the object that holds the promotion; it stays active.
class CrossPromoController : public Core::MWBehaviour {
public:
    Ref<Engine::SceneObject> crosspromoObject;

private:
    MW_REFLECTED(CrossPromoController);
};

// While a gate is on screen it holds a handle on a counter (the advert banner's hide counter, say).
class ParentalShownGetHandle : public Core::MWBehaviour {
public:
    Ref<ParentalViewLoader> _parentalViewLoader;
    Ref<Core::ScriptableHandle> _scriptableRefCounter;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(ParentalShownGetHandle);
    void Instantiated(Ref<Engine::SceneObject> gate);
};

// The back key closes an open gate, view and all, before the handlers of the default priority.
class ParentalViewDestroyOnBack : public Core::MWBehaviour {
public:
    Ref<ParentalViewLoader> parentalViewLoader;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(ParentalViewDestroyOnBack);
    void Instantiated(Ref<Engine::SceneObject> gate);
};

} // namespace Mirrowen::Features
