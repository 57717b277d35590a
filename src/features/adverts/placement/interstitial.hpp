// The interstitial between rooms: after every N taps on the arrows that lead from room to room (N from the feature
// data, 5 when there is none) a pre-pop-up covers the screen, and a second later the interstitial advert shows with
// the banner hidden. The map and the main menu neither count nor show one. Interval 0 never shows one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/handles/ref_counter.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/time/task.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Core {
class MWRoomNavigator;
class AnalyticEventPipe;
} // namespace Mirrowen::Core

namespace Mirrowen::Features {

class InterstitialPrefabHolder : public Engine::DataAsset {
public:
    Ref<Engine::SceneObject> interstitialPrefab; // the pre-pop-up
};

class InterstitialAdsBehaviour : public MWBehaviour {
public:
    static constexpr float AdvertDelay = 1, HideDelay = 3;

    Ref<InterstitialPrefabHolder> _interstitialPrefabHolder;
    Ref<Core::ScriptableHandle> _hideCounterBanner;
    Engine::Event<> OnInterstitialClosed; // after an interstitial was shown

    bool CanShow() const;
    // The pre-pop-up, and the advert a second later; false when no interstitial can be shown.
    bool ShowFakeInterstitial();
    void HideFakeInterstitial();
    Ref<Engine::SceneObject> FakeLoadingScreen() const { return _fakeLoadingScreen; }
    bool IsWatching() const { return _isWatching; }

protected:
    void WhenFocused(bool focused) override;

private:
    MW_REFLECTED(InterstitialAdsBehaviour);
    void ShowInterstitialAd() { ShowInterstitialAdAsync(); }
    Engine::Task<void> ShowInterstitialAdAsync();

    Ref<Engine::SceneObject> _fakeLoadingScreen;
    bool _isWatching = false;
    Core::RefCounter::Handle _bannerHideHandle;
    TimedCall _showCall, _hideCall;
};

class ShowInterstitialBehaviour : public MWBehaviour {
public:
    static constexpr float TapDebounce = 1.1f;

    Ref<InterstitialAdsBehaviour> _interstitialAdsBehaviour;
    int interstitialRoomCounter = 5;
    std::vector<std::string> specialRoomNames{"GPS", "MAINMENU"};

    bool IsSpecialRoom(const std::string& roomName) const;
    int RoomCounter() const { return _currentRoomCounter; }
    std::size_t Followed() const { return _roomNavigators.size(); }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(ShowInterstitialBehaviour);
    void FollowNavigators();
    void Item_OnPointerDown();

    int _currentRoomCounter = 0;
    float clickDelta = -1000;
    std::vector<Ref<Core::MWRoomNavigator>> _roomNavigators;
};

class DownloadInterstitialData : public MWBehaviour {
public:
    struct UIPopUpFakeLoadingData {
        int roomCounter = 0;
    };

    Ref<ShowInterstitialBehaviour> _showInterstitialBehaviour;
    std::string _projectName, _featureName;
    int defaultInterstitialRoomCounter = 5;

    Engine::Task<int> DownloadInterstitialRoomCounter();

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(DownloadInterstitialData);
    Engine::Task<void> SetRoomCounter();
    std::optional<Engine::CancellationSource> _getDataTokenSource;
};

// Sends an analytics event for every interstitial shown to its end.
class InterstitialEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::string eventName;
    Ref<InterstitialAdsBehaviour> _interstitialAdsBehaviour;

protected:
    void WhenStarted() override;

private:
    void OnInterstitalClosed();
};

} // namespace Mirrowen::Features
