/*
 * Carries the player from the location to the gift road and back. A press on the fuel button
 * raises OnStartDriving and calls StartGiftShop, whose task is kept twice: by the button, to
 * refuse presses while the road loads, and by the starter, so that a closing can wait for it. Open
 * records the room and its slider setting before it changes them, and CloseSceneAnimation puts
 * them back, unloads the scenes and moves the camera. The flag isGiftLoaded spans the trip and
 * decides whether the back key and a pause may close it. The two event behaviours subscribe at
 * their start and pass the trip's events on to analytics.
 */
#include "features/rewards/gift_trip.hpp"

#include <fmt/format.h>

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "features/rewards/screen_fade.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Features {

MW_REGISTER(GenericPopupBehaviour, MWBehaviour) {
    MW_FIELDS(GenericPopupBehaviour, popup, content);
    type.Operation<&GenericPopupBehaviour::ShowPopup>("ShowPopup");
    type.Operation<&GenericPopupBehaviour::StartHidePopup>("StartHidePopup");
    type.Operation<&GenericPopupBehaviour::HidePopup>("HidePopup");
}
MW_COMPONENT(NoFuelPopup, GenericPopupBehaviour);
MW_REGISTER(GiftShopStarter, MWBehaviour) {
    MW_FIELDS(GiftShopStarter, sceneLoader, overlayCanvas, shopCloseAudioSource);
    type.Event<&GiftShopStarter::OnShopClosed>("OnShopClosed");
}
MW_REGISTER(GiftShopButton, MWBehaviour) {
    MW_FIELDS(GiftShopButton, amountNeeded, fuelCurrency, fuelFillImage, buttonAnimator, noFuelPopup,
              avalabilRidesCounter, avalabilRidesGameobject);
    type.Event<&GiftShopButton::OnStartDriving>("OnStartDriving");
    type.Operation<&GiftShopButton::OnButtonPressed>("OnButtonPressed");
}
MW_COMPONENT(DrivingStartEvent, MWBehaviour, eventPipe, giftShopButton, eventName);
MW_COMPONENT(ShopExitEvent, MWBehaviour, eventPipe, eventName, giftNumberParameterName, duplicateNumberParameterName);
MW_COMPONENT(ShopButtonRIdeCounter, MWBehaviour);

void FadeScreenIn() {
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeIn();
}

void FadeScreenOut() {
    if (FadeInOut* fade = FadeInOut::Find())
        fade->OnFadeOut();
}

// --- The notice

void GenericPopupBehaviour::ShowPopup() {
    if (popup)
        popup->SetActive(true);
    // The tween starts from the scale the content has now. StartHidePopup leaves it at 0, so the
    // next showing grows from nothing.
    if (content)
        Engine::Tween::Scale(*content, {1, 1, 1}, 0.3f).Local();
}

void GenericPopupBehaviour::StartHidePopup() {
    // Without content there is no tween whose end could call HidePopup, so the popup goes at once.
    if (!content) {
        HidePopup();
        return;
    }
    // The popup stays active until the shrinking ends, or the tween would not be seen. The
    // callback tests its reference because the behaviour may be gone by then.
    Engine::Tween::Scale(*content, {0, 0, 0}, 0.3f).Local().OnComplete([self = Ref<GenericPopupBehaviour>(this)] {
        if (self)
            self->HidePopup();
    });
}

void GenericPopupBehaviour::HidePopup() {
    if (popup)
        popup->SetActive(false);
}

// --- The starter

void GiftShopStarter::WhenCreated() {
    instance_ = Ref<GiftShopStarter>(this);
}

void GiftShopStarter::WhenStarted() {
    BackButtonHandlerBase::WhenStarted();
    // A loader set in the scene wins, then one on this object, and only then is a wider search
    // made.
    if (!sceneLoader)
        sceneLoader = Get<Core::SupervisorSceneLoader>();
    if (!sceneLoader)
        sceneLoader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
}

