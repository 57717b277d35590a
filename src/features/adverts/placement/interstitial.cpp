/*
 * Counts the player's moves between rooms and shows a full-screen advert after every so many of
 * them. Presses on the room arrows feed a counter; when it reaches the interval, a loading screen
 * goes up and the advert is scheduled behind it. The interval is fetched from the feature data,
 * with a default when none comes. An advert that completes raises OnInterstitialClosed, which is
 * passed on as an analytics event. The loading screen, the delayed calls and the hold on the
 * banner are shared state that each way out of the advert has to clear.
 */
#include "features/adverts/placement/interstitial.hpp"

#include <algorithm>
#include <cctype>

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/rooms/mw_room.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/clock.hpp"
#include "features/adverts/placement/advert_watch.hpp"
#include "features/adverts/placement/scene_search.hpp"
#include "features/downloads/feature_data.hpp"
#include "menus/widgets/canvases.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(InterstitialPrefabHolder, Engine::DataAsset, interstitialPrefab);
MW_COMPONENT(InterstitialAdsBehaviour, MWBehaviour, _interstitialPrefabHolder, _hideCounterBanner,
             OnInterstitialClosed);
MW_COMPONENT(ShowInterstitialBehaviour, MWBehaviour, _interstitialAdsBehaviour, interstitialRoomCounter,
             specialRoomNames);
MW_STRUCT(DownloadInterstitialData::UIPopUpFakeLoadingData, roomCounter);
MW_COMPONENT(DownloadInterstitialData, MWBehaviour, _showInterstitialBehaviour, _projectName, _featureName,
             defaultInterstitialRoomCounter);
MW_COMPONENT(InterstitialEvent, MWBehaviour, eventPipe, eventName, _interstitialAdsBehaviour);

// --- The advert.

bool InterstitialAdsBehaviour::CanShow() const {
    // The editor passes without an advert so the loading screen can be seen there. Elsewhere it
    // takes a connection and an advert whose state is Loaded; one still loading does not count.
    if (Engine::App::IsEditor())
        return true;
    if (!HasInternet())
        return false;
    if (std::shared_ptr<IInterstitialAd> ad = LoadedAd<IInterstitialAd>())
        return ad->LoadState() == Ads::Core::AdLoadState::Loaded;
    Engine::LogInfo("Interstitial not available");
    return false;
}

// True means the loading screen and the advert are scheduled, not that an advert was seen. The
// room counter relies on this result to decide whether to start over.
bool InterstitialAdsBehaviour::ShowFakeInterstitial() {
    if (!CanShow())
        return false;
    Engine::LogInfo("Should show Interstitial");
    // A screen still standing from an earlier call is used again, so two never lie on top of each
    // other. Without a shared canvas the new one is made with no parent.
    if (!_fakeLoadingScreen && _interstitialPrefabHolder && _interstitialPrefabHolder->interstitialPrefab) {
        Ref<Menus::SharedGameCanvas> canvas = Menus::SharedGameCanvas::Instance;
        Engine::SceneObject* made = Engine::SceneObject::Instantiate(*_interstitialPrefabHolder->interstitialPrefab,
                                                                     canvas ? &canvas->GetTransform() : nullptr);
        made->SetActive(true);
        _fakeLoadingScreen = Ref<Engine::SceneObject>(made);
    }
    if (_fakeLoadingScreen) {
        _fakeLoadingScreen->GetTransform().SetLocalScale(Vec3::One());
        _fakeLoadingScreen->GetTransform().SetLocalPosition(Vec3::Zero());
    }
    // Calls left from an earlier request are dropped first, or an old hide could take down the new
    // screen. The new hide is the fallback for when the advert step does not come to cancel it.
    _showCall.Cancel();
    _hideCall.Cancel();
    _showCall = After(*this, AdvertDelay, &InterstitialAdsBehaviour::ShowInterstitialAd);
    _hideCall = After(*this, HideDelay, &InterstitialAdsBehaviour::HideFakeInterstitial);
    return true;
}

