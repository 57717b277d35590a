/*
 * Follows the camera manager's room changes and switches the object's direct children, while the
 * object itself stays as it is.
 */
#include "menus/shelf/start_room_visibility.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Menus {

MW_COMPONENT(StartRoomVisibility, Engine::Behaviour, showInStartRoom);

void StartRoomVisibility::WhenStarted() {
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (!cameras)
        return;
    cameras->onRoomChanged.Add<&StartRoomVisibility::OnRoomChanged>(this);
    subscribed = true;
    // The subscription reports later changes only, so a room already entered is applied by hand.
    if (const Core::RoomInformations* room = cameras->CurrentRoom())
        OnRoomChanged(*room);
}

void StartRoomVisibility::OnRoomChanged(const Core::RoomInformations& room) {
    const Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    // Without a general manager, no room counts as the start room, so children meant for elsewhere
    // are shown.
    Show((general && general->IsStartRoom(&room)) == showInStartRoom);
}

void StartRoomVisibility::Show(bool shown) {
    for (Engine::Transform* child : GetTransform().Children())
        child->Owner().SetActive(shown);
}

} // namespace Mirrowen::Menus
