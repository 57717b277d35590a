/*
 * Subscribes to the camera manager's room changes at start and sets all targets from one exact
 * comparison of room names.
 */
#include "locations/park/shared/room_only.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1DisableByRoom::WhenStarted() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCBrisko1DisableByRoom::RoomChanged>(this);
}

void MWCBrisko1DisableByRoom::RoomChanged(const Core::RoomInformations& info) {
    // Two empty names would compare as equal and switch the targets on, so an empty name on either
    // side is logged and the targets keep their state.
    if (room.RoomName.empty()) {
        Engine::LogError("{}: room.RoomName null", Path());
        return;
    }
    if (info.RoomName.empty()) {
        Engine::LogError("{}: Info.RoomName null", Path());
        return;
    }
    const bool here = info.RoomName == room.RoomName;
    for (const Ref<Engine::SceneObject>& target : targets)
        if (target)
            target->SetActive(here);
}

MW_COMPONENT(MWCBrisko1DisableByRoom, MWBehaviour, room, targets);

} // namespace Mirrowen::Locations
