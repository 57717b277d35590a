/*
 * The door's events switch the front seats' colliders, while `StartCar` and `StopCar` frame the
 * drive by setting the running flag and starting or stopping the wheel routine under a tag.
 */
#include "locations/hotel/street/hotel_car.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/doors/door.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCHotelCar::WhenStarted() {
    if (door) {
        door->onOpening.Add<&MWCHotelCar::HandleDoorOpen>(this);
        door->onClosing.Add<&MWCHotelCar::HandleDoorClose>(this);
    }
}

void MWCHotelCar::HandleDoorOpen() {
    SetFrontSeats(true);
}

void MWCHotelCar::HandleDoorClose() {
    SetFrontSeats(false);
}

void MWCHotelCar::SetFrontSeats(bool on) {
    for (const Ref<MWSocket>& seat : frontSeat)
        if (seat)
            seat->SetCollider(on);
}

void MWCHotelCar::SetSmoke(float rate) {
    if (smokePart)
        if (Ref<Engine::ParticleSystem> ps = smokePart->ParticleSystem())
            ps->rateOverTime = rate;
}

// Built from the car's id, so that `StopCar` names the very routine `StartCar` began: id 7 gives
// "hotelcar7".
std::string MWCHotelCar::Tag() const {
    return "hotelcar" + std::to_string(Id());
}

// The wheels turn in a routine of the car's own, so that it ends with the car.
void MWCHotelCar::StartCar() {
    isRunning = true;
    SetSmoke(runningSmoke);
    if (!wheels.empty())
        Engine::StartRoutine(*this, YRunwheel(), Tag());
}

void MWCHotelCar::StopCar() {
    // The smoke keeps its driving rate after this, until `ResetParticle` lowers it.
    isRunning = false;
    if (!wheels.empty())
        Engine::StopRoutine(*this, Tag());
}

void MWCHotelCar::ResetParticle() {
    SetSmoke(idleSmoke);
}

void MWCHotelCar::CloseDoor() {
    if (door)
        door->Close(true);
}

Routine MWCHotelCar::YRunwheel() {
    // One wheel turns per frame, so with two wheels each moves 30 degrees every second frame and
    // comes full circle in 24 frames.
    do {
        bool turned = false;
        for (const Ref<Engine::SpriteRenderer>& wheel : wheels) {
            if (!wheel)
                continue;
            Engine::Transform& t = wheel->GetTransform();
            Vec3 e = t.LocalEulerAngles();
            e.z += wheelStep;
            t.SetLocalEulerAngles(e);
            turned = true;
            co_await NextFrame();
        }
        // With no wheel present the pass above never waits, so this wait keeps the loop from
        // holding up the frame.
        if (!turned)
            co_await NextFrame();
    } while (isRunning);
}

MW_COMPONENT(MWCHotelCar, MWBehaviour, frontSeat, backSeat, door, wheels, smokePart);

} // namespace Mirrowen::Locations
