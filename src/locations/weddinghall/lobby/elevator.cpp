/*
 * Runs one of a pair of elevators whose doors, button and arrow are driven by taps, timers and one
 * door routine. A move goes from OpenDoors or CloseDoors through HoldDoor and MoveLeaves to
 * ReenableBoxcolliders, which frees the touch areas and sets isOpen. A button tap on open doors
 * adds a trip: SetRoomArrow takes the camera and the cabin to the twin, and OpenDoorsOnAnimFinish
 * opens the doors there. Timers are dropped together with CancelInvoke, so a new one has to be set
 * after the call that cancels.
 */
#include "locations/weddinghall/lobby/elevator.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "saving/settings/mw_save_manager.hpp"

namespace Mirrowen::Locations {

void MWCWeddingElevator::WhenStarted() {
    if (door)
        door->OnPointerDown.Add<&MWCWeddingElevator::Door_OnPointerDown>(this);
    if (button)
        button->OnPointerDown.Add<&MWCWeddingElevator::Button_OnPointerDown>(this);
    if (dummyClick)
        dummyClick->SetEnabled(false);
    PlaceLeaves(doorMoveLimits.x);
    doorHolds.clear();
    // The leaves stand shut, so the doors are shut whatever was stored: open doors would close with no move.
    isOpen = false;
    EnableCabin(false);
    if (doorsOpened && !openedSound)
        openedSound = BorrowSound(*this, doorsOpened, {.keep = true, .at = this});
}

// The arrow's side comes from the last room's name, not from the stored isUp: "Party" means up and
// plays animStart. That matches AnimPlay, which plays animStart on the way up and then flips isUp.
void MWCWeddingElevator::WhenLoaded() {
    const Ref<Core::MWSaveManager> saves = Core::MWSaveManager::Instance;
    isUp = saves && saves->LastRoomName() == "Party";
    if (arrow)
        arrow->Play(isUp ? animStart : animEnd);
    if (doorsOpened && !openedSound)
        openedSound = BorrowSound(*this, doorsOpened, {.keep = true, .at = this});
}

// The cabin's floor catches no one while the doors are shut; but it stays under those who ride in it, who would
// otherwise drop through it onto the floor in front.
void MWCWeddingElevator::EnableCabin(bool on) {
    const Ref<Engine::SceneObject>& cabin = elevatorColliders.Target();
    if (!cabin || (!on && cabin->GetInChildren<MWDraggableObject>(true)))
        return;
    for (const Ref<Engine::EdgeCollider2D>& edge : cabin->GetAllInChildren<Engine::EdgeCollider2D>(true))
        edge->SetEnabled(on);
}

// Each call adds one hold per box and drops none, so calls may overlap, as they do when a trip
// locks the twin's doors and its OpenDoors locks them again. ReenableBoxcolliders clears them all
// together.
void MWCWeddingElevator::HoldDoor() {
    if (!door)
        return;
    for (const Ref<Engine::BoxCollider2D>& box : door->Owner().GetAllInChildren<Engine::BoxCollider2D>(true))
        doorHolds.push_back(Hold(Ref<Engine::Collider2D>(box)));
}

void MWCWeddingElevator::PlaceLeaves(float offset) {
    if (leftDoor)
        leftDoor->SetLocalPosition({-offset, 0, 0});
    if (rightDoor)
        rightDoor->SetLocalPosition({offset, 0, 0});
}

// --- Taps.

void MWCWeddingElevator::Button_OnPointerDown() {
    if (button)
        buttonHold = Hold(button->EventCollider());
    Engine::CancelInvoke(*this);
    if (isOpen) {
        // CloseDoors cancels this elevator's timers, so the trip has to be queued after it; queued
        // first, it would be lost. The delay equals the door move, so the trip starts as the
        // leaves meet.
        CloseDoors();
        After(*this, doorMoveTime, &MWCWeddingElevator::SetRoomArrow);
    } else {
        OpenDoors();
    }
}

void MWCWeddingElevator::Door_OnPointerDown() {
    if (button)
        buttonHold = Hold(button->EventCollider());
    if (isOpen)
        CloseDoors();
    else
        OpenDoors();
}

// --- The doors.

void MWCWeddingElevator::OpenDoors() {
    HoldDoor();
    MoveDoors(doorMoveLimits.y, true);
}

void MWCWeddingElevator::CloseDoors() {
    HoldDoor();
    EnableCabin(false);
    Engine::CancelInvoke(*this);
    MoveDoors(doorMoveLimits.x, false);
}

void MWCWeddingElevator::MoveDoors(float to, bool opening) {
    doorMove.Restart(this, MoveLeaves(to, opening));
}

// The leaves start from where they stand, so a move that replaces an unfinished one does not jump.
// With to = 2 and the leaves at -0.5 and 0.5, halfway gives -0.5 + (-2 + 0.5) * 0.5 = -1.25 on the
// left and 1.25 on the right.
Routine MWCWeddingElevator::MoveLeaves(float to, bool opening) {
    const float leftFrom = leftDoor ? leftDoor->LocalPosition().x : -to;
    const float rightFrom = rightDoor ? rightDoor->LocalPosition().x : to;
    co_await Over(doorMoveTime, [this, leftFrom, rightFrom, to](float t) {
        if (leftDoor) {
            const Vec3 p = leftDoor->LocalPosition();
            leftDoor->SetLocalPosition({leftFrom + (-to - leftFrom) * t, p.y, p.z});
        }
        if (rightDoor) {
            const Vec3 p = rightDoor->LocalPosition();
            rightDoor->SetLocalPosition({rightFrom + (to - rightFrom) * t, p.y, p.z});
        }
    });
    ReenableBoxcolliders(opening);
}

// Stopping the routine keeps its closing call to ReenableBoxcolliders from running: isOpen and the
// holds stay as they are until a later move ends. The leaves go to the shut position at once.
void MWCWeddingElevator::StopCloseDoors() {
    doorMove.Stop();
    Engine::CancelInvoke(*this);
    PlaceLeaves(doorMoveLimits.x);
}

void MWCWeddingElevator::ReenableBoxcolliders(bool opened) {
    doorHolds.clear();
    buttonHold.Release();
    isOpen = opened;
    if (!isOpen)
        return;
    EnableCabin(true);
    if (openedSound)
        openedSound->Play();
    // CloseDoors cancels this timer, so doors shut by hand get no second close.
    After(*this, AutoClose, &MWCWeddingElevator::AutoCloseDoors);
}

// --- The trip.

void MWCWeddingElevator::SetRoomArrow() {
    const Ref<MWCWeddingElevator> other = Twin();
    if (!other)
        return;
    if (const Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->GoToRoom(&other->RoomTag, other->roomStartPos, 0);
    other->HoldDoor();
    if (other->dummyClick)
        other->dummyClick->SetEnabled(true);
    Engine::CancelInvoke(*this);
    CloseDoors();
    buttonHold.Release();
    AnimPlay();
    other->AnimPlay();
    // The state's length is only tested, not used: a length above 0 gives a wait of 1 second,
    // anything else 0.
    const float wait = arrow && arrow->StateLength() > 0 ? 1.f : 0.f;
    After(*this, wait, &MWCWeddingElevator::OpenDoorsOnAnimFinish);
    if (const Ref<Engine::SceneObject>& cabin = elevatorColliders.Target())
        if (other->parentObj) {
            cabin->GetTransform().SetParent(&other->parentObj->GetTransform(), true);
            cabin->GetTransform().SetLocalPosition({0, 0, 0});
        }
}

void MWCWeddingElevator::AnimPlay() {
    if (arrow)
        arrow->Play(isUp ? animEnd : animStart);
    isUp = !isUp;
}

void MWCWeddingElevator::OpenDoorsOnAnimFinish() {
    const Ref<MWCWeddingElevator> other = Twin();
    if (!other)
        return;
    other->StopCloseDoors();
    other->OpenDoors();
    if (other->dummyClick)
        other->dummyClick->SetEnabled(false);
}

MW_REGISTER(MWCWeddingElevator, MWBehaviour) {
    using E = MWCWeddingElevator;
    MW_FIELDS(E, elevatorColliders, door, button, leftDoor, rightDoor, arrow, animStart, animEnd, doorMoveLimits,
              doorMoveTime, RoomTag, roomStartPos, parentObj, isUp, dummyClick, doorsOpened, twin, isOpen);
    type.Operation<&E::CloseDoors>("CloseDoors");
    type.Operation<&E::SetRoomArrow>("SetRoomArrow");
    type.Operation<&E::OpenDoorsOnAnimFinish>("OpenDoorsOnAnimFinish");
}

} // namespace Mirrowen::Locations
