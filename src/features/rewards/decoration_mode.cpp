/*
 * Switches decoration mode on and off and decides in which rooms its button is offered. Room
 * changes and scene unloads lead to CheckRoom, while a press flips buttonsActive and passes the
 * new state to the listed objects through SetButtonsActive. The object buttons find this component
 * through Instance() and record in openObject whose panel is open. The smaller components show a
 * button by room name and report the opening of the mode to analytics.
 */
#include "features/rewards/decoration_mode.hpp"

#include "core/analytics/analytic_event_pipe.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "features/rewards/decoration_options.hpp"

namespace Mirrowen::Features {

MW_STRUCT(DecorationUIButton::DecorationObjects, decorationObject, roomName);
MW_REGISTER(DecorationUIButton, MWBehaviour) {
    MW_FIELDS(DecorationUIButton, sceneLoader, buttonImage, parentButton, exclamationMark, decorationObjects,
              originalSprite, activeSprite, pressButtonAC);
    type.Event<&DecorationUIButton::OnDecorationOpenedEvent>("OnDecorationOpenedEvent");
    type.Operation<&DecorationUIButton::UIButtonPressed>("UIButtonPressed");
}
MW_COMPONENT(DecorationUIButtonVisibilityController, MWBehaviour, listOfDecorRooms, decorButton);
MW_COMPONENT(DecorationOnOpenEvent, MWBehaviour, eventPipe, eventName);
MW_COMPONENT(DecorationButtonClicked, MWBehaviour);

namespace {

// The target is resolved on each use and may be null, so callers test it.
Ref<DecorationObjectButton> ObjectOf(const DecorationUIButton::DecorationObjects& entry) {
    return entry.decorationObject.GetTarget<DecorationObjectButton>();
}

} // namespace

void DecorationUIButton::WhenStarted() {
    // Each start overwrites the shared instance, so the last button started is the one that
    // Instance() gives.
    instance_ = Ref<DecorationUIButton>(this);
    if (const auto buttons = Owner().GetAllInChildren<Engine::Button>(true); !buttons.empty())
        button = buttons.front();
    if (button)
        button->OnClick.Add<&DecorationUIButton::UIButtonPressed>(this);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomAfterChanged.Add<&DecorationUIButton::MWCameraManager_OnRoomAfterChanged>(this);
    // A loader assigned in the scene wins; the search is only a fallback.
    if (!sceneLoader)
        sceneLoader = Core::MWUtilities::FindComponent<Core::SupervisorSceneLoader>();
    if (sceneLoader)
        sceneLoader->OnSceneUnloaded.Add<&DecorationUIButton::ScneLoade_OnSceneUnloaded>(this);
}

bool DecorationUIButton::CheckRoom(const std::string& roomName) {
    bool any = false;
    for (const DecorationObjects& entry : decorationObjects) {
        Ref<DecorationObjectButton> object = ObjectOf(entry);
        // An entry counts only if its room matches, its object resolves and a look besides the
        // base one is unlocked.
        if (entry.roomName != roomName || !object || !object->HasUlockedOpptions())
            continue;
        any = true;
        if (parentButton)
            parentButton->SetActive(true);
        // The loop goes on after the first match, because a later object in the room may be the
        // one that carries the mark. The mark is only switched on here; a press clears it.
        if (object->ExclamationShows() && exclamationMark)
            exclamationMark->SetActive(true);
    }
    if (!any && parentButton && button)
        parentButton->SetActive(false);
    return any;
}

void DecorationUIButton::MWCameraManager_OnRoomAfterChanged(const Core::MWGeneralGameManager::RoomInformations& room) {
    // In a room with nothing to decorate, a simulated press ends the mode, with its sound and
    // picture change. The buttonsActive test matters because a press while the mode is off would
    // switch it on.
    if (!CheckRoom(room.RoomName) && buttonsActive)
        UIButtonPressed();
}

void DecorationUIButton::ScneLoade_OnSceneUnloaded() {
    // Only the offer is refreshed for the current room; the result is ignored, so the mode itself
    // stays as it was.
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        if (const Core::MWGeneralGameManager::RoomInformations* room = cameras->CurrentRoom())
            CheckRoom(room->RoomName);
}

void DecorationUIButton::UIButtonPressed() {
    if (exclamationMark)
        exclamationMark->SetActive(false);
    // Flipped before the rest, so the event, the picture and the object buttons all follow the new
    // state. The event is raised on switching on only.
    buttonsActive = !buttonsActive;
    PlayOnce(*this, pressButtonAC);
    if (buttonsActive)
        OnDecorationOpenedEvent.Raise();
    if (buttonImage)
        buttonImage->sprite = buttonsActive ? activeSprite : originalSprite;
    SetButtonsActive(buttonsActive);
}

void DecorationUIButton::SetButtonsActive(bool active) {
    for (const DecorationObjects& entry : decorationObjects) {
        Ref<DecorationObjectButton> object = ObjectOf(entry);
        if (!object)
            continue;
        // Showing is limited to objects with an unlocked look, but hiding covers each resolved
        // object whatever its room or locks, so no button or panel is left over.
        if (active) {
            if (object->HasUlockedOpptions())
                object->SetButtonActive(true);
        } else {
            object->SetButtonActive(false);
            object->ClosePanel();
        }
    }
    // The panels have just been closed, so a kept reference would name an object whose panel is no
    // longer open.
    if (!active)
        openObject.Reset();
}

void DecorationUIButton::WhenDestroyed() {
    // Another button may have taken over the shared instance since, and its reference must survive
    // this one's end.
    if (instance_.Get() == this)
        instance_.Reset();
    for (const DecorationObjects& entry : decorationObjects)
        if (Ref<DecorationObjectButton> object = ObjectOf(entry))
            object->SetButtonActive(false);
}

void DecorationUIButtonVisibilityController::WhenStarted() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&DecorationUIButtonVisibilityController::Instance_onRoomChanged>(this);
}

void DecorationUIButtonVisibilityController::Instance_onRoomChanged(
    const Core::MWGeneralGameManager::RoomInformations& room) {
    if (!decorButton)
        return;
    // Names must match exactly, and an empty list keeps the button hidden in each room.
    bool listed = false;
    for (const std::string& name : listOfDecorRooms)
        listed = listed || name == room.RoomName;
    decorButton->SetActive(listed);
}

void DecorationOnOpenEvent::WhenCreated() {
    _decoraionUIButton = Core::MWUtilities::FindComponent<DecorationUIButton>();
}

void DecorationOnOpenEvent::WhenStarted() {
    // The button was looked up in WhenCreated; if none was found, nothing is reported.
    if (_decoraionUIButton)
        _decoraionUIButton->OnDecorationOpenedEvent.Add<&DecorationOnOpenEvent::Report>(this);
}

void DecorationOnOpenEvent::Report() {
    if (eventPipe)
        eventPipe->InvokeSimpleEvent(eventName);
}

} // namespace Mirrowen::Features