// Null before a load has recorded its room and again once a closing has cleared the name, so
// callers must test the result.
Core::MWGeneralGameManager::RoomInformations* GiftShopStarter::CurrentRoom() const {
    Core::MWGeneralGameManager* rooms = Core::MWGeneralGameManager::Instance.Get();
    return rooms && !currentRoom.empty() ? rooms->ReturnReferencedRoom(currentRoom) : nullptr;
}

Engine::Task<> GiftShopStarter::StartGiftShop() {
    loading = Open();
    return loading;
}

Engine::Task<> GiftShopStarter::Open() {
    if (Ref<Menus::BottomMenu> menu = Menus::BottomMenu::Instance())
        menu->HideMenu(false);
    if (overlayCanvas)
        overlayCanvas->SetActive(false);
    // Set before the load, so that the back key and a pause can already close a trip whose road is
    // still on its way.
    isGiftLoaded = true;
    if (!sceneLoader) {
        Engine::LogError("Gift trip: no scene loader for {}", _drivingSceneName);
        co_return;
    }
    co_await sceneLoader->StartSceneAdditiveAsync(_drivingSceneName, false);
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (!cameras)
        co_return;
    if (Core::MWGeneralGameManager::RoomInformations* room = cameras->CurrentRoom()) {
        currentRoom = room->RoomName;
        // The old setting must be read before the next line overwrites it, as the closing writes
        // it back to the room.
        roomWasFixed = room->DisableSliderInThisRoom;
        room->DisableSliderInThisRoom = true;
    }
    if (Engine::Transform* camera = cameras->CameraTransform()) {
        // Only x moves; the camera keeps its height and depth.
        const Vec3 at = camera->Position();
        camera->SetPosition({tripCameraX, at.y, at.z});
    }
    cameras->SetCameraXPosition(tripCameraX);
}

void GiftShopStarter::StartClosing(std::string roomName, int openedCount, int duplicateCount) {
    closing.Restart(this, CloseSceneAnimation(std::move(roomName), openedCount, duplicateCount));
}

// The name is taken by value because the routine runs on across several waits, when a caller's
// string may no longer exist.
Routine GiftShopStarter::CloseSceneAnimation(std::string roomName, int openedCount, int duplicateCount) {
    OnShopClosed.Raise(openedCount, duplicateCount);
    // From here HandlesBack is false and WhenPaused returns early, so neither starts a second
    // closing during the waits below.
    isGiftLoaded = false;
    // A closing asked for while the road still loads: the room to come back to is known only once it stands.
    co_await Until([this] { return loading.IsDone(); });
    if (overlayCanvas)
        overlayCanvas->SetActive(true);
    co_await Seconds(0.6f);
    // A room that never lets the camera slide keeps it so after the trip.
    if (Core::MWGeneralGameManager::RoomInformations* room = CurrentRoom())
        room->DisableSliderInThisRoom = roomWasFixed;
    if (sceneLoader) {
        sceneLoader->StopScene(_drivingSceneName);
        sceneLoader->StopScene(_shoppingSceneName);
    }
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get()) {
        // An empty name means the room the trip left from, and only that way back plays the
        // closing sound; a given name sends the camera to that room instead.
        if (roomName.empty()) {
            // The camera manager still stands in the room the trip left from (or, after a pause, where the game's
            // reload put it): the camera comes back into that room's limits.
            if (Core::MWGeneralGameManager::RoomInformations* here = cameras->CurrentRoom())
                cameras->GoToRoom(here, -0.1f, 0);
            else if (Core::MWGeneralGameManager::RoomInformations* here = cameras->CurrentRoom())
                cameras->GoToRoom(here, -0.1f, 0);
            if (shopCloseAudioSource)
                shopCloseAudioSource->Play();
        } else {
            cameras->GoToRoom(roomName, -0.1f, 0);
        }
    }
    // Cleared only now, since CurrentRoom needed the name above to give the slider setting back.
    currentRoom.clear();
    FadeScreenOut();
}

void GiftShopStarter::HandleBackButton() {
    StartClosing("", 0, 0);
}

