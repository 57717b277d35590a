// The big buttons that take a car in and out of the workshop and the car wash. A street entrance lights up while a
// car stands in front of its door and the room's spot is free; pressed, it opens the doors, shakes the tools off the
// car and puts the car on the spot inside, where the room's exit button lights up for it. The exit button sends the
// car back out onto the street, where the entrance lights up for it again. Both raise an event as the car leaves
// (carLeftEvent) and the paired one as it arrives (carRecivedEvent): the car wash and the newer lift listen to them.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGarageEntranceButton : public MWBehaviour {
public:
    enum class room { Garage = 0, CarWash = 1 };

    static constexpr float DRIVE_OFF = -12;    // world units the car drives before it is moved
    static constexpr float DRIVE_TIME = 0.75f; // seconds
    static constexpr int OUTSIDE_ORDER = 30000;

    Ref<MWClickableObject> clickable;
    Ref<Engine::BoxCollider2D> collider; // enabled only while the button is on
    Ref<Engine::SceneObject> currentCar;
    bool buttonIsActive = false;
    std::vector<Ref<Engine::SceneObject>> carsAtGarage; // in the order they came in front of the button
    Ref<Engine::SceneObject> ButtonOff;                 // the switched-off look
    Ref<Engine::SceneObject> roomSpawner;               // the spot in the button's own room
    Ref<Extensions::MWEObjectAnimation> arrowAnim;      // the blinking arrow, shown while the button is on
    Core::RGameObject targetSpawner;                    // where the button sends the car
    Core::RComponent outsideDoor, insideDoor;           // MWEClickObjectAnimation
    bool isEntrance = false;
    room selectedRoom = room::Garage;
    bool hasAnimation = false;                     // the car drives off before it is moved
    Core::RGameObject targetRoomButtonGameObject;  // the paired button
    Ref<MWCGarageEntranceButton> targetRoomButton; // found at start
    Engine::Event<> carRecivedEvent;               // raised by the paired button when it has brought a car here
    Engine::Event<> carLeftEvent;                  // raised when this button is pressed and its car leaves

    void CarDetected(Ref<Engine::SceneObject> car);
    void CarLeft(Ref<Engine::SceneObject> car);
    void MoveCarAndSetPreview(Ref<Engine::SceneObject> car);
    void ActivateButton(Ref<Engine::SceneObject> car);
    void DeactivateButton();
    // Light or darken the button and keep its car: the car wash locks the bay's exit so while a module runs.
    void TurnButtonOn();
    void TurnButtonOff();
    void AnimationSetActive(bool active);
    bool IsSpawnerOccupied() const;
    // The end of the drive off: the car is moved, and a car that came out lights the street's entrance of its room.
    void Buffer();

protected:
    void WhenStarted() override;

private:
    void Press();
    void ResolvePair();
    Ref<Engine::SceneObject> TargetSpot() const;
};

} // namespace Mirrowen::Locations
