// The frame of the gift trip: the fuel button on the location's screen, the starter that opens the road and later
// closes the road and the shop and brings the camera back to the room, the small notice shown when fuel is missing,
// and the trip's analytics. The starter and the button live in the location's scene, so that every way out of the
// trip, from inside the scenes it unloads too, runs the starter's closing to its end.
#pragma once

#include <string>

#include "core/camera/mw_general_game_manager.hpp"
#include "engine/object/event.hpp"
#include "engine/time/task.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/unlock_tag.hpp"
#include "menus/back/back_button_handler.hpp"

namespace Mirrowen::Engine {
class Animator;
class AudioSource;
class Image;
class Text;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {
class AnalyticEventPipe;
class SupervisorSceneLoader;
} // namespace Mirrowen::Core

namespace Mirrowen::Features {

// The full-screen fade around the trip's scene changes; nothing when the location has no fade.
void FadeScreenIn();
void FadeScreenOut();

// A small notice that scales its content in and out in 0.3 s: no fuel, no internet, no advert.
class GenericPopupBehaviour : public MWBehaviour {
public:
    Ref<Engine::SceneObject> popup;
    Ref<Engine::Transform> content;

    void ShowPopup();
    void StartHidePopup();
    void HidePopup();

private:
    MW_REFLECTED(GenericPopupBehaviour);
};

class NoFuelPopup : public GenericPopupBehaviour {
private:
    MW_REFLECTED(NoFuelPopup);
};

class GiftShopStarter : public Menus::BackButtonHandlerBase {
public:
    static inline const std::string _drivingSceneName = "Gift Driving";
    static inline const std::string _shoppingSceneName = "Gift Shop";
    // Where the gift scenes are laid out, far to the right of every room.
    static constexpr float tripCameraX = 1100;

    Ref<Core::SupervisorSceneLoader> sceneLoader;
    Ref<Engine::SceneObject> overlayCanvas;
    Ref<Engine::AudioSource> shopCloseAudioSource;
    // Gifts opened and duplicates among them; raised first by every closing.
    Engine::Event<int, int> OnShopClosed;

    // The starter of the loaded location, or null.
    static GiftShopStarter* Instance() { return instance_.Get(); }

    bool IsGiftLoaded() const { return isGiftLoaded; }
    // Opens the road; completes once the camera stands over it.
    Engine::Task<> StartGiftShop();
    // Closes both scenes and returns the camera: to the room the trip left from when roomName is empty, else to
    // that room. A closing that comes while the road is still loading waits for the load.
    void StartClosing(std::string roomName, int openedCount, int duplicateCount);
    void StopGiftShop(const std::string& roomName, int openedCount, int duplicateCount) {
        StartClosing(roomName, openedCount, duplicateCount);
    }

    bool HandlesBack() const override { return isGiftLoaded; }
    void HandleBackButton() override;

protected:
    int BackOrder() const override { return 2; }
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenPaused(bool paused) override;

private:
    MW_REFLECTED(GiftShopStarter);
    Engine::Task<> Open();
    Routine CloseSceneAnimation(std::string roomName, int openedCount, int duplicateCount);
    Core::MWGeneralGameManager::RoomInformations* CurrentRoom() const;

    bool isGiftLoaded = false;
    std::string currentRoom;   // by name: the table's record is the live one
    bool roomWasFixed = false; // the room kept the camera still before the trip (the start room does)
    Engine::Task<> loading;
    RoutineSlot closing;
    static inline Ref<GiftShopStarter> instance_;
};

// The fuel button: a gauge of the fuel against what a ride needs, and a badge of the rides it holds. It hides in the
// main menu. A press with too little fuel shows the notice; the fuel itself is paid at the shop's door.
class GiftShopButton : public MWBehaviour {
public:
    // What every press needs, whatever amountNeeded says.
    static constexpr int fuelForARide = 100;

    int amountNeeded = 100;
    Ref<CurrencyType> fuelCurrency;
    Ref<Engine::Image> fuelFillImage;
    Ref<Engine::Animator> buttonAnimator;
    Ref<GenericPopupBehaviour> noFuelPopup;
    Ref<Engine::Text> avalabilRidesCounter;
    Ref<Engine::SceneObject> avalabilRidesGameobject;
    Engine::Event<> OnStartDriving;

    void OnButtonPressed();

protected:
    void WhenStarted() override;
    void WhenEnabled() override;

private:
    MW_REFLECTED(GiftShopButton);
    void FuelChanged();
    void RoomChanged(const Core::MWGeneralGameManager::RoomInformations& room);
    void RefreshRides();
    void SetGauge();
    int Fuel() const;
    bool started = false;
    Engine::Task<> _loadTask;
};

// Tells analytics that a trip started.
class DrivingStartEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    Ref<GiftShopButton> giftShopButton;
    std::string eventName;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(DrivingStartEvent);
    void Report();
};

// Tells analytics how a trip ended: the gifts opened and the duplicates among them.
class ShopExitEvent : public MWBehaviour {
public:
    Ref<Core::AnalyticEventPipe> eventPipe;
    std::string eventName;
    std::string giftNumberParameterName;
    std::string duplicateNumberParameterName;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(ShopExitEvent);
    void Report(int opened, int duplicates);
};

// The ride counter's holder; it has no behaviour of its own.
class ShopButtonRIdeCounter : public MWBehaviour {
private:
    MW_REFLECTED(ShopButtonRIdeCounter);
};

} // namespace Mirrowen::Features
