/*
 * Ties carried things to the camera manager's room changes in two ways. MWEDraggableDropper
 * answers the draggable's question whether a room is to be ignored, and has the camera drop that
 * one thing when ignoreAll is set. MWEAllObjectsDropper compares each new room with the one before
 * it and may drop everything.
 */
#include "extensions/toolkit/let_go_at_room_change.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {

using Core::MWCameraManager;
using Core::RoomInformations;
using Engine::Ref;
using RoomVeto = Core::ObjectInterogation<const RoomInformations&>;

void MWEDraggableDropper::WhenStarted() {
    draggable = GetInParent<Core::MWDraggableObject>(true);
    if (!draggable)
        return;
    // The veto is attached before the camera is looked up, so it works even when there is no
    // camera manager yet.
    draggable->roomIgnoreInterogations.Add<&MWEDraggableDropper::IgnoreRoom>(this);
    camera = MWCameraManager::Instance;
    if (camera)
        camera->onRoomChanged.Add<&MWEDraggableDropper::RoomChanged>(this);
}

bool MWEDraggableDropper::IgnoreRoom(const RoomInformations& room) {
    return ignoreAll || std::any_of(roomInfos.begin(), roomInfos.end(),
                                    [&](const RoomInformations& r) { return r.RoomName == room.RoomName; });
}

void MWEDraggableDropper::RoomChanged(const RoomInformations&) {
    if (ignoreAll && camera && draggable)
        camera->DropDraggable(*draggable);
}

void MWEAllObjectsDropper::WhenStarted() {
    Engine::StartRoutine(*this, [](Ref<MWEAllObjectsDropper> self) -> Engine::Routine {
        // The camera manager may appear later than this object, so the subscription waits for it;
        // self is tested afterwards because the object may be gone by then.
        co_await Engine::Until([] { return static_cast<bool>(MWCameraManager::Instance); });
        if (!self)
            co_return;
        self->_cameraManagerInstance = MWCameraManager::Instance;
        self->_cameraManagerInstance->onRoomChanged.Add<&MWEAllObjectsDropper::RoomChanged>(self.Get());
    }(Ref<MWEAllObjectsDropper>(this)));
}

void MWEAllObjectsDropper::RoomChanged(const RoomInformations& info) {
    // With onlyFrom Hall and roomInfo Garden, going from Hall to Garden drops everything, but from
    // Kitchen to Garden only records the room. The first change has no known previous room, so it
    // is only recorded too.
    if (useOnlyFrom && (!hasPrevious || previousRoom.RoomName != onlyFrom.RoomName)) {
        previousRoom = info;
        hasPrevious = true;
        return;
    }
    if (roomInfo.RoomName == info.RoomName && _cameraManagerInstance)
        _cameraManagerInstance->DropAllObjects();
    previousRoom = info;
    hasPrevious = true;
}

MW_REGISTER(MWEDraggableDropper, Engine::Behaviour){
    MW_FIELDS(MWEDraggableDropper, roomInfos, ignoreAll)} MW_COMPONENT(MWEAllObjectsDropper, Engine::Behaviour,
                                                                       roomInfo, onlyFrom, useOnlyFrom);

} // namespace Mirrowen::Extensions