void InterstitialAdsBehaviour::HideFakeInterstitial() {
    if (!_fakeLoadingScreen)
        return;
    Engine::LogInfo("Interstitial should be hidden");
    Engine::Destroy(*_fakeLoadingScreen);
    _fakeLoadingScreen = {};
}

// Coming back into focus clears the screen at once instead of waiting for the delayed hide, which
// would then have nothing to do.
void InterstitialAdsBehaviour::WhenFocused(bool focused) {
    if (!focused)
        return;
    _hideCall.Cancel();
    HideFakeInterstitial();
}

Engine::Task<void> InterstitialAdsBehaviour::ShowInterstitialAdAsync() {
    // From here the advert step removes the screen itself, so the timed hide must not do it
    // halfway through.
    _hideCall.Cancel();
    if (_isWatching)
        co_return;
    {
        FocusPause focus;
        try {
            if (_hideCounterBanner)
                _bannerHideHandle = _hideCounterBanner->GetHandle();
            if (std::shared_ptr<IInterstitialAd> ad = LoadedAd<IInterstitialAd>()) {
                Engine::LogInfo("Show Interstitial Ad!");
                // Set only once there is an advert to wait for; a second call during that wait
                // leaves before it touches the banner or the focus pause.
                _isWatching = true;
                if (co_await ad->ShowAsync())
                    OnInterstitialClosed.Raise();
            } else {
                Engine::LogInfo("Interstitial Ad not available!");
            }
        } catch (const std::exception& e) {
            Engine::LogWarning("{}: the interstitial ended with an error: {}", Path(), e.what());
        }
        // Runs after a shown advert, a missing one and a caught error, while the focus pause still
        // holds. The screen goes first, then the hold on the banner.
        _isWatching = false;
        HideFakeInterstitial();
        _bannerHideHandle.Dispose();
    }
}

// --- Counting the room changes.

bool ShowInterstitialBehaviour::IsSpecialRoom(const std::string& roomName) const {
    // Only the room's name is raised to upper case, so the entries must be written in capitals:
    // "GPS" is found in "gpsMap", but "gps" would match nothing. A part of the name is enough. The
    // unsigned char matters because toupper is undefined for negative values.
    std::string upper = roomName;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return std::any_of(specialRoomNames.begin(), specialRoomNames.end(),
                       [&](const std::string& s) { return upper.find(s) != std::string::npos; });
}

void ShowInterstitialBehaviour::WhenStarted() {
    FollowNavigators();
}

// A load of the saved rooms makes their arrows anew: those are followed too, each once.
void ShowInterstitialBehaviour::WhenLoaded() {
    FollowNavigators();
}

void ShowInterstitialBehaviour::FollowNavigators() {
    // Arrows that are gone are dropped before the search, so the list does not grow with each
    // load.
    std::erase_if(_roomNavigators, [](const Ref<Core::MWRoomNavigator>& n) { return !n; });
    for (const Ref<Core::MWRoomNavigator>& navigator : FindInLoadedScenes<Core::MWRoomNavigator>()) {
        if (std::find(_roomNavigators.begin(), _roomNavigators.end(), navigator) != _roomNavigators.end())
            continue;
        // Arrows that lead to a special room or stand in one are not counted. They are not
        // remembered either, so the next pass tests them again.
        if (IsSpecialRoom(navigator->goToRoom.RoomName))
            continue;
        if (Ref<Core::MWRoom> room = navigator->GetInParent<Core::MWRoom>(true);
            room && IsSpecialRoom(room->RoomTag.RoomName))
            continue;
        navigator->OnPointerDown.Add<&ShowInterstitialBehaviour::Item_OnPointerDown>(this);
        _roomNavigators.push_back(navigator);
    }
}

