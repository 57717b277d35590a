/*
 * Listens for room changes and plays the door backwards when the store is entered.
 */
#include "locations/beach/store/store_door.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCAutoCloseDoor::WhenStarted() {
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCAutoCloseDoor::HandleOnRoomChanged>(this);
}

// Any frame but 0 counts as open, so a door caught halfway is shut too, while a shut one is left
// alone.
void MWCAutoCloseDoor::HandleOnRoomChanged(const Core::RoomInformations& room) {
    if (room.RoomName == STORE_ROOM_NAME && anim->index != 0)
        anim->PlayAnimation(true);
}

MW_COMPONENT(MWCAutoCloseDoor, MWBehaviour);

} // namespace Mirrowen::Locations
