// The camera and the interface in the hamster tank. Half a second after the camera enters the tank it glides to the
// tank's viewing point; leaving the tank stops the glide. While the tank shows, the top corner buttons hide.
#pragma once

#include "core/camera/mw_general_game_manager.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDaycareHamsterTankCameraController : public MWBehaviour {
public:
    static constexpr float Wait = 0.5f, Glide = 1;

    Core::RoomInformations _roomInformations;
    Ref<Engine::SceneObject> _mainCameraObject;
    Vec2 _initialPosition{0, 0};

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void HandleRoomChange(const Core::RoomInformations& room);
    Routine AnimateCameraToCenter();
    void StopCamera();

    RoutineSlot cameraAnimationCoroutine;
    bool started = false;
};

class MWCDaycareCharControler : public MWBehaviour {
public:
    static constexpr const char* Buttons = "TopCornerButtons";
    static constexpr const char* Tank = "HamsterTank";

protected:
    void WhenStarted() override;

private:
    void Instance_onRoomChanged(const Core::RoomInformations& room);

    Ref<Engine::SceneObject> button;
};

} // namespace Mirrowen::Locations
