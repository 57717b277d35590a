/*
 * Two listeners to the camera manager's room changes. The first starts a delayed glide when the
 * new room's name equals its own and cancels it on a change to another room; the second shows or
 * hides an object found by name.
 */
#include "locations/daycare/hamster_tank/tank_camera.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCDaycareHamsterTankCameraController::WhenStarted() {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&MWCDaycareHamsterTankCameraController::HandleRoomChange>(this);
}

void MWCDaycareHamsterTankCameraController::WhenDestroyed() {
    // The tween belongs to the camera object rather than to this component, so it is stopped
    // explicitly.
    StopCamera();
}

void MWCDaycareHamsterTankCameraController::StopCamera() {
    if (_mainCameraObject)
        Engine::Tween::Stop(*_mainCameraObject);
}

void MWCDaycareHamsterTankCameraController::HandleRoomChange(const Core::RoomInformations& room) {
    if (room.RoomName == _roomInformations.RoomName) {
        cameraAnimationCoroutine.Restart(this, AnimateCameraToCenter());
        // Until the tank has been entered once, changes between other rooms leave the camera's
        // tweens alone.
        started = true;
    } else if (started) {
        // Both stops are needed: during the first half second only the routine is pending, and
        // after that it has finished and only the tween is moving.
        cameraAnimationCoroutine.Stop();
        StopCamera();
    }
}

Routine MWCDaycareHamsterTankCameraController::AnimateCameraToCenter() {
    co_await Seconds(Wait);
    if (!_mainCameraObject)
        co_return;
    // The camera keeps its own depth, since the viewing point has only x and y.
    const float z = _mainCameraObject->GetTransform().Position().z;
    const float x = _initialPosition.x;
    // Once there, the camera's slides go on from the viewing point rather than pull it back to where it came in.
    Engine::Tween::Move(*_mainCameraObject, {x, _initialPosition.y, z}, Glide)
        .Ease(Engine::Ease::Linear)
        .OnComplete([x] {
            // Runs after the routine has ended, which is why x is captured by value and the
            // manager is looked up again.
            if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
                cameras->SetCameraXPosition(x);
        });
}

void MWCDaycareCharControler::WhenStarted() {
    // Found once and kept, so it can be switched on again without another search.
    button = Engine::SceneObject::Find(Buttons);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&MWCDaycareCharControler::Instance_onRoomChanged>(this);
}

void MWCDaycareCharControler::Instance_onRoomChanged(const Core::RoomInformations& room) {
    // The name must match exactly, letter case included.
    if (button)
        button->SetActive(room.RoomName != Tank);
}

MW_COMPONENT(MWCDaycareHamsterTankCameraController, MWBehaviour, _roomInformations, _mainCameraObject,
             _initialPosition);
MW_COMPONENT(MWCDaycareCharControler, MWBehaviour);

} // namespace Mirrowen::Locations