void ShowInterstitialBehaviour::Item_OnPointerDown() {
    // The room the camera is in is checked too, since it need not be the one the arrow belongs to.
    if (auto& camera = Core::MWCameraManager::Instance)
        if (const Core::RoomInformations* room = camera->CurrentRoom();
            room && !room->RoomName.empty() && IsSpecialRoom(room->RoomName))
            return;
    const float now = Engine::UnscaledTime();
    // clickDelta holds the time of the last counted press. Ignored presses do not move it, so
    // quick tapping cannot put off the next count for ever.
    if (now - clickDelta < TapDebounce)
        return;
    clickDelta = now;
    ++_currentRoomCounter;
    Engine::LogInfo("Interstitial Room Counter:{}", _currentRoomCounter);
    // An interval of 0 turns the adverts off and also keeps the remainder from dividing by zero.
    // With 5, presses 1 to 4 end here and the fifth goes on.
    if (interstitialRoomCounter == 0 || _currentRoomCounter % interstitialRoomCounter != 0)
        return;
    Engine::LogInfo("Interstitial Room Counter:{} = maxRoomCounter{}", _currentRoomCounter, interstitialRoomCounter);
    if (_interstitialAdsBehaviour && _interstitialAdsBehaviour->ShowFakeInterstitial()) {
        _currentRoomCounter = 0;
    } else {
        Engine::LogInfo("Interstitial not found, room counter wont increment");
        // Takes the press back, so with an interval of 5 the count returns to 4 and the very next
        // press tries again rather than waiting for five more.
        --_currentRoomCounter;
    }
}

// --- The interval from the feature data.

void DownloadInterstitialData::WhenCreated() {
    SetRoomCounter();
}

void DownloadInterstitialData::WhenDestroyed() {
    // Asks a fetch still under way to stop, since its result would be written by an object that is
    // going.
    if (_getDataTokenSource)
        _getDataTokenSource->Cancel();
    _getDataTokenSource.reset();
}

// Writes the interval in either case, so the default from this component replaces the counter's
// own value when no data arrives.
Engine::Task<void> DownloadInterstitialData::SetRoomCounter() {
    const int interval = co_await DownloadInterstitialRoomCounter();
    if (_showInterstitialBehaviour)
        _showInterstitialBehaviour->interstitialRoomCounter = interval;
}

Engine::Task<int> DownloadInterstitialData::DownloadInterstitialRoomCounter() {
    if (_getDataTokenSource)
        _getDataTokenSource->Cancel();
    // One fetch at a time: the earlier one is cancelled and the new one gets a token of its own,
    // so the old cancellation does not touch it.
    _getDataTokenSource.emplace();
    Ref<FeatureDataProvider> provider = FeatureDataProvider::Instance();
    if (!provider)
        co_return defaultInterstitialRoomCounter;
    std::optional<UIPopUpFakeLoadingData> data = co_await provider->GetFeatureDataIndividual<UIPopUpFakeLoadingData>(
        "FeatureManager", _projectName, _featureName, _getDataTokenSource->Token());
    if (!data)
        co_return defaultInterstitialRoomCounter;
    Engine::LogInfo("Interstitial should appear every {} room changes", data->roomCounter);
    // Passed on as received; a 0 from the data therefore switches the adverts off.
    co_return data->roomCounter;
}

// --- Analytics.

void InterstitialEvent::WhenStarted() {
    if (_interstitialAdsBehaviour)
        _interstitialAdsBehaviour->OnInterstitialClosed.Add<&InterstitialEvent::OnInterstitalClosed>(this);
}

// Follows OnInterstitialClosed, which is raised only when the showing returned true, so failed or
// missing adverts send no event.
void InterstitialEvent::OnInterstitalClosed() {
    Engine::LogInfo("Interstitial Closed...calling {}", eventName);
    if (eventPipe)
        eventPipe->InvokeSimpleEvent(eventName);
}

} // namespace Mirrowen::Features
