/*
 * Turns the player's place in the game into promotion views shown or hidden. Room and focus events
 * reach CrossPromoEnabler, which takes or drops handles on the show counters; a counter's change
 * then calls CountChanged in a view handler, which works out Wanted anew and passes it through
 * Apply to the system it owns. The carousel and vertical handlers hear from their systems when a
 * view has loaded, and then wire up its taps or its back key. The analytics classes sit beside
 * this path.
 */
#include "features/cross_promo/promo_placement.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/handles/hide_handles.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/object/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "features/services/analytics_service.hpp"
#include "features/services/analytics_startup.hpp"

namespace Mirrowen::Features {

// --- Analytics.

Engine::Task<bool> CrossPromoEventsHandler::WaitAnalyticsReady() {
    // Switched off (the starter then stays where it began for good) or gone: nothing will take the events.
    for (;;) {
        // The manager is fetched anew on each pass, since it may go away while this waits for a
        // frame. The break further down leaves only the switch, so the loop polls again.
        const Ref<FBManager> manager = FBManager::Instance();
        if (!manager || !FirebaseUtils::CheckIfFirebaseShouldWork())
            co_return false;
        switch (manager->firebaseLoadState()) {
        case FBManager::FirebaseLoadState::Initialized:
            co_return true;
        case FBManager::FirebaseLoadState::ErrorToInitialize:
            co_return false;
        case FBManager::FirebaseLoadState::Initializing:
            break;
        }
        co_await NextFrame();
    }
}

void CrossPromoEventsHandler::SendClickEvent(const GameInfo& game, const std::string& sender,
                                             const Customizer& customizer) {
    const AnalyticsService::Parameter parameters[] = {
        {"target_game", game.BundleIdentifier},
        {"placement", sender},
        {"ab", std::int64_t{CrossPromoUtils::GetABIndex(customizer.GetFullCustomizations(), sender)}}};
    AnalyticsService::Instance().LogEvent("click", parameters);
}

void CrossPromoEventsHandler::SendImpression(const BundledImpressionData& bundle) {
    const AnalyticsService::Parameter parameters[] = {{"game_list", bundle.GetTargetString()},
                                                      {"placement", bundle.Sender}};
    AnalyticsService::Instance().LogEvent("impression", parameters);
}

void CrossPromoEventsHandler::SendInstallEvent(const InstallTrackEntry& entry) {
    // The entry carries its own customizations, so "ab" comes from what was stored with it, where
    // a click asks the live customizer. The game named is the sender, not the target.
    const AnalyticsService::Parameter parameters[] = {
        {"sender_game", entry.SenderApplication},
        {"placement", entry.Sender},
        {"ab", std::int64_t{CrossPromoUtils::GetABIndex(entry.Customizations, entry.Sender)}}};
    AnalyticsService::Instance().LogEvent("install", parameters);
}

// The first entry with exactly this name wins, so a later duplicate is not reached. The result is
// empty when no name matches, and also when the matching entry has no provider.
Ref<PrefabProvider> PrefabVariantsScriptable::TryGetVariant(std::string_view variant) const {
    for (const ProviderVariant& item : _items)
        if (item.Variant == variant)
            return item.Provider;
    return {};
}

// --- The view handlers.

bool PromoViewHandler::Ready() const {
    // The view handlers ask this before they build their systems; when it is false the systems
    // stay null, and the guards in Apply turn later calls into nothing.
    if (_crossPromoCoreBehaviour && _crossPromoEvents && _fileClientCore && _parentalViewLoader)
        return true;
    Engine::LogError("CrossPromoCore: {} - CrossPromoEvents: {} - ParentalViewSystem: {}",
                     static_cast<bool>(_crossPromoCoreBehaviour), static_cast<bool>(_crossPromoEvents),
                     static_cast<bool>(_parentalViewLoader));
    return false;
}

// One handler serves both counters, because CountChanged reads the two itself and need not know
// which of them changed.
void PromoViewHandler::ListenToCounters() {
    for (const Ref<Core::ScriptableHandle>& handle : {_showHandle, _hideHandle})
        if (handle)
            handle->Counter().CountChanged.Add<&PromoViewHandler::CountChanged>(this);
}

// Without a show handle the view is never wanted, while a missing hide handle blocks nothing. Show
// 2 and hide 1 give false: one hide outweighs any number of shows.
bool PromoViewHandler::Wanted() const {
    return _showHandle && _showHandle->Counter().RefCount() > 0 &&
           (!_hideHandle || _hideHandle->Counter().RefCount() == 0);
}

void PromoViewHandler::CountChanged() {
    Apply(Wanted());
}

void CrossPromoCornerBannerHandlerBehaviour::WhenCreated() {
    if (!Ready())
        return;
    _cornerBannerSystem = std::make_unique<BannerSystem<CornerBanner>>(
        _crossPromoCoreBehaviour, _crossPromoEvents, _fileClientCore, _parentalViewLoader->System(), nullptr);
    // The look comes with the configuration, which names it.
    _crossPromoCoreBehaviour->ConfigurationChanged.Add<&CrossPromoCornerBannerHandlerBehaviour::ConfigurationLoaded>(
        this);
    // A configuration that came before the subscription raises no event for this handler, so it is
    // picked up here.
    if (_crossPromoCoreBehaviour->Configuration())
        ConfigurationLoaded(_crossPromoCoreBehaviour->Configuration());
    ListenToCounters();
}

void CrossPromoCornerBannerHandlerBehaviour::ConfigurationLoaded(ConfigurationPtr configuration) {
    if (!configuration || !_prefabVariants || !_cornerBannerSystem)
        return;
    // An absent property or an unknown variant name leaves the provider as it was: the null given
    // at creation, or the one an earlier configuration set.
    if (const auto* variant = TryGetProperty<StringDynamicProperty>(*configuration, _cornerVariantPropertyKey))
        if (Ref<PrefabProvider> provider = _prefabVariants->TryGetVariant(variant->Value))
            _cornerBannerSystem->SetProvider(provider);
}

// The views it owns go with it: a banner left on screen would outlive the services it stands on.
void CrossPromoCornerBannerHandlerBehaviour::WhenDestroyed() {
    _cornerBannerSystem.reset();
}

void CrossPromoCornerBannerHandlerBehaviour::Apply(bool show) {
    if (_cornerBannerSystem)
        _cornerBannerSystem->SetShow(show);
}

void CrossPromoCarouselHandlerBehaviour::WhenStarted() {
    if (!Ready())
        return;
    // The screen system comes first because the banner system takes a reference to it.
    _carouselScreen = std::make_unique<CarouselScreenSystem>(
        _crossPromoCoreBehaviour, _crossPromoEvents, _fileClientCore, _parentalViewLoader->System(), _screenProvider);
    _carouselBannerSystem =
        std::make_unique<CarouselBannerSystem>(_crossPromoCoreBehaviour, _crossPromoEvents, _fileClientCore,
                                               _parentalViewLoader->System(), *_carouselScreen, _bannerProvider);
    // The Loaded handlers must be in place before CountChanged, which may ask for the banner at
    // once when the show counter is already up.
    _carouselBannerSystem->Loaded.Add<&CrossPromoCarouselHandlerBehaviour::BannerLoaded>(this);
    _carouselScreen->Loaded.Add<&CrossPromoCarouselHandlerBehaviour::ScreenLoaded>(this);
    ListenToCounters();
    CountChanged();
}

void CrossPromoCarouselHandlerBehaviour::BannerLoaded(Ref<CarouselBanner> banner) {
    banner->ClickedGame.Add<&CrossPromoCarouselHandlerBehaviour::BannerClicked>(this);
    if (_bannerParent) {
        // The root is taken before the move; afterwards Root would lead to the top of the tree the
        // banner was put into. The whole view moves, not only the object with the banner
        // component, and its scale is set to 1 once it has the new parent.
        Engine::Transform& root = *banner->Owner().GetTransform().Root();
        root.SetParent(&_bannerParent->Owner().GetTransform(), false);
        root.SetLocalScale({1, 1, 1});
    }
}

void CrossPromoCarouselHandlerBehaviour::ScreenLoaded(Ref<CarouselScreen> screen) {
    Engine::SceneObject& root = screen->Owner().GetTransform().Root()->Owner();
    // The back handler destroys its owner, so it sits on the root: lower down, the rest of the
    // view would stay.
    root.Add<PromoCloseOnBack>();
    // Each handle gets a counter component of its own; as they live on the screen's root, they go
    // with it.
    for (const Ref<Core::ScriptableHandle>& handle : _screenHandlesToAdd)
        root.Add<Core::GameObjectEnableRefCounter>().SetRefCounter(handle);
}

void CrossPromoCarouselHandlerBehaviour::BannerClicked(GroupPtr group, ResolvedGameInfo game) {
    if (_carouselBannerSystem)
        _carouselBannerSystem->BannerClicked(std::move(group), game);
}

void CrossPromoCarouselHandlerBehaviour::WhenDestroyed() {
    // The banner system goes first: it was given a reference to the screen system and must not
    // outlive it.
    _carouselBannerSystem.reset();
    _carouselScreen.reset();
}

void CrossPromoCarouselHandlerBehaviour::Apply(bool show) {
    if (_carouselBannerSystem)
        _carouselBannerSystem->SetShow(show);
}

void CrossPromoVerticalBannerHandlerBehaviour::WhenCreated() {
    if (!Ready())
        return;
    _promotionScreen = std::make_unique<PromotionScreenSystem<PromotionScreen>>(
        _crossPromoCoreBehaviour, _crossPromoEvents, _fileClientCore, _parentalViewLoader->System(),
        _promotionScreenPrefabProvider);
    _verticalBannerSystem =
        std::make_unique<BannerSystem<VerticalBanner>>(_crossPromoCoreBehaviour, _crossPromoEvents, _fileClientCore,
                                                       _parentalViewLoader->System(), _bannerPrefabProvider);
    _verticalBannerSystem->Loaded.Add<&CrossPromoVerticalBannerHandlerBehaviour::BannerLoaded>(this);
    _promotionScreen->Loaded.Add<&CrossPromoVerticalBannerHandlerBehaviour::ScreenLoaded>(this);
    ListenToCounters();
    CountChanged();
}

void CrossPromoVerticalBannerHandlerBehaviour::BannerLoaded(Ref<VerticalBanner> banner) {
    banner->ClickedOnWebViewElement.Add<&CrossPromoVerticalBannerHandlerBehaviour::ClickedOnView>(this);
}

void CrossPromoVerticalBannerHandlerBehaviour::ClickedOnView() {
    // Keeps repeated taps from asking for a screen that is already open.
    if (_promotionScreen && !_promotionScreen->IsVisible())
        _promotionScreen->ShowAsync();
}

void CrossPromoVerticalBannerHandlerBehaviour::ScreenLoaded(Ref<PromotionScreen> screen) {
    Engine::SceneObject& root = screen->Owner().GetTransform().Root()->Owner();
    root.Add<PromoCloseOnBack>();
    for (const Ref<Core::ScriptableHandle>& handle : _screenHandlesToAdd)
        root.Add<Core::GameObjectEnableRefCounter>().SetRefCounter(handle);
}

void CrossPromoVerticalBannerHandlerBehaviour::WhenDestroyed() {
    _verticalBannerSystem.reset();
    _promotionScreen.reset();
}

void CrossPromoVerticalBannerHandlerBehaviour::Apply(bool show) {
    if (_verticalBannerSystem)
        _verticalBannerSystem->SetShow(show);
}

// --- Where the views show.

void CrossPromoEnabler::WhenStarted() {
    start_.Restart(this, Start());
}

Routine CrossPromoEnabler::Start() {
    // Nothing suspends after this wait, so the first HandleRoomChange and the subscription to
    // later room changes run in one go, with no frame between them in which a change could be
    // missed.
    co_await Until([] {
        const Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
        return game && game->GameStarted();
    });
    HandleRoomChange();
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&CrossPromoEnabler::RoomChanged>(this);
    if (const Ref<Core::MWGameManager> game = Core::MWGameManager::Instance()) {
        game->unfocused.Add<&CrossPromoEnabler::DisableCrossPromo>(this);
        game->onBeforeReset.Add<&CrossPromoEnabler::DisableCrossPromo>(this);
        game->focused.Add<&CrossPromoEnabler::EnableCrossPromoWrapper>(this);
    }
}

bool CrossPromoEnabler::ShouldBeIgnored(std::string_view scene) const {
    return std::find(ignoredScenes.begin(), ignoredScenes.end(), scene) != ignoredScenes.end();
}

void CrossPromoEnabler::ToggleState(const Ref<Core::ScriptableHandle>& counter, bool on,
                                    Core::RefCounter::Handle& held) {
    // Each view has at most one handle: a repeated "on" finds it held and leaves the count alone,
    // so walking between two carousel rooms does not raise it to 2. A repeated "off" disposes a
    // handle that is already empty.
    if (on && !held.IsHeld() && counter)
        held = counter->GetHandle();
    else if (!on)
        held.Dispose();
}

void CrossPromoEnabler::HandleRoomChange() {
    if (paused_)
        return;
    const Engine::Scene* active = Engine::World::Current().ActiveScene();
    // An ignored scene is settled before the room is looked at, so it wins over whatever room is
    // current.
    if (active && ShouldBeIgnored(active->Name())) {
        ToggleState(showCarouselHandle, false, _carouselShowHandle);
        ToggleState(showCornerBannerHandle, false, _cornerBannerShowHandle);
        ToggleState(showVerticalBannerHandle, false, _verticalBannerShowHandle);
        return;
    }
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    // Without a current room nothing is decided, and the handles stay as they were.
    if (!room)
        return;
    // Without the general manager no room counts as the start room. The start room turns the
    // carousel off and both banners on, another room the reverse; in "Aquarium", hidden by
    // default, all three go off.
    const bool main = general && general->IsStartRoom(room);
    const bool hidden = std::find(hiddenInRooms.begin(), hiddenInRooms.end(), room->RoomName) != hiddenInRooms.end();
    ToggleState(showCarouselHandle, !main && !hidden, _carouselShowHandle);
    ToggleState(showCornerBannerHandle, main && !hidden, _cornerBannerShowHandle);
    ToggleState(showVerticalBannerHandle, main && !hidden, _verticalBannerShowHandle);
}

void CrossPromoEnabler::DisableCrossPromo() {
    // The flag is what keeps the views away: with the handles merely dropped, the next room change
    // would take them again. The focused event clears it.
    paused_ = true;
    ToggleState(showCarouselHandle, false, _carouselShowHandle);
    ToggleState(showCornerBannerHandle, false, _cornerBannerShowHandle);
    ToggleState(showVerticalBannerHandle, false, _verticalBannerShowHandle);
}

void CrossPromoEnabler::EnableCrossPromoWrapper() {
    // Cleared first, as HandleRoomChange returns at once while it is set. That call then judges
    // the room current now, which may differ from the one at the pause.
    paused_ = false;
    HandleRoomChange();
}

void CrossPromoEnabler::WhenDestroyed() {
    _carouselShowHandle.Dispose();
    _cornerBannerShowHandle.Dispose();
    _verticalBannerShowHandle.Dispose();
}

void CrossPromoBannersAnalytics::WhenStarted() {
    // System is null when the handler was not ready. This relies on both handlers building their
    // systems in WhenCreated, ahead of this WhenStarted. A banner already loaded is hooked up
    // directly, since its Loaded event has passed.
    if (_cornerBannerScriptable)
        if (BannerSystem<CornerBanner>* system = _cornerBannerScriptable->System()) {
            system->Loaded.Add<&CrossPromoBannersAnalytics::CornerLoaded>(this);
            if (system->Screen())
                CornerLoaded(system->Screen());
        }
    if (_verticalBannerScriptable)
        if (BannerSystem<VerticalBanner>* system = _verticalBannerScriptable->System()) {
            system->Loaded.Add<&CrossPromoBannersAnalytics::VerticalLoaded>(this);
            if (system->Screen())
                VerticalLoaded(system->Screen());
        }
}

void CrossPromoBannersAnalytics::PlayButtonPressed() {
    internetState =
        Engine::Device::Network() != Engine::NetworkKind::None ? "internet_is_working" : "internet_is_not_working";
    if (mainPipe)
        mainPipe->InvokeCustomEvent("crosspromo_state", {{"crosspromo_corner_shown", crossPromoCornerDisplayed},
                                                         {"crosspromo_vertical_shown", crossPromoVerticalDisplayed},
                                                         {"internet_state", internetState}});
    // Back to the start value after the report, so the next press tells only of Display events
    // since this one. Of several the last counts: shown, then hidden, reports "hidden".
    crossPromoCornerDisplayed = crossPromoVerticalDisplayed = "error_not_shown";
}

void CrossPromoHideHorizonalAndVerticalBanner::WhenLoaded() {
    // The IsHeld check keeps a further load from taking a second handle. The two banners are
    // treated apart, so either field can be left unset.
    if (verticalBannerHideBehaviour && !_vertical.IsHeld())
        _vertical = verticalBannerHideBehaviour->GetHandle();
    if (cornerbannerHideBehaviour && !_corner.IsHeld())
        _corner = cornerbannerHideBehaviour->GetHandle();
}

void CrossPromoHideHorizonalAndVerticalBanner::WhenDestroyed() {
    _vertical.Dispose();
    _corner.Dispose();
}

// --- Around the gate.

void ParentalShownGetHandle::WhenStarted() {
    if (_parentalViewLoader)
        _parentalViewLoader->System()->Instantiated.Add<&ParentalShownGetHandle::Instantiated>(this);
}

// The counter component is put on the gate, not on this object, so the hold ends with that gate
// and a new gate brings its own.
void ParentalShownGetHandle::Instantiated(Ref<Engine::SceneObject> gate) {
    gate->Add<Core::GameObjectEnableRefCounter>().SetRefCounter(_scriptableRefCounter);
}

void ParentalViewDestroyOnBack::WhenStarted() {
    if (parentalViewLoader)
        parentalViewLoader->System()->Instantiated.Add<&ParentalViewDestroyOnBack::Instantiated>(this);
}

// PromoCloseOnBack starts at 100, as on the carousel and promotion screens; 101 puts the gate
// ahead of them, so with both open the first press closes the gate.
void ParentalViewDestroyOnBack::Instantiated(Ref<Engine::SceneObject> gate) {
    // The whole copy goes: its removal ends the gate's wait, not passed, and leaves no dead view on screen.
    gate->Add<PromoCloseOnBack>().Priority = 101;
}

MW_COMPONENT(CrossPromoEventsHandler, ScriptableCrossPromoEvents);
MW_STRUCT(PrefabVariantsScriptable::ProviderVariant, Variant, Provider);
MW_COMPONENT(PrefabVariantsScriptable, Engine::DataAsset, _items);
MW_COMPONENT(PromoCloseOnBack, Core::MWBehaviour, Priority);
// The shared services and counters are listed once on the base; the three handlers below name it
// as theirs and add only their own fields.
MW_COMPONENT(PromoViewHandler, Core::MWBehaviour, _fileClientCore, _crossPromoCoreBehaviour, _crossPromoEvents,
             _parentalViewLoader, _hideHandle, _showHandle);
MW_COMPONENT(CrossPromoCornerBannerHandlerBehaviour, PromoViewHandler, _prefabVariants, _cornerVariantPropertyKey);
MW_COMPONENT(CrossPromoCarouselHandlerBehaviour, PromoViewHandler, _bannerParent, _screenProvider, _bannerProvider,
             _screenHandlesToAdd);
MW_COMPONENT(CrossPromoVerticalBannerHandlerBehaviour, PromoViewHandler, _promotionScreenPrefabProvider,
             _bannerPrefabProvider, _screenHandlesToAdd);
MW_COMPONENT(CrossPromoEnabler, Core::MWBehaviour, ignoredScenes, hiddenInRooms, showCarouselHandle,
             showCornerBannerHandle, showVerticalBannerHandle);
MW_REGISTER(CrossPromoBannersAnalytics, Core::MWBehaviour) {
    MW_FIELDS(CrossPromoBannersAnalytics, mainPipe, _cornerBannerScriptable, _verticalBannerScriptable,
              crossPromoCornerDisplayed, crossPromoVerticalDisplayed, internetState);
    type.Operation<&CrossPromoBannersAnalytics::PlayButtonPressed>("PlayButtonPressed");
}
MW_COMPONENT(CrossPromoHideHorizonalAndVerticalBanner, Core::MWBehaviour, verticalBannerHideBehaviour,
             cornerbannerHideBehaviour);
MW_COMPONENT(CrossPromoController, Core::MWBehaviour, crosspromoObject);
MW_COMPONENT(ParentalShownGetHandle, Core::MWBehaviour, _parentalViewLoader, _scriptableRefCounter);
MW_COMPONENT(ParentalViewDestroyOnBack, Core::MWBehaviour, parentalViewLoader);

} // namespace Mirrowen::Features
