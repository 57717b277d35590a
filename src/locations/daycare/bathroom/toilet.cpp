/*
 * Taking something out of toiletSocket plays flushSound once, provided that the camera's current
 * room is the one named in Room. The lid's component needs only its registration here.
 */
#include "locations/daycare/bathroom/toilet.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCDaycareRemoveFromToilet::WhenStarted() {
    if (toiletSocket)
        toiletSocket->OnRemovedObject.Add<&MWCDaycareRemoveFromToilet::HandleSocketRemove>(this);
}

void MWCDaycareRemoveFromToilet::HandleSocketRemove() {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    // Without a camera manager or a current room the bathroom counts as out of sight, and nothing
    // plays.
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (flushSound && room && room->RoomName == Room)
        PlayOnce(*this, flushSound);
}

MW_COMPONENT(MWCDaycareToiletSound, MWBehaviour, sound);
MW_COMPONENT(MWCDaycareRemoveFromToilet, MWBehaviour, flushSound, toiletSocket);

} // namespace Mirrowen::Locations
