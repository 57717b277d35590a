/*
 * Turns the current room and the state of the game into one shown-or-hidden answer and passes it
 * to the counted hider under this object's own handle. WhenStarted must find the hider first,
 * since Apply does nothing without it; it then subscribes to room changes and applies the present
 * room.
 */
#include "menus/interface/hidden_in_rooms.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/handles/hide_handles.hpp"
#include "core/runtime/game_services.hpp"
#include "core/runtime/mw_game_manager.hpp"
#include "core/scenes/supervisor_scene_loader.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"

namespace Mirrowen::Menus {

MW_ENUM(HideObjectBehaviour::HideMoment, None, HideInMain, HideInGame);

MW_COMPONENT(HideObjectBehaviour, Engine::Behaviour, HideIn);

void HideObjectBehaviour::WhenStarted() {
    _refCountedHideBehaviour = Owner().Get<Core::RefCountedHideBehaviour>();
    if (!_refCountedHideBehaviour) {
        Engine::LogError("Could not get {} on {}", "RefCountedHideBehaviour", Owner().Path());
        return;
    }
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (cameras) {
        cameras->onRoomChanged.Add<&HideObjectBehaviour::OnRoomChanged>(this);
        subscribed = true;
    }
    // The event tells only of later changes, so the present room is applied by hand; without a
    // camera manager it is null.
    Apply(cameras ? cameras->CurrentRoom() : nullptr);
}

void HideObjectBehaviour::OnRoomChanged(const Core::RoomInformations& room) {
    if (Enabled())
        Apply(&room);
}

void HideObjectBehaviour::Apply(const Core::RoomInformations* room) {
    if (!_refCountedHideBehaviour || HideIn == HideMoment::None)
        return;
    Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
    const bool start = general && general->IsStartRoom(room);
    bool shown = true;
    // The two cases treat a missing manager differently: HideInMain then shows the object, while
    // HideInGame shows it only when both managers exist, the room is the start room and the game
    // has started.
    if (HideIn == HideMoment::HideInMain) {
        shown = !general || !start;
    } else {
        Core::MWGameManager* game = Core::MWGameManager::Instance().Get();
        shown = general && start && game && game->GameStarted();
    }
    _refCountedHideBehaviour->SetActive(_handle, shown);
}

} // namespace Mirrowen::Menus
