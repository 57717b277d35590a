// The workshop's two lifts. The older one stands under the repair car's spot: its lever lifts the car, wheels within
// reach, and lowers it; a second and a half after the room starts it always goes down. The newer one raises a
// platform with the car that the workshop's entrance brought in: while it is up the car's tyres can be taken off, its
// lever is locked while a tyre is missing, and once it is down again the car is handed back to the entrance's exit.
#pragma once

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGarageCarTire;
class MWCGarageCarTiresNew;
class MWCGarageEntranceButton;

class MWCGaragePullUpMachine : public MWBehaviour {
public:
    static constexpr float UP_Y = 1.81f, DOWN_Y = 1.11f, MOVE_TIME = 0.2f, LOWER_AFTER = 1.5f;

    Core::RGameObject machine; // the platform that moves
    Ref<MWCGarageCarTire> car; // the car on the lift's spot
    Core::RComponent rlewer;   // the lever's MWEClickObjectAnimation
    Ref<Extensions::MWEClickObjectAnimation> lewer;
    bool isUp = false;

    void HandleAfterLoad();
    void DoAfterLoad();

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    void Lewer_onEndAnimReached();
    void Lewer_onStartAnimReached();
    void MovePlatform(float y);

    RoutineSlot startUp;
    TimedCall lowering;
};

class MWCGaragePullUpMachineNew : public MWBehaviour {
public:
    static constexpr float RISE = 0.5f, MOVE_TIME = 0.3f, SPOT_Y = 0.5f;

    Core::RGameObject clickableGameObject; // the lever: an MWEClickObjectAnimation and an MWClickableObject
    Ref<Engine::SceneObject> carSpawner;   // the car spot on the platform; a car on the lift is its child
    Core::RGameObject rPlatform;
    Ref<MWCGarageEntranceButton> button; // the entrance that brings cars onto this lift
    Ref<Engine::SceneObject> platform;
    Ref<Extensions::MWEClickObjectAnimation> clickObjectAnimation;
    Ref<MWClickableObject> clickable;
    Ref<Engine::SceneObject> car;
    Ref<MWCGarageCarTiresNew> tires;

    void TurnOnLever();
    void TurnOffLever();
    void TireRecived();
    void TireRemoved();
    void OnAfterLoad();
    void ActivateColliderUp();
    void ActivateColliderDown();

protected:
    void WhenStarted() override;
    void WhenLoaded() override { OnAfterLoad(); }

private:
    Routine StartUp();
    void LeverPressed();
    void LeverUp();
    void LeverDown();
    void SetLever(bool enabled);
    bool SpotHoldsCar() const;
    bool LeverShowsUp() const;
    void Move(float by, const char* then);

    RoutineSlot startUp;
    bool ready = false;
};

} // namespace Mirrowen::Locations
