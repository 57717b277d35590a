// The paint machine's car screen: its arrows show the belt loader (car 1) or the fuel truck (car 2), and the green
// button sends the car shown to the aeroplane. A car already there drives off first, and the one shown follows; the
// green button on the car already there only sends it away. The belt loader docks with the aeroplane's open hold.
// The change runs on the machine, not on its screen, so closing the screen never leaves one half-way; the green
// button hears no tap until the change is over.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportFuelTruck;
class MWCAirportConveyorCar;

class MWCAirportCarChanger : public MWBehaviour {
public:
    Ref<Engine::SceneObject> car1, car1Dynamic, car2, car2Dynamic; // each car, and what moves with it
    Ref<Engine::SceneObject> carScreen1, carScreen2;
    Ref<MWClickableObject> greenButton, leftArrow, rightArrow;
    float carGoToHere = 0;                   // world x where a car stands at the aeroplane
    float carGoToThere = 0;                  // world x where it waits away from it
    Ref<Engine::SceneObject> airplaneInside; // the open hold, shown while the belt loader is docked
    Ref<MWCAirportFuelTruck> fuelTruck;
    Ref<MWCAirportConveyorCar> conveyorCar;
    float wheelTurns = 2;
    Ref<Engine::AudioClip> conveyorCarConnectToPlaneSound, carLoopSound, carStopSound;

    int currentScreenIndex = 1; // the car shown, 1 or 2
    int currentCarIndex = 0;    // the car at the aeroplane, 0 for none

    void ClickedGreenButton();
    bool Changing() const { return change.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void ClickedLeftArrow();
    void ClickedRightArrow();
    void ChangeCar();
    Routine Change(int leaving, bool reset);
    Routine CarLeave(int index);
    Routine CarCome(int index);
    Engine::SceneObject* Car(int index) const;
    Engine::SceneObject* Companion(int index) const;
    void Drive(int index, float toX, bool arriving);

    OwnSound engine;
    RoutineSlot change;
    Held greenDeaf;
};

} // namespace Mirrowen::Locations
