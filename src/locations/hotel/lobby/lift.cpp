/*
 * Opens and shuts one floor's doors by means of two timers and a panel of three buttons.
 * HandlePointerDown brings the cabin here, opens the doors and sets reset to shut them after 5
 * seconds. A floor's button leads to ElevatorClose instead, which locks this lift through
 * canPress, has follow call HandleClick on the linked lift after 1.5 seconds and has reset unlock
 * this one after 2. Both paths end in ResetElevator, with the doors shut and the call button on
 * its way back.
 */
#include "locations/hotel/lobby/lift.hpp"

#include <algorithm>

#include "core/rooms/mw_room.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "extensions/doors/door.hpp"
#include "extensions/vehicles/driven_by_finger.hpp"

namespace Mirrowen::Locations {

namespace {

void SetTapArea(const Ref<MWClickableObject>& c, bool on) {
    if (c)
        if (Ref<Engine::Collider2D> col = c->Get<Engine::Collider2D>())
            col->SetEnabled(on);
}

// A hidden floor button is switched off whole: it is a room arrow, which switches its own touch area back on after
// each trip.
void ShowFloor(const Ref<MWClickableObject>& c, bool shown) {
    if (c)
        c->Owner().SetActive(shown);
}

void SetPicture(const Ref<MWClickableObject>& c, bool shown) {
    if (c)
        for (const Ref<Engine::SpriteRenderer>& s : c->Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
            s->SetEnabled(shown);
}

void SetSize(const Ref<MWClickableObject>& c, float scale) {
    if (c)
        c->GetTransform().SetLocalScale({scale, scale, 1});
}

void SetOffset(const Ref<MWClickableObject>& c, float x) {
    if (c)
        c->SetLocalPositionX(x);
}

// One step of the panel's quick, speeding-up move: the progress grows by itself plus three frames' worth.
float Step(float p) {
    // At 60 frames a second p runs 0.05, 0.15, 0.35, 0.75, 1.55, so a move takes five frames. The
    // result can pass 1, which is why the callers cap it before blending.
    return p + std::clamp(p + 3 * Engine::DeltaTime(), 0.f, 1.f);
}

} // namespace

void MWCHotelElevator::WhenStarted() {
    starting.Restart(this, WaitForCabin());
}

Routine MWCHotelElevator::WaitForCabin() {
    // The cabin floor may not be found yet at start, so it is looked for each frame. The button
    // handlers are added only afterwards, and until then canPress is false, which also turns away
    // a linked lift's HandleClick.
    while (!rCollider.GetTarget<Engine::EdgeCollider2D>())
        co_await NextFrame();
    elevatorCollider = rCollider.GetTarget<Engine::EdgeCollider2D>();
    rColliderParent = Ref<Engine::Transform>(elevatorCollider->GetTransform().Parent());
    canPress = true;
    if (button)
        button->OnPointerUp.Add<&MWCHotelElevator::HandleCall>(this);
    if (button1)
        button1->OnPointerDown.Add<&MWCHotelElevator::HandleButtonDown1>(this);
    if (button2)
        button2->OnPointerDown.Add<&MWCHotelElevator::HandleButtonDown2>(this);
    ChangeButtons(true);
    SetCollidersE(true);
    ResetElevator();
}

bool MWCHotelElevator::isOnFloor() const {
    return location && location->GetTransform().ChildCount() > 0;
}

Ref<Engine::Collider2D> MWCHotelElevator::Collider2() const {
    return colliders2.GetTarget<Engine::Collider2D>();
}

void MWCHotelElevator::HandleCall(Ref<MWBehaviour>, Vec2) {
    // A tap on the call button counts whatever canPress says; a linked lift's call goes through
    // HandleClick and is dropped while the lock is on.
    canPress = true;
    HandlePointerDown();
}

void MWCHotelElevator::HandleClick(Ref<MWBehaviour>) {
    if (canPress)
        HandlePointerDown();
}

void MWCHotelElevator::HandlePointerDown() {
    if (!canPress)
        return;
    SetCollidersE(false);
    ChangeButtons(false);
    // The floor's parent is moved rather than the floor itself, so everything under that parent
    // rides along.
    if (rColliderParent && location) {
        rColliderParent->SetPosition(location->GetTransform().Position());
        rColliderParent->SetParent(&location->GetTransform());
    }
    if (elevatorCollider)
        elevatorCollider->SetEnabled(true);
    PlayOnce(*this, openSound, {.at = this});
    Doors(true);
    // The 5 seconds count from the latest opening: opened again after 3, the doors stay open until
    // second 8.
    reset.Cancel();
    reset = After(*this, OpenTime, &MWCHotelElevator::ResetElevator);
}

void MWCHotelElevator::HandleButtonDown1() {
    if (canPress)
        ElevatorClose(true);
}

void MWCHotelElevator::HandleButtonDown2() {
    if (canPress)
        ElevatorClose(false);
}

void MWCHotelElevator::ElevatorClose(bool first) {
    // The pending 5-second shut has to go first, or it could unlock the lift and reset the panel
    // in the middle of the ride.
    reset.Cancel();
    SetTapArea(Ref<MWClickableObject>(button1), false);
    SetTapArea(Ref<MWClickableObject>(button2), false);
    canPress = false;
    PlayOnce(*this, closeSound, {.at = this});
    PushDrivable();
    Doors(false);
    follow.Cancel();
    follow = After(*this, RideTime, first ? &MWCHotelElevator::Elevator1Opening : &MWCHotelElevator::Elevator2Opening);
    reset = After(*this, ResetTime, &MWCHotelElevator::ResetElevator);
}

void MWCHotelElevator::Elevator1Opening() {
    if (Ref<MWCHotelElevator> other = relevator1.GetTarget<MWCHotelElevator>())
        other->HandleClick(Ref<MWBehaviour>(this));
}

void MWCHotelElevator::Elevator2Opening() {
    if (Ref<MWCHotelElevator> other = relevator2.GetTarget<MWCHotelElevator>())
        other->HandleClick(Ref<MWBehaviour>(this));
}

// The cabin's floor stays a floor while the doors are shut: switched off, what rides in the cabin would be dropped
// through it when the game next starts.
void MWCHotelElevator::ResetElevator() {
    reset.Cancel();
    canPress = true;
    ChangeButtons(true);
    PushDrivable();
    SetCollidersE(true);
    PlayOnce(*this, closeSound, {.at = this});
    Doors(false);
}

void MWCHotelElevator::SetCollidersE(bool closed) {
    // The listed colliders follow closed and the one from colliders2 does the opposite. With
    // nothing under location, the latter is left as it was.
    for (const Ref<Engine::Collider2D>& c : colliders)
        if (c)
            c->SetEnabled(closed);
    if (isOnFloor())
        if (Ref<Engine::Collider2D> open = Collider2())
            open->SetEnabled(!closed);
}

void MWCHotelElevator::Doors(bool open) {
    if (!ElevatorDoor)
        return;
    for (const Ref<Extensions::MWEDoor>& door : ElevatorDoor->GetAllInChildren<Extensions::MWEDoor>(true))
        open ? door->Open(true) : door->Close(true);
}

// Only a vehicle of this lift's own floor is pushed: each floor's lift names the same vehicle, and one standing on
// another floor is no business of this doorway.
void MWCHotelElevator::PushDrivable() {
    const Ref<Extensions::MWEDrivable> car = drivable.GetTarget<Extensions::MWEDrivable>();
    const Ref<Engine::Collider2D> open = Collider2();
    if (!car || !open)
        return;
    const Ref<Core::MWRoom> room = car->GetInParent<Core::MWRoom>(true);
    if (!room || room->RoomTag.RoomName != thisRoom.RoomName)
        return;
    Engine::Transform* parent = open->GetTransform().Parent();
    // A vehicle already under the doorway's parent is left where it is, even between minPosY and
    // maxPosY.
    if (car->GetTransform().Parent() == parent)
        return;
    const float y = car->WorldPositionY();
    // With a doorway from -1 to 1, a vehicle at 0 goes to -1.1, one at 2 is hung under the
    // doorway's parent and one at -2 stays. The extra 0.1 puts it outside the range, so the later
    // call from ResetElevator does not move it again.
    if (y >= minPosY && y <= maxPosY)
        car->SetWorldPositionY(minPosY - 0.1f);
    else if (y > maxPosY && parent)
        car->GetTransform().SetParent(parent);
}

void MWCHotelElevator::ChangeButtons(bool start) {
    // The panel changes only with all three buttons set. Both routines share one slot, so a new
    // change replaces the one under way and the two do not resize the same buttons at once.
    if (!button || !button1 || !button2)
        return;
    panel.Restart(this, start ? ToCall() : ToDestinations());
}

// Runs in three moves: the call button swells to 1.3, then shrinks to 0.2 and gives way to the
// floor buttons, which grow from 0.2 while sliding apart. Their tap areas come on only after the
// last move, so a half-grown button takes no tap.
Routine MWCHotelElevator::ToDestinations() {
    const Ref<MWClickableObject> one(button1), two(button2);
    SetTapArea(button, false);
    for (const Ref<MWClickableObject>& b : {one, two}) {
        SetTapArea(b, false);
        ShowFloor(b, false);
    }
    for (float p = 0; p < 1;) {
        p = Step(p);
        SetSize(button, std::lerp(1.f, 1.3f, std::min(p, 1.f)));
        co_await NextFrame();
    }
    for (float p = 0; p < 1;) {
        p = Step(p);
        SetSize(button, std::lerp(1.3f, 0.2f, std::min(p, 1.f)));
        co_await NextFrame();
    }
    SetPicture(button, false);
    SetTapArea(button, false);
    for (const Ref<MWClickableObject>& b : {one, two}) {
        // The size is set before the button is shown, so that it does not appear at full size
        // first.
        SetSize(b, 0.2f);
        ShowFloor(b, true);
        SetTapArea(b, false);
    }
    for (float p = 0; p < 1;) {
        p = Step(p);
        const float t = std::min(p, 1.f);
        for (const Ref<MWClickableObject>& b : {one, two})
            SetSize(b, std::lerp(0.2f, 1.f, t));
        SetOffset(one, std::lerp(0.f, ButtonOffset, t));
        SetOffset(two, std::lerp(0.f, -ButtonOffset, t));
        co_await NextFrame();
    }
    SetTapArea(one, true);
    SetTapArea(two, true);
}

Routine MWCHotelElevator::ToCall() {
    const Ref<MWClickableObject> one(button1), two(button2);
    SetTapArea(button, false);
    SetTapArea(one, false);
    SetTapArea(two, false);
    // ToDestinations left the call button at 0.2, so the floor buttons shrink to that same size
    // before the swap.
    for (float p = 0; p < 1;) {
        p = Step(p);
        const float t = std::min(p, 1.f);
        for (const Ref<MWClickableObject>& b : {one, two})
            SetSize(b, std::lerp(1.f, 0.2f, t));
        SetOffset(one, std::lerp(ButtonOffset, 0.f, t));
        SetOffset(two, std::lerp(-ButtonOffset, 0.f, t));
        co_await NextFrame();
    }
    ShowFloor(one, false);
    ShowFloor(two, false);
    SetPicture(button, true);
    for (float p = 0; p < 1;) {
        p = Step(p);
        SetSize(button, std::lerp(0.2f, 1.f, std::min(p, 1.f)));
        co_await NextFrame();
    }
    SetTapArea(button, true);
}

MW_REGISTER(MWCHotelElevator, MWBehaviour) {
    using E = MWCHotelElevator;
    MW_FIELDS(E, colliders, colliders2, relevator1, relevator2, drivable, rCollider, openSound, closeSound);
    MW_FIELDS(E, minPosY, maxPosY, thisRoom, location, ElevatorDoor, button, button1, button2);
    type.Operation<&E::Elevator1Opening>("Elevator1Opening");
    type.Operation<&E::Elevator2Opening>("Elevator2Opening");
    type.Operation<&E::ResetElevator>("ResetElevator");
}

} // namespace Mirrowen::Locations
