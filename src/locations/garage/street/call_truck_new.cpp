/*
 * Lights the tow button for cars at the tow spot and carries a pressed call through to the
 * workshop's entrance. CarDetected and CarLeft keep the waiting list and currentCar; Press starts
 * a routine of tweens and waits that hands the car to the entrance button and then reports it as
 * gone. During a tow buttonIsActive stays true although the button looks dark and its collider is
 * off, because CarLeft does nothing without it.
 */
#include "locations/garage/street/call_truck_new.hpp"

#include <algorithm>

#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "locations/garage/street/entrance_button.hpp"
#include "locations/garage/street/garage_doors.hpp"
#include "locations/garage/street/tow_steps.hpp"
#include "locations/garage/street/tow_truck_crane.hpp"

namespace Mirrowen::Locations {

using Tow::DriveX;

void MWCGarageCallTruckNew::WhenStarted() {
    if (truck)
        truckCrane = truck->GetInChildren<MWCGarageTowTruck>(true);
    collider = Get<Engine::BoxCollider2D>();
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCGarageCallTruckNew::Press>(this);
}

void MWCGarageCallTruckNew::ActivateButton(Ref<Engine::SceneObject> car) {
    if (activeButton)
        activeButton->SetActive(true);
    if (collider)
        collider->SetEnabled(true);
    currentCar = car;
    buttonIsActive = true;
}

void MWCGarageCallTruckNew::DeactivateButton() {
    if (activeButton)
        activeButton->SetActive(false);
    if (collider)
        collider->SetEnabled(false);
    currentCar = {};
    buttonIsActive = false;
}

void MWCGarageCallTruckNew::CarDetected(Ref<Engine::SceneObject> car) {
    if (!car)
        return;
    if (!buttonIsActive)
        ActivateButton(car);
    ListOnce(carsAtButton, car);
}

// Calls for a car that is not listed change nothing, so a car may report this every frame. With A
// and B listed, B leaving makes A the current car; when A leaves too, the button goes dark.
void MWCGarageCallTruckNew::CarLeft(Ref<Engine::SceneObject> car) {
    if (!buttonIsActive || !Unlist(carsAtButton, car))
        return;
    if (carsAtButton.empty())
        DeactivateButton();
    else
        currentCar = carsAtButton.back();
}

void MWCGarageCallTruckNew::Press() {
    tow.Restart(this, AnimationCorutine());
}

void MWCGarageCallTruckNew::SetCarBody(bool enabled) {
    if (currentCar)
        if (Ref<Engine::PolygonCollider2D> body = currentCar->Get<Engine::PolygonCollider2D>())
            body->SetEnabled(enabled);
}

Routine MWCGarageCallTruckNew::AnimationCorutine() {
    if (!currentCar || !truck)
        co_return;
    // Held locally because CarLeft can change currentCar while the routine waits.
    Ref<Engine::SceneObject> car = currentCar;
    if (activeButton)
        activeButton->SetActive(false);
    if (collider)
        collider->SetEnabled(false);
    SetCarBody(false);
    DriveX(*truck, car->GetTransform().Position().x + Tow::REACH, Tow::DRIVE_TIME);
    co_await Seconds(Tow::DRIVE_TIME);

    if (truckCrane)
        truckCrane->CraneDown();
    co_await Seconds(1);

    Tow::Tilt(*car, true);
    if (truckCrane)
        truckCrane->CraneUp();
    co_await Seconds(1);

    DriveX(*car, Tow::CAR_X, Tow::TOW_TIME);
    DriveX(*truck, Tow::TRUCK_X, Tow::TOW_TIME);
    // Waits this class's own TOW_WAIT, not Tow::TOW_TIME, before the car is set down.
    co_await Seconds(TOW_WAIT);

    Tow::Tilt(*car, false);
    if (truckCrane)
        truckCrane->CraneDown();
    OpenGarageDoor(outsideDoor);
    OpenGarageDoor(insideDoor);
    co_await Seconds(1);

    if (entranceButton) {
        // The partner may not be resolved yet, so it is looked up through its game object as a
        // fallback. With no partner to ask, the move is still tried, and an entrance itself
        // refuses a taken spot.
        Ref<MWCGarageEntranceButton> inside = entranceButton->targetRoomButton;
        if (!inside && entranceButton->targetRoomButtonGameObject.Target())
            inside = entranceButton->targetRoomButtonGameObject.Target()->Get<MWCGarageEntranceButton>();
        if (!inside || !inside->IsSpawnerOccupied())
            entranceButton->MoveCarAndSetPreview(car);
    }
    // Has to come before CarLeft, which may clear the currentCar that SetCarBody works on.
    SetCarBody(true);
    if (truckCrane)
        truckCrane->CraneUp();
    DriveX(*truck, Tow::LEAVE_X, Tow::LEAVE_TIME);
    CarLeft(car);
}

void MWCGarageCallTruckNew::WhenSaving() {
    if (!currentCar)
        return;
    // Stopping the routine before the tweens keeps a later step from starting new ones.
    tow.Stop();
    Engine::Tween::Stop(*currentCar);
    SetCarBody(true);
    if (truck) {
        Engine::Tween::Stop(*truck);
        truck->GetTransform().SetLocalPosition(TRUCK_REST);
    }
    Engine::Transform& t = currentCar->GetTransform();
    // Undoes the tilt, whichever step the tow had reached.
    t.SetLocalRotation(Engine::Quat::Identity());
    t.SetPosition(CAR_REST);
    // Comes last, since it empties currentCar, which the lines above still use.
    DeactivateButton();
}

MW_REGISTER(MWCGarageCallTruckNew, MWBehaviour) {
    using M = MWCGarageCallTruckNew;
    MW_FIELDS(M, activeButton, truck, entranceButton, outsideDoor, insideDoor, buttonIsActive, carsAtButton,
              currentCar);
}

} // namespace Mirrowen::Locations
