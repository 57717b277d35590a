/*
 * Swaps the two cars at the aeroplane, at most one change at a time. The arrows only choose which
 * screen is shown; the green button compares that choice with the car in place and starts one
 * routine that drives the old car off and then, if wanted, the new one in. The tweens run by
 * themselves, so the routines keep pace with them through fixed waits. After a load, the car in
 * place is worked out again from where the cars stand.
 */
#include "locations/airport/apron/car_changer.hpp"

#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tween.hpp"
#include "locations/airport/apron/belt_loader.hpp"
#include "locations/airport/apron/fuel_truck.hpp"

namespace Mirrowen::Locations {

Engine::SceneObject* MWCAirportCarChanger::Car(int index) const {
    // An index other than 1 or 2, such as 0 for no car, gives null, which callers must expect.
    return index == 1 ? car1.Get() : index == 2 ? car2.Get() : nullptr;
}

Engine::SceneObject* MWCAirportCarChanger::Companion(int index) const {
    return index == 1 ? car1Dynamic.Get() : index == 2 ? car2Dynamic.Get() : nullptr;
}

void MWCAirportCarChanger::WhenStarted() {
    engine.Attach(this, carLoopSound, {.loop = true});
    if (greenButton)
        greenButton->OnPointerDown.Add<&MWCAirportCarChanger::ClickedGreenButton>(this);
    if (leftArrow)
        leftArrow->OnPointerDown.Add<&MWCAirportCarChanger::ClickedLeftArrow>(this);
    if (rightArrow)
        rightArrow->OnPointerDown.Add<&MWCAirportCarChanger::ClickedRightArrow>(this);
    ChangeCar();
    WhenLoaded();
}

// The car that stands at the aeroplane is the one there; what moves with each car stands with it.
void MWCAirportCarChanger::WhenLoaded() {
    // A change that is stopped here never reaches its own last line, so the green button's hold
    // has to be released as well.
    change.Stop();
    greenDeaf = {};
    currentCarIndex = 0;
    for (int i : {1, 2})
        if (Engine::SceneObject* car = Car(i)) {
            // A car within half a unit of the stop counts as being there. With carGoToHere at 4, x
            // 4.3 counts and x 4.6 does not.
            if (std::abs(car->GetTransform().Position().x - carGoToHere) < 0.5f)
                currentCarIndex = i;
            if (Engine::SceneObject* c = Companion(i)) {
                // Only x is taken from the car; the companion keeps its own height and depth.
                const Vec3 p = c->GetTransform().Position();
                c->GetTransform().SetPosition({car->GetTransform().Position().x, p.y, p.z});
            }
        }
    if (airplaneInside)
        airplaneInside->SetActive(currentCarIndex == 1);
}

void MWCAirportCarChanger::ClickedRightArrow() {
    // Two screens wrap round: 1 goes to 2, and 2 goes back to 1.
    currentScreenIndex = currentScreenIndex == 2 ? 1 : currentScreenIndex + 1;
    ChangeCar();
}

void MWCAirportCarChanger::ClickedLeftArrow() {
    currentScreenIndex = currentScreenIndex == 1 ? 2 : currentScreenIndex - 1;
    ChangeCar();
}

void MWCAirportCarChanger::ChangeCar() {
    if (carScreen1)
        carScreen1->SetActive(currentScreenIndex == 1);
    if (carScreen2)
        carScreen2->SetActive(currentScreenIndex == 2);
}

void MWCAirportCarChanger::ClickedGreenButton() {
    // A second run would replace the first in the slot and leave a car half-way.
    if (change.IsRunning())
        return;
    if (const Ref<Engine::Collider2D> c = greenButton ? greenButton->Get<Engine::Collider2D>() : nullptr)
        greenDeaf = Hold(c);
    // The leaving car is noted before currentCarIndex moves on to the new state. With car 1 in
    // place and screen 2 shown, leaving is 1, reset is false and the index becomes 2. With screen
    // 1 shown, reset is true and the index becomes 0.
    const int leaving = currentCarIndex;
    const bool reset = currentScreenIndex == currentCarIndex;
    engine.Play();
    currentCarIndex = reset ? 0 : currentScreenIndex;
    change.Restart(this, Change(leaving, reset));
}

Routine MWCAirportCarChanger::Change(int leaving, bool reset) {
    if (leaving != 0)
        co_await CarLeave(leaving);
    if (reset) {
        engine.Stop();
    } else {
        co_await CarCome(currentCarIndex);
    }
    greenDeaf = {};
}

// Starts the three-second tweens and returns at once, so the caller has to wait for them. A
// leaving car gathers speed, an arriving one slows down.
void MWCAirportCarChanger::Drive(int index, float toX, bool arriving) {
    const Engine::Ease ease = arriving ? Engine::Ease::OutSine : Engine::Ease::InSine;
    for (Engine::SceneObject* o : {Car(index), Companion(index)})
        if (o)
            Engine::Tween::Move(*o, {toX, 0, 0}, 3).Axes(Engine::Axes::X).Ease(ease);
    if (Engine::SceneObject* car = Car(index)) {
        // Wheels, the car's first two children, turn the way it drives.
        const float dir = toX < car->GetTransform().Position().x ? 1.f : -1.f;
        Engine::Transform& t = car->GetTransform();
        for (int w = 0; w < 2 && w < t.ChildCount(); ++w)
            Engine::Tween::TurnBy(t.Child(w)->Owner(), {0, 0, dir * wheelTurns}, 3).Ease(Engine::Ease::InOutSine);
    }
}

Routine MWCAirportCarChanger::CarLeave(int index) {
    if (index == 2 && fuelTruck) {
        // The hose call does nothing if the hose is already in, but the second passes either way.
        fuelTruck->HoseGoIn();
        co_await Seconds(1);
    }
    if (index == 1 && conveyorCar) {
        // The arrows are toggles, so one is pressed only while its direction runs; pressing it on
        // a still belt would start the belt.
        if (conveyorCar->holdingL)
            conveyorCar->PressedLeft();
        if (conveyorCar->holdingR)
            conveyorCar->PressedRight();
    }
    Drive(index, carGoToThere, false);
    // The waits cover the drive: 2.1 + 0.9 makes 3 seconds for the truck, and 2.1 + 1 makes 3.1
    // for the loader, whose hold closes on the way.
    co_await Seconds(2.1f);
    if (index == 1) {
        if (airplaneInside)
            airplaneInside->SetActive(false);
        PlayOnce(*this, conveyorCarConnectToPlaneSound);
        co_await Seconds(1);
    } else {
        co_await Seconds(0.9f);
    }
}

Routine MWCAirportCarChanger::CarCome(int index) {
    // Refilling the gauge also clears the count of fillings, which lets the truck pump again on
    // this visit.
    if (index == 2 && fuelTruck)
        fuelTruck->ResetGauge();
    Drive(index, carGoToHere, true);
    if (index == 1) {
        // The loader's waits add up to 3.1 seconds, as long as the truck's single one, with the
        // hold opening shortly before the car stops.
        co_await Seconds(2.3f);
        if (airplaneInside)
            airplaneInside->SetActive(true);
        co_await Seconds(0.2f);
        PlayOnce(*this, conveyorCarConnectToPlaneSound);
        co_await Seconds(0.6f);
    } else {
        co_await Seconds(3.1f);
    }
    PlayOnce(*this, carStopSound);
    engine.Stop();
}

MW_COMPONENT(MWCAirportCarChanger, MWBehaviour, car1, car1Dynamic, car2, car2Dynamic, carScreen1, carScreen2,
             greenButton, leftArrow, rightArrow, carGoToHere, carGoToThere, airplaneInside, fuelTruck, conveyorCar,
             wheelTurns, conveyorCarConnectToPlaneSound, carLoopSound, carStopSound);

} // namespace Mirrowen::Locations
