/*
 * Searches the current room's objects for something to put a thing on, and gives back a pointer to
 * an object that stays the room's own, so callers must test it for null and not destroy it.
 */
#include "features/rewards/room_floor.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Features {

Engine::SceneObject* FloorOfRoomInView() {
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (!room || !room->room)
        return nullptr;
    Engine::SceneObject& roomObject = room->room->Owner();
    // The test is strict: a radius of 1 is passed over, 1.5 is taken.
    for (const Engine::Ref<Engine::EdgeCollider2D>& edge : roomObject.GetAllInChildren<Engine::EdgeCollider2D>(true))
        if (edge->EdgeRadius() > 1)
            return &edge->Owner();
    for (const Engine::Ref<Core::MWPlacementCollider>& place :
         roomObject.GetAllInChildren<Core::MWPlacementCollider>(true))
        if (place->Owner().Name() == "Floor")
            return &place->Owner();
    return nullptr;
}

} // namespace Mirrowen::Features
