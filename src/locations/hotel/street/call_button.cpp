/*
 * A tap flips `called` and hands over between two routines: one blinks the light while no car is
 * called, the other drives the car and then settles the light or the car's place. The tap switches
 * the button's collider off and the end of the drive switches it on again, so the button takes no
 * tap in mid-drive.
 */
#include "locations/hotel/street/call_button.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/doors/door.hpp"
#include "locations/hotel/street/hotel_car.hpp"
#include "locations/shared/called_car.hpp"

namespace Mirrowen::Locations {

void MWCCallCar::WhenStarted() {
    if (button) {
        button->OnPointerUp.Add<&MWCCallCar::HandleClick>(this);
        button->SetCollider(true);
    }
    // If `called` was set before the start, the car stands at the stop at once, with no drive.
    if (called) {
        if (lightSprite)
            lightSprite->SetSprite(sprite1);
        PutCar(stopoffset);
    } else {
        lights.Restart(this, YSwitchLights());
        PutCar(startoffset);
    }
}

void MWCCallCar::PutCar(float offset) {
    if (car)
        car->SetWorldPositionX(WorldPositionX() + offset);
}

void MWCCallCar::PlayAtCar(const Ref<Engine::AudioClip>& clip) {
    if (clip && car)
        PlayOnce(*this, clip, {.at = car.Get()});
}

void MWCCallCar::PlayArriveSound() {
    PlayAtCar(arriveSound);
}

void MWCCallCar::PlayDepartSound() {
    PlayAtCar(departSound);
}

void MWCCallCar::HandleClick() {
    const bool was = called;
    called = !was;
    if (was) {
        PlayDepartSound();
        // The door is told to close before the drive below begins.
        if (car && car->door && car->door->isOpen())
            car->CloseDoor();
        switchlights = true;
        lights.Restart(this, YSwitchLights());
    } else {
        switchlights = false;
        PlayArriveSound();
    }
    if (button)
        button->SetCollider(false);
    // This runs for departures as well as arrivals, so a bellboy taken out at the door is put back
    // at the wheel. A seat already taken is left as it is.
    if (car && !car->frontSeat.empty() && car->frontSeat[0] && car->frontSeat[0]->Count() == 0 && rbellboy)
        if (Ref<MWDraggableObject> driver = rbellboy->Get<MWDraggableObject>()) {
            MWSocket& seat = *car->frontSeat[0];
            // Without a tag that fits the seat he stays where he is, and the car drives all the
            // same.
            if (std::optional<Core::MWSocketTag> tag = driver->ContainsSocketTag(seat.socketTag))
                seat.Receive(*driver, *tag);
        }
    drive.Restart(this, YMoveCar(!was));
}

Routine MWCCallCar::YSwitchLights() {
    return BlinkWhile(switchlights, lightSprite, sprite1, sprite2, delay);
}

Routine MWCCallCar::YMoveCar(bool arriving) {
    co_await DriveCalledCar(car, arriving, {WorldPositionX(), startoffset, stopoffset, startoffset2, speed});
    if (arriving) {
        if (lightSprite)
            lightSprite->SetSprite(sprite1);
    } else {
        // A departure ends on the far side, so the car jumps back to where the next arrival
        // begins.
        PutCar(startoffset);
    }
    if (button)
        button->SetCollider(true);
}

MW_REGISTER(MWCCallCar, MWBehaviour) {
    MW_FIELDS(MWCCallCar, lightSprite, arriveSound, departSound, sprite1, sprite2, delay, button, startoffset,
              stopoffset, startoffset2, speed, car, rbellboy)
}

} // namespace Mirrowen::Locations
