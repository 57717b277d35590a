/*
 * At start the vehicle looks up its parts through the scene references it was given: the hose or
 * mask on its line, and whatever drives its lights. After that it is a set of commands that pass
 * work on to those parts, and most accept a missing part by doing nothing. Closing the doors is
 * the one that takes time, as a routine whose progress ClosingDoors reports. Discard and Unlock
 * form a pair: the first empties the sockets and shuts their colliders, the second opens them
 * again.
 */
#include "locations/firestation/garage/vehicle.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/firestation/garage/hose.hpp"
#include "locations/firestation/vehicles/emergency_lights.hpp"
#include "locations/firestation/vehicles/roller_shutter.hpp"
#include "locations/shared/hospital_mask.hpp"

namespace Mirrowen::Locations {

void MWCFireStationFireAmbulanceTruck::WhenStarted() {
    if (line)
        targetJoint = line->GetInChildren<Engine::TargetJoint2D>(true);
    if (lights) {
        _light = lights->Get<MWCFireStationCarLights>();
        fsm = lights->Get<Engine::StateMachine>();
    }
    // The line's end carries the hose or the mask; without a pulling joint the line's children are looked at.
    if (targetJoint) {
        hose = targetJoint->Get<MWCFireStationTruckHose>();
        hose2 = targetJoint->Get<MWCHospitalMask>();
    } else if (line) {
        hose = line->GetInChildren<MWCFireStationTruckHose>(true);
        hose2 = line->GetInChildren<MWCHospitalMask>(true);
    }
    // A hose whose head is no link of its chain names the line as its reel.
    if (!hose && line)
        for (const auto& candidate : Owner().GetAllInChildren<MWCFireStationTruckHose>(true))
            if (candidate->startLine.Get() == line.Get()) {
                // The hose is matched by its startLine being this very line, so another hose under
                // the same vehicle isn't taken by mistake.
                hose = candidate;
                break;
            }
    // YCloseDoors takes these bodies out of the simulation while it waits; a start puts them back
    // so that the doors can be tapped.
    for (const auto& door : door1)
        if (door)
            if (const auto body = door->Get<Engine::Rigidbody2D>())
                body->SetSimulated(true);
    Unlock();
}

// Compares identity, so an equal-looking socket on another vehicle doesn't count; empty entries
// can't match.
bool MWCFireStationFireAmbulanceTruck::Seats(const MWSocket& socket) const {
    for (const auto& seat : charSockets)
        if (seat.Get() == &socket)
            return true;
    return false;
}

void MWCFireStationFireAmbulanceTruck::CloseDoors() {
    // A second call while the doors are closing starts the routine over, and with it the 0.55 s
    // wait.
    closing.Restart(this, YCloseDoors());
}

Routine MWCFireStationFireAmbulanceTruck::YCloseDoors() {
    for (const auto& machine : doorsFsm)
        if (machine)
            machine->SendEvent("ev0");
    for (const auto& shutter : door2)
        if (shutter)
            shutter->CloseDoor();
    // Without tap doors the routine ends here, so ClosingDoors turns false at once and says
    // nothing of how far the shutters or state machines have got.
    if (door1.empty())
        co_return;
    // The tap doors are shut by their own animation; they hear no finger until it has played.
    for (const auto& door : door1)
        if (door)
            if (const auto body = door->Get<Engine::Rigidbody2D>())
                body->SetSimulated(false);
    co_await Seconds(0.55f);
    // Doors already in their original state are left out, so just those that were moved are
    // played.
    for (const auto& door : door1)
        if (door && !door->isInOriginalState())
            door->PlayAnimation(true);
    for (const auto& door : door1)
        if (door)
            if (const auto body = door->Get<Engine::Rigidbody2D>())
                body->SetSimulated(true);
}

void MWCFireStationFireAmbulanceTruck::SetLight(bool on) {
    // A state machine takes precedence: when there is one, _light is not touched, even if it was
    // found too.
    if (fsm)
        fsm->SendEvent(on ? "ev2" : "ev0");
    else if (_light) {
        if (on)
            _light->StartLights();
        else
            _light->StopLights();
    }
}

void MWCFireStationFireAmbulanceTruck::ShowMud() {
    if (!mud)
        return;
    for (Engine::Transform* patch : mud->GetTransform().Children())
        patch->Owner().SetActive(true);
}

void MWCFireStationFireAmbulanceTruck::HideMud() {
    if (!mud)
        return;
    for (Engine::Transform* patch : mud->GetTransform().Children())
        patch->Owner().SetActive(false);
}

bool MWCFireStationFireAmbulanceTruck::HasMud() const {
    // The first patch speaks for all, which holds as long as they are switched together, as
    // ShowMud and HideMud do. It reads the patch's own flag, so hiding a parent doesn't make the
    // vehicle count as washed.
    return mud && mud->GetTransform().ChildCount() > 0 && mud->GetTransform().Child(0)->Owner().ActiveSelf();
}

// A mask worn by a patient stays on her; a hose or a mask left out goes back to its holder.
void MWCFireStationFireAmbulanceTruck::ResetLine() {
    if (hose2 && !hose2->isEquiped)
        hose2->GoBack();
    if (hose)
        hose->GoBack();
}

void MWCFireStationFireAmbulanceTruck::Unlock() {
    for (const auto& socket : discardSocket)
        if (socket)
            if (const auto c = socket->Collider())
                c->SetEnabled(true);
}

void MWCFireStationFireAmbulanceTruck::Discard() {
    for (const auto& socket : discardSocket)
        if (socket) {
            // Emptied first, then shut: the collider stays disabled until Unlock.
            socket->DiscardAll();
            if (const auto c = socket->Collider())
                c->SetEnabled(false);
        }
}

MW_COMPONENT(MWCFireStationFireAmbulanceTruck, MWBehaviour, line, charSockets, discardSocket, lights, doorsFsm, door1,
             door2, mud);

} // namespace Mirrowen::Locations
