/*
 * Turns the x position of a held car into CarDetected and CarLeft calls on up to three street
 * buttons. StartUp finds the buttons and subscribes Held, which then tests the car against each
 * button's zone.
 */
#include "locations/garage/street/detect_gate.hpp"

#include "engine/reflect/register.hpp"
#include "locations/garage/street/call_truck_new.hpp"
#include "locations/garage/street/entrance_button.hpp"

namespace Mirrowen::Locations {

namespace {

template <class T>
Ref<T> On(const Core::RGameObject& object) {
    return object.Target() ? object.Target()->Get<T>() : Ref<T>();
}

// Both bounds are strict: for the zone 100 to 104, x = 100 is outside and 100.5 inside.
bool Inside(float x, MWCGarageCarDetectGate::Zone zone) {
    return x > zone.from && x < zone.to;
}

} // namespace

void MWCGarageCarDetectGate::WhenStarted() {
    startUp.Restart(this, StartUp());
}

Routine MWCGarageCarDetectGate::StartUp() {
    co_await Engine::EndOfFrame();
    // Without a workshop button nothing is subscribed, and Ready stays false.
    if (!garageButton.Target())
        co_return;
    callTruckButton = On<MWCGarageCallTruckNew>(truckButton);
    garageEntranceButton = On<MWCGarageEntranceButton>(garageButton);
    carWashEntranceButton = On<MWCGarageEntranceButton>(carWashButton);
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerHold.Add<&MWCGarageCarDetectGate::Held>(this);
}

// The zones do not overlap, so at x = 102 the workshop's entrance hears CarDetected and the other
// two CarLeft, which ignores a car they have not listed.
void MWCGarageCarDetectGate::Held() {
    const float x = WorldPositionX();
    Ref<Engine::SceneObject> car(&Owner());
    if (garageEntranceButton) {
        if (Inside(x, WORKSHOP_DOOR))
            garageEntranceButton->CarDetected(car);
        else
            garageEntranceButton->CarLeft(car);
    }
    if (carWashEntranceButton) {
        if (Inside(x, CAR_WASH_DOOR))
            carWashEntranceButton->CarDetected(car);
        else
            carWashEntranceButton->CarLeft(car);
    }
    if (callTruckButton) {
        if (Inside(x, TOW_SPOT))
            callTruckButton->CarDetected(car);
        else
            callTruckButton->CarLeft(car);
    }
}

MW_COMPONENT(MWCGarageCarDetectGate, MWBehaviour, garageButton, carWashButton, truckButton);

} // namespace Mirrowen::Locations
