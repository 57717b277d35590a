/*
 * Switches the direct children of its object on or off with the camera manager's room changes. Its
 * own object is not touched.
 */
#include "menus/shelf/hidden_in_start_room.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Menus {

MW_COMPONENT(HiddenInStartRoom, Engine::Behaviour);

void HiddenInStartRoom::WhenStarted() {
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (!cameras)
        return;
    cameras->onRoomChanged.Add<&HiddenInStartRoom::OnRoomChanged>(this);
    subscribed = true;
    // The event reports later changes only, so a room that is already current is applied here by
    // hand. Without this the children would keep their old state until the next change.
    if (const Core::RoomInformations* room = cameras->CurrentRoom())
        OnRoomChanged(*room);
}

void HiddenInStartRoom::WhenDestroyed() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get(); cameras && subscribed)
        cameras->onRoomChanged.Remove<&HiddenInStartRoom::OnRoomChanged>(this);
}

void HiddenInStartRoom::OnRoomChanged(const Core::RoomInformations& room) {
    const Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    // With no general manager no room counts as the start room, and the children are shown.
    Show(!(general && general->IsStartRoom(&room)));
}

void HiddenInStartRoom::Show(bool shown) {
    for (Engine::Transform* child : GetTransform().Children())
        child->Owner().SetActive(shown);
}

} // namespace Mirrowen::Menus
