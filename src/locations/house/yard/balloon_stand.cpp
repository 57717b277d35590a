/*
 * Moves the player between the yard and the balloon game by shifting the camera and switching the
 * game's root on and off. Whether the game is open is read from that root, not from a flag, and
 * both OpenGame and CloseGame test it first. OpenGame takes an interface handle and locks the
 * sliding of the current room; CloseGame undoes both, and ReleaseRoom also runs after a load.
 */
#include "locations/house/yard/balloon_stand.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "features/minigames/minigame_controller.hpp"
#include "features/minigames/minigame_list.hpp"
#include "menus/shelf/bottom_menu.hpp"

namespace Mirrowen::Locations {

MW_REGISTER(MWCBalloonMinigameStartButton, MWBehaviour) {
    MW_FIELDS(MWCBalloonMinigameStartButton, gamePos, roomPos, game, _hideUI);
    // Both methods can be reached by name as well as through the events wired in WhenStarted; a
    // repeated call finds the state already changed and returns.
    type.Operation<&MWCBalloonMinigameStartButton::CloseGame>("CloseGame");
    type.Operation<&MWCBalloonMinigameStartButton::OpenGame>("OpenGame");
}

using Core::MWCameraManager;

void MWCBalloonMinigameStartButton::WhenStarted() {
    if (Fill(clickable))
        clickable->OnPointerDown.Add<&MWCBalloonMinigameStartButton::OpenGame>(this);
    // The game's own way out (the back key) ends here too.
    if (game)
        if (Ref<Features::MinigameController> controller = game->GetInChildren<Features::MinigameController>(true))
            controller->OnMiniGameClosed.Add<&MWCBalloonMinigameStartButton::CloseGame>(this);
}

// A load rebuilds the rooms with the game closed: the yard slides again.
void MWCBalloonMinigameStartButton::WhenLoaded() {
    ReleaseRoom();
}

void MWCBalloonMinigameStartButton::WhenDestroyed() {
    // Gives the interface handle back if this object goes while the game is open.
    uiHideHandle.Dispose();
}

void MWCBalloonMinigameStartButton::MoveCamera(Vec3 to) {
    if (auto* menu = Menus::BottomMenu::Instance().Get())
        menu->HideMenu(true);
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance) {
        if (Engine::Transform* camera = cameras->CameraTransform())
            camera->SetPosition(to);
        // The manager is told the same x that the camera was just given, so that the two agree.
        cameras->SetCameraXPosition(to.x);
        // Nothing stays in hand across the jump, or it would be held in a view the player has
        // left.
        cameras->DropAllObjects();
    }
}

void MWCBalloonMinigameStartButton::OpenGame() {
    if (IsOpen())
        return;
    MoveCamera(gamePos);
    if (game)
        game->SetActive(true);
    // One handle is enough: a second is not taken while the first is held, so a single Dispose in
    // CloseGame settles it.
    if (_hideUI && !uiHideHandle.IsHeld())
        uiHideHandle = _hideUI->GetHandle();
    if (Features::MiniGameUIManager* list = Features::MiniGameUIManager::instance.Get())
        list->HideMinigameUI();
    if (Ref<MWCameraManager> cameras = MWCameraManager::Instance)
        if (Core::MWGeneralGameManager::RoomInformations* room = cameras->CurrentRoom()) {
            // The room is kept by name and not by pointer, so ReleaseRoom can look it up afresh
            // even if the rooms were rebuilt or another is in view.
            currentRoom = room->RoomName;
            room->DisableSliderInThisRoom = true;
        }
}

void MWCBalloonMinigameStartButton::CloseGame() {
    if (!IsOpen())
        return;
    MoveCamera(roomPos);
    if (game)
        game->SetActive(false);
    uiHideHandle.Dispose();
    if (Features::MiniGameUIManager* list = Features::MiniGameUIManager::instance.Get())
        list->ShowMinigameUI();
    ReleaseRoom();
}

void MWCBalloonMinigameStartButton::ReleaseRoom() {
    // An empty name means that no room is locked, so this can be called at any time.
    if (currentRoom.empty())
        return;
    if (Core::MWGeneralGameManager* rooms = Core::MWGeneralGameManager::Instance.Get())
        if (Core::MWGeneralGameManager::RoomInformations* room = rooms->ReturnReferencedRoom(currentRoom))
            room->DisableSliderInThisRoom = false;
    // Cleared even when the room was not found, so the same name is not tried again.
    currentRoom.clear();
}

} // namespace Mirrowen::Locations