// A pause closes the trip unless an outside window took the focus (the game then ignores focus changes); either
// way the trip that stays open keeps its back key.
void GiftShopStarter::WhenPaused(bool paused) {
    if (!isGiftLoaded || !paused)
        return;
    Core::MWGameManager* game = Core::MWGameManager::Instance().Get();
    if (!game || game->listenToFocusUnfocus)
        StartClosing("", 0, 0);
}

// --- The fuel button

int GiftShopButton::Fuel() const {
    // A missing currency counts as no fuel, so a press then ends at the notice.
    return fuelCurrency ? fuelCurrency->Amount() : 0;
}

void GiftShopButton::SetGauge() {
    // Both sides are made float first: 50 of 100 fills 0.5, where whole numbers would give 0.
    if (fuelFillImage)
        fuelFillImage->SetFillAmount(static_cast<float>(Fuel()) / static_cast<float>(amountNeeded));
}

void GiftShopButton::WhenStarted() {
    SetGauge();
    if (fuelCurrency)
        fuelCurrency->OnAmountChanged.Add<&GiftShopButton::FuelChanged>(this);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomAfterChanged.Add<&GiftShopButton::RoomChanged>(this);
    // Set before the button hides itself, so that the next activation, which comes from
    // RoomChanged, gets past the test in WhenEnabled and refreshes the badge.
    started = true;
    Owner().SetActive(false);
}

void GiftShopButton::WhenEnabled() {
    if (started)
        RefreshRides();
}

void GiftShopButton::RoomChanged(const Core::MWGeneralGameManager::RoomInformations& room) {
    Owner().SetActive(room.RoomName != "MainMenu");
}

void GiftShopButton::FuelChanged() {
    SetGauge();
    RefreshRides();
}

void GiftShopButton::RefreshRides() {
    const int fuel = Fuel();
    const bool enough = fuel >= amountNeeded;
    // The trigger is sent only while the button is active in the scene; fuel that changes while it
    // is hidden is caught up by WhenEnabled.
    if (buttonAnimator && Owner().ActiveInHierarchy())
        buttonAnimator->SetTrigger(enough ? "play" : "stop");
    if (avalabilRidesGameobject)
        avalabilRidesGameobject->SetActive(enough);
    // Whole rides only: 450 fuel shows 4, 999 shows 9, and from 1000 on the badge reads 9+. With
    // too little fuel the old text stays, as the badge itself is off.
    if (enough && avalabilRidesCounter)
        avalabilRidesCounter->text = fuel > 999 ? std::string("9+") : fmt::format("{}", fuel / 100);
}

void GiftShopButton::OnButtonPressed() {
    // While the road of an earlier press still loads, further presses do nothing.
    if (!_loadTask.IsDone())
        return;
    if (Fuel() < fuelForARide) {
        if (noFuelPopup)
            noFuelPopup->ShowPopup();
        return;
    }
    OnStartDriving.Raise();
    if (GiftShopStarter* starter = GiftShopStarter::Instance())
        _loadTask = starter->StartGiftShop();
    else
        Engine::LogError("Gift trip: the location has no gift shop starter");
}

void DrivingStartEvent::WhenStarted() {
    if (giftShopButton)
        giftShopButton->OnStartDriving.Add<&DrivingStartEvent::Report>(this);
}

void DrivingStartEvent::Report() {
    if (eventPipe)
        eventPipe->InvokeSimpleEvent(eventName);
}

void ShopExitEvent::WhenStarted() {
    // Relies on the starter having set its instance in WhenCreated; with no starter at this moment
    // the behaviour stays unsubscribed and reports nothing.
    if (GiftShopStarter* starter = GiftShopStarter::Instance())
        starter->OnShopClosed.Add<&ShopExitEvent::Report>(this);
}

void ShopExitEvent::Report(int opened, int duplicates) {
    if (eventPipe)
        eventPipe->InvokeCustomEvent(eventName,
                                     {{giftNumberParameterName, opened}, {duplicateNumberParameterName, duplicates}});
}

} // namespace Mirrowen::Features
