/*
 * Two event handlers for the tank. One moves whatever its socket receives to a fixed point and
 * hangs it under the ground object; the other answers a tap by having the camera manager drop all
 * objects.
 */
#include "locations/daycare/hamster_tank/tank_rim.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCDaycareHamstertankBorder::WhenStarted() {
    // The socket is optional here: without one, nothing is listened to.
    socket = Get<MWSocket>();
    if (socket)
        socket->OnReceivedObject.Add<&MWCDaycareHamstertankBorder::HandleReceived>(this);
}

void MWCDaycareHamstertankBorder::HandleReceived(Ref<MWDraggableObject> draggable) {
    Engine::Transform& t = draggable->GetTransform();
    t.SetPosition(Drop);
    // Without a ground object the thing still lands at Drop but keeps the parent it has.
    if (graund)
        t.SetParent(&graund->GetTransform(), true);
}

void MWCDaycareTankEnterExit::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCDaycareTankEnterExit::HandleTap>(this);
}

void MWCDaycareTankEnterExit::HandleTap() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->DropAllObjects();
}

MW_COMPONENT(MWCDaycareHamstertankBorder, MWBehaviour, graund);
MW_COMPONENT(MWCDaycareTankEnterExit, MWBehaviour);

} // namespace Mirrowen::Locations
