/*
 * Runs a timed ride as a routine that nudges moveThis a little each frame, started when a doll is
 * seated and cut short by StopRide. However a ride ends, it has to give back the rider's held
 * colliders and silence the tune. Reset is a separate step for the angle, the resting place and
 * the signs, so whoever wants the machine at rest calls StopRide first and then Reset.
 */
#include "locations/mall/first_floor/coin_ride.hpp"

#include <cmath>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/location_kit/prop_sound.hpp"

namespace Mirrowen::Locations {

void MWCMallSlotMachine::WhenStarted() {
    if (socket && moveThis) {
        socket->OnReceivedObject.Add<&MWCMallSlotMachine::Seated>(this);
        socket->OnRemovedObject.Add<&MWCMallSlotMachine::Left>(this);
        socket->OnDiscardObject.Add<&MWCMallSlotMachine::Left>(this);
    }
    Reset();
    // The second reset, half a second on, also ends a ride begun in the meantime.
    settle.Restart(this, ResetSoon());
}

Routine MWCMallSlotMachine::ResetSoon() {
    co_await Seconds(0.5f);
    StopRide();
    Reset();
}

// Does not end a running ride, which would go on moving the part away from its rest. The part
// keeps its depth.
void MWCMallSlotMachine::Reset() {
    angle = 0;
    if (moveThis) {
        const Vec3 p = moveThis->LocalPosition();
        moveThis->SetLocalPosition({defPos.x, defPos.y, p.z});
    }
    if (empty)
        empty->SetEnabled(true);
    if (occupied)
        occupied->SetEnabled(false);
    if (soundManager)
        soundManager->Stop(0);
}

void MWCMallSlotMachine::Seated(Ref<MWDraggableObject> draggable) {
    if (!draggable->Get<Extensions::MWECharacterController>())
        return;
    Play(draggable);
    if (empty)
        empty->SetEnabled(false);
    if (occupied)
        occupied->SetEnabled(true);
}

void MWCMallSlotMachine::Play(Ref<MWDraggableObject> draggable) {
    ride.Restart(this, Ride(draggable));
}

Routine MWCMallSlotMachine::Ride(Ref<MWDraggableObject> rider) {
    if (soundManager)
        soundManager->Play(0);
    // The holds live in riderHeld, so the rider stays untouchable until that list is cleared.
    if (ignoreDraggable && rider)
        for (const Ref<Engine::Collider2D>& c : rider->Owner().GetAll<Engine::Collider2D>())
            riderHeld.push_back(Hold(c));
    angle = std::fmod(angle, 360.f);
    const float end = Engine::Time() + duration;
    while (Engine::Time() < end) {
        co_await NextFrame();
        // Breaks instead of returning, so that the holds and the tune are still let go below.
        if (!moveThis)
            break;
        // At the default speed a full turn takes 5 seconds, so a ride of 10 seconds goes round
        // twice.
        angle += speed * Engine::DeltaTime();
        const Vec3 p = moveThis->Position();
        moveThis->SetPosition({p.x + radius * std::cos(angle), p.y + radius * std::sin(angle), p.z});
    }
    riderHeld.clear();
    if (soundManager)
        soundManager->Stop(0);
}

// The doll taken off: the ride ends where it is; only a reset brings the riding part back.
void MWCMallSlotMachine::Left() {
    if (empty)
        empty->SetEnabled(true);
    if (occupied)
        occupied->SetEnabled(false);
    StopRide();
}

// A stopped routine never reaches the last lines of Ride, so their clean-up is repeated here.
void MWCMallSlotMachine::StopRide() {
    ride.Stop();
    riderHeld.clear();
    if (soundManager)
        soundManager->Stop(0);
}

void MWCMallSlotMachine::WhenSaving() {
    StopRide();
    Reset();
}

// The flag is ignored: going into a pause and coming out of it both put the ride at rest.
void MWCMallSlotMachine::WhenPaused(bool) {
    StopRide();
    Reset();
}

void MWCMallSlotMachine::WhenFocused(bool) {
    StopRide();
    Reset();
}

MW_REGISTER(MWCMallSlotMachine, MWBehaviour) {
    MW_FIELDS(MWCMallSlotMachine, socket, moveThis, duration, defPos, soundManager, empty, occupied, ignoreDraggable,
              angle, speed, radius);
}

} // namespace Mirrowen::Locations
