/*
 * Keeps the resources below one room's object in step with the camera: WhenStarted applies the
 * current room once, and RoomChanged does so at each later change.
 */
#include "core/resources/room_runtime_resource_loader.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(RoomRuntimeResourceLoader, MWBehaviour, Room);

void RoomRuntimeResourceLoader::WhenStarted() {
    if (!Room) {
        Engine::LogError("Room is not assigned!");
        return;
    }
    _resources = Owner().GetAllInChildren<RuntimeResourceBase>(true);
    MWCameraManager* camera = MWCameraManager::Instance.Get();
    // Without a camera no room is current, so everything is unloaded and nothing is subscribed.
    if (!camera) {
        Apply(false);
        return;
    }
    camera->onRoomChanged.Add<&RoomRuntimeResourceLoader::RoomChanged>(this);
    subscribed_ = true;
    const RoomInformations* current = camera->CurrentRoom();
    Apply(current && Room->IsInThisRoom(current));
}

void RoomRuntimeResourceLoader::RoomChanged(const RoomInformations& room) {
    Apply(Room && Room->IsInThisRoom(&room));
}

void RoomRuntimeResourceLoader::Apply(bool here) {
    for (const Ref<RuntimeResourceBase>& resource : _resources) {
        if (!resource)
            continue;
        // Leaving unloads every resource, also those whose LoadOnRoomChange is false; entering
        // passes those over, and they wait for a Load from elsewhere.
        if (!here)
            resource->Unload();
        else if (resource->LoadOnRoomChange())
            resource->Load();
    }
}

} // namespace Mirrowen::Core
