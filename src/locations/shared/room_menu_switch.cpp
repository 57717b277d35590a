/*
 * Keeps a menu's on or off state in step with the camera's room, and moves the back button between
 * a chosen parent and the camera bounds. WhenStarted places the button and subscribes to room
 * changes; OnRoomChanged then goes through the virtual SetMenu, where derived classes join in.
 */
#include "locations/shared/room_menu_switch.hpp"

#include "core/camera/mw_camera_bounds.hpp"
#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHomeSetMenu::WhenStarted() {
    SetButton(true);
    if (!roomName.empty())
        if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
            cameras->onRoomChanged.Add<&MWCHomeSetMenu::OnRoomChanged>(this);
}

void MWCHomeSetMenu::WhenLoaded() {
    if (HasStarted())
        HandleAfterLoad();
}

void MWCHomeSetMenu::SetButton(bool value) {
    if (!backButton || !buttonParent)
        return;
    Engine::Component* parent = buttonParent.Get();
    if (!value) {
        Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
        Core::MWCameraBounds* bounds = cameras ? cameras->CameraBounds() : nullptr;
        parent = bounds; // the camera bounds sit on the game camera
    }
    Core::MWUtilities::SetParent(*backButton, parent);
}

void MWCHomeSetMenu::OnRoomChanged(const Core::RoomInformations& info) {
    // Entering the room switches the menu off; a move between two other rooms does nothing,
    // because isDisabled is false.
    if (info.RoomName == roomName)
        SetMenu(false);
    else if (isDisabled)
        SetMenu(true);
}

void MWCHomeSetMenu::SetMenu(bool value) {
    // Set before the particle test so that it holds without particles too. An override that skips
    // this method leaves isDisabled unchanged, and OnRoomChanged would not switch the menu back
    // on.
    isDisabled = !value;
    if (!ps)
        return;
    if (value)
        ps->Stop();
    else
        ps->Play();
}

MW_REGISTER(MWCHomeSetMenu, Core::MWBehaviour) {
    MW_FIELDS(MWCHomeSetMenu, roomName, ps, backButton, buttonParent)
    type.Operation<&MWCHomeSetMenu::SetMenuEvent>("SetMenuEvent");
}

} // namespace Mirrowen::Locations
