/*
 * Freezes and frees the camera's sliding in a room, and hides and restores interface overlays
 * around a game screen. The camera functions work on the room entries of the camera managers,
 * while HiddenOverlays remembers what it hid between Hide and Show.
 */
#include "locations/shared/game_screen.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/camera/mw_general_game_manager.hpp"
#include "core/interface/mw_user_interface.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/canvas.hpp"

namespace Mirrowen::Locations {

void LockCameraInRoom() {
    const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    Core::RoomInformations* current = cameras ? cameras->CurrentRoom() : nullptr;
    if (!current)
        return;
    current->DisableSliderInThisRoom = true;
    // Limits of -4 and 10 give a centre of 3. Only x changes; the camera keeps its height and
    // depth.
    const float centre = (current->leftLimit + current->rightLimit) / 2;
    if (Engine::Transform* camera = cameras->CameraTransform()) {
        const Vec3 p = camera->Position();
        camera->SetPosition({centre, p.y, p.z});
    }
    cameras->SetCameraXPosition(centre);
}

// The room is looked up by name because the camera's current room may by now be another one. Each
// half works without the other: an unknown name still lets the camera manager be centred.
void UnlockCameraOf(std::string_view roomName) {
    if (const Ref<Core::MWGeneralGameManager> general = Core::MWGeneralGameManager::Instance)
        if (Core::RoomInformations* entry = general->ReturnReferencedRoom(roomName))
            entry->DisableSliderInThisRoom = false;
    const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance;
    if (Core::RoomInformations* current = cameras ? cameras->CurrentRoom() : nullptr)
        cameras->SetCameraXPosition((current->leftLimit + current->rightLimit) / 2);
}

void HiddenOverlays::Hide() {
    for (const Ref<Core::MWUserInterface>& ui : Core::MWUserInterface::interfaces) {
        if (!ui)
            continue;
        if (const Ref<Engine::Canvas> canvas = ui->Get<Engine::Canvas>()) {
            // Only what is shown is recorded, so a second Hide before Show adds no duplicates. An
            // overlay whose canvas is already off is left out here and doesn't fall through to the
            // object branch.
            if (canvas->Enabled()) {
                canvas->SetEnabled(false);
                hidden.push_back(ui);
            }
        } else if (ui->Owner().ActiveSelf()) {
            ui->Owner().SetActive(false);
            hidden.push_back(ui);
        }
    }
}

void HiddenOverlays::Show() {
    for (const Ref<Core::MWUserInterface>& ui : hidden) {
        if (!ui)
            continue;
        if (const Ref<Engine::Canvas> canvas = ui->Get<Engine::Canvas>())
            canvas->SetEnabled(true);
        else
            ui->Owner().SetActive(true);
    }
    // Emptied so that the next round gives back only what it hides itself.
    hidden.clear();
}

} // namespace Mirrowen::Locations
