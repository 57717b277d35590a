/*
 * Switches target on or off at each room change, by comparing the new room's name with that of
 * GPSMapCar::CarRoom().
 */
#include "features/travel/car_room_only.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "features/travel/travel_car.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(CarRoomOnly, MWBehaviour, target);

void CarRoomOnly::WhenStarted() {
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    if (!cameras)
        return;
    cameras->onRoomChanged.Add<&CarRoomOnly::RoomChanged>(this);
    // The event tells only of later changes, so the present room is applied by hand; with no room
    // yet, target starts hidden.
    if (const auto* room = cameras->CurrentRoom())
        RoomChanged(*room);
    else if (target)
        target->SetActive(false);
}

void CarRoomOnly::RoomChanged(const Core::MWGeneralGameManager::RoomInformations& room) {
    const auto* carRoom = GPSMapCar::CarRoom();
    // Without a car room target stays hidden everywhere.
    if (target)
        target->SetActive(carRoom && room.RoomName == carRoom->RoomName);
}

} // namespace Mirrowen::Features
