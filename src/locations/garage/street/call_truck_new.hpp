// The tow truck's button at the tow spot. It lights up while a car stands at the spot; pressed, the tow truck drives
// to the car, its crane lifts the car's front, tows it to the workshop's door, sets it down, opens the doors and,
// when the workshop's spot is free, the car goes in through the workshop's entrance. A save during a tow puts the car
// back at the tow spot, the truck at its rest place and the button off.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageEntranceButton;
class MWCGarageTowTruck;

class MWCGarageCallTruckNew : public MWBehaviour {
public:
    static constexpr float TOW_WAIT = 1.6f;              // seconds from the start of the tow to setting the car down
    static constexpr Vec3 TRUCK_REST{70.83f, 1.621f, 0}; // local, in its parent
    static constexpr Vec3 CAR_REST{78.15f, 0.5f, 0};     // world, inside the tow spot

    Ref<Engine::SceneObject> activeButton; // the lit look
    Ref<Engine::SceneObject> truck;
    Ref<MWCGarageTowTruck> truckCrane; // found at start, on the truck or below it
    Ref<MWCGarageEntranceButton> entranceButton;
    Core::RComponent outsideDoor, insideDoor; // MWEClickObjectAnimation
    bool buttonIsActive = false;
    std::vector<Ref<Engine::SceneObject>> carsAtButton;
    Ref<Engine::BoxCollider2D> collider;
    Ref<Engine::SceneObject> currentCar;
    Ref<MWClickableObject> clickable;

    void CarDetected(Ref<Engine::SceneObject> car);
    void CarLeft(Ref<Engine::SceneObject> car);
    void ActivateButton(Ref<Engine::SceneObject> car);
    void DeactivateButton();
    bool Towing() const { return tow.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void Press();
    Routine AnimationCorutine();
    void SetCarBody(bool enabled);

    RoutineSlot tow;
};

} // namespace Mirrowen::Locations
