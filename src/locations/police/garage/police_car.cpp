/*
 * Runs the car's trip as a chain of callbacks: the garage door reaching its end frame starts
 * DriveOut, the outward tween completes into CallMoveBack, and the return tween completes into
 * EnableButton. EnableButton then plays a raised garage door back, and the door's start-frame
 * callback ends the return sound and the smoke. SetUp must get past its wait first, because it
 * finds the door and subscribes to it. Smoke and engine sound are timed by routines running beside
 * the tweens, each in its own slot. EnableButton undoes what the departure switched off, so it
 * also serves to set the resting state at start.
 */
#include "locations/police/garage/police_car.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/police/garage/car_jack.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;
using Extensions::MWEClickObjectAnimation;

namespace {
// Switches box colliders only; colliders of another shape on the part keep their state.
void EnableBoxColliders(Engine::SceneObject& part, bool enabled) {
    for (const Ref<Engine::BoxCollider2D>& c : part.GetAllInChildren<Engine::BoxCollider2D>(true))
        c->SetEnabled(enabled);
}
} // namespace

void MWCPoliceCarController::WhenStarted() {
    setUp.Restart(this, SetUp());
}

Routine MWCPoliceCarController::SetUp() {
    particle = GetInChildren<Extensions::MWEInstantiateParticleSystem>();
    Smoke(false);
    // The garage door is found again by its identifier after a load: until then the car waits.
    while (!door.IsAssigned())
        co_await NextFrame();
    Engine::SceneObject* doorObject = door;
    doorAnim = doorObject->Get<MWEClickObjectAnimation>();
    if (doorAnim) {
        doorAnim->onEndAnimReached.Add<&MWCPoliceCarController::DoorAnim_onEndAnimReached>(this);
        doorAnim->onStartAnimReached.Add<&MWCPoliceCarController::DoorAnim_onStartAnimReached>(this);
    }
    // The hovers are collected once, here, so one added under the car later would not get this
    // filter.
    for (const Ref<MWHovering>& hover : Owner().GetAllInChildren<MWHovering>())
        hover->draggableIgnoreInterogations.Add<&MWCPoliceCarController::IgnoreCharacter>(this);
    if (leftTireSocket) {
        leftTireSocket->OnRemovedObject.Add<&MWCPoliceCarController::LeftTireSocket_OnRemovedObject>(this);
        leftTireSocket->OnReceivedObject.Add<&MWCPoliceCarController::LeftTireSocket_OnReceivedObject>(this);
    }
    if (rightTireSocket) {
        rightTireSocket->OnRemovedObject.Add<&MWCPoliceCarController::RightTireSocket_OnRemovedObject>(this);
        rightTireSocket->OnReceivedObject.Add<&MWCPoliceCarController::RightTireSocket_OnReceivedObject>(this);
    }
    LockDoor();
    ac = BorrowSound(*this, engineStartSound, {.keep = true, .at = this});
    ac2 = BorrowSound(*this, driveAwaySound, {.keep = true, .at = this});
    ac3 = BorrowSound(*this, driveBackSound, {.keep = true, .at = this});
    if (ac3)
        ac3->SetLoop(Enabled());
    // Only y is kept from the current position: a car found at x = 15 starts at 9.81 again.
    const Vec3 at = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({PARKED_X, at.y, 0});
    StopRoutines();
    EnableButton();
    if (ac2 && ac2->IsPlaying())
        ac2->Stop();
}

// True only for a draggable that carries a character controller; a null draggable gives false.
bool MWCPoliceCarController::IgnoreCharacter(Ref<MWDraggableObject> draggable, Vec2) const {
    return draggable && draggable->Get<Extensions::MWECharacterController>();
}

void MWCPoliceCarController::SetTyreOrder(const Ref<MWSocket>& socket, int order) {
    if (socket)
        socket->SetSortingOrder(order);
}

// The order goes from 33 to 85 when a tyre comes off, and the tyre's own colliders are all
// switched on so that it can be picked up again.
void MWCPoliceCarController::TyreOut(const Ref<MWSocket>& socket, Ref<MWDraggableObject> tyre) {
    SetTyreOrder(socket, TYRE_OUT_ORDER);
    for (const Ref<Engine::Collider2D>& c : tyre->Owner().GetAll<Engine::Collider2D>())
        c->SetEnabled(true);
}

void MWCPoliceCarController::LeftTireSocket_OnRemovedObject(Ref<MWDraggableObject> tyre) {
    TyreOut(leftTireSocket, tyre);
}

void MWCPoliceCarController::RightTireSocket_OnRemovedObject(Ref<MWDraggableObject> tyre) {
    TyreOut(rightTireSocket, tyre);
}

// A socket that is not assigned counts as empty and keeps the car in, while an unassigned jack is
// no obstacle. A level car with both tyres and a driver still stays if anything hangs under either
// of the jack's two places.
bool MWCPoliceCarController::ReadyToLeave() const {
    const auto holds = [](const Ref<MWSocket>& s) { return s && s->Count() > 0; };
    if (!holds(leftTireSocket) || !holds(rightTireSocket) || !holds(frontSitSocket))
        return false;
    if (GetTransform().LocalEulerAngles().z != 0)
        return false;
    if (carJack)
        for (const Ref<Engine::Transform>& place : {carJack->distLeft, carJack->distRight})
            if (place && place->ChildCount() > 0)
                return false;
    return true;
}

// Readiness is tested only at the moment the door reaches its end frame. Fitting the last tyre
// under a door that is already up starts nothing; the door has to reach its end again.
void MWCPoliceCarController::DoorAnim_onEndAnimReached() {
    if (!ReadyToLeave())
        return;
    // Every door and flap of the car shuts, and none answers a finger until the car is back.
    for (const Ref<MWEClickObjectAnimation>& part : Owner().GetAllInChildren<MWEClickObjectAnimation>()) {
        // A part at index 0 already shows its first frame, so playing it would move a door that is
        // shut.
        if (part->index != 0)
            part->PlayAnimation(true);
        EnableBoxColliders(part->Owner(), false);
    }
    Smoke(true);
    // The garage door must not answer while the car is out; EnableButton gives its collider back.
    SetDoorCollider(false);
    away = true;
    driveOut.Restart(this, DriveOut());
}

// Reached when the garage door is down again, which is what ends the looped return sound and the
// smoke after a trip.
void MWCPoliceCarController::DoorAnim_onStartAnimReached() {
    EnableButton();
    StopRoutines();
    if (ac3)
        ac3->Stop();
    Smoke(false);
}

Routine MWCPoliceCarController::DriveOut() {
    SetPlaces(false);
    if (ac)
        ac->Play();
    co_await Seconds(ENGINE_START);
    if (ac)
        ac->Stop();
    if (ac2)
        ac2->Play();
    SpinWheels(-1, 0);
    // Only x is tweened, so the zeros for y and z do not move the car. From 9.81 to 24 at speed 5
    // takes about 2.8 seconds.
    Tween::Move(Owner(), {FAR_X, 0, 0})
        .Local()
        .Axes(Engine::Axes::X)
        .Speed(SPEED)
        .Ease(Engine::Ease::InSine)
        .OnComplete(Owner(), "CallMoveBack");
    particleWait.Restart(this, ParticleSystemWait());
}

// Counted from the moment the car moves: smoke stops at 2.3 s, just before the far end at about
// 2.8 s, and starts again at 6.4 s, ahead of the return at about 7.8 s.
Routine MWCPoliceCarController::ParticleSystemWait() {
    co_await Seconds(2.3f);
    Smoke(false);
    co_await Seconds(4.1f);
    Smoke(true);
}

void MWCPoliceCarController::CallMoveBack() {
    if (ac2)
        ac2->Stop();
    // The outward spin loops without end, so it has to be stopped before the opposite one begins.
    // The new spin gets the same 5 second delay as the move, which keeps the wheels still while
    // the car waits.
    StopWheels();
    SpinWheels(1, WAIT_BEFORE_RETURN);
    Tween::Move(Owner(), {PARKED_X, 0, 0})
        .Local()
        .Axes(Engine::Axes::X)
        .Speed(SPEED)
        .Ease(Engine::Ease::OutSine)
        .Delay(WAIT_BEFORE_RETURN)
        .OnComplete(Owner(), "EnableButton");
    engineSound.Restart(this, EngineSound());
}

// Started together with the return tween, so the sound comes in 1.5 s before the car moves: 3.5 s
// against a delay of 5 s.
Routine MWCPoliceCarController::EngineSound() {
    co_await Seconds(3.5f);
    if (ac3)
        ac3->Play();
}

// Called from SetUp, from the return tween and from the garage door's start callback, so it has to
// bear being run again on a car that is already at rest.
void MWCPoliceCarController::EnableButton() {
    SetPlaces(true);
    SetDoorCollider(true);
    for (const Ref<MWEClickObjectAnimation>& part : Owner().GetAllInChildren<MWEClickObjectAnimation>())
        EnableBoxColliders(part->Owner(), true);
    StopWheels();
    away = false;
    // A garage door left up rolls down behind the car.
    if (doorAnim) {
        Engine::Transform& frames = doorAnim->GetTransform();
        if (frames.ChildCount() > 4 && frames.Child(4)->Owner().ActiveInHierarchy())
            doorAnim->PlayAnimation(true);
    }
}

// Only ever switches the collider off; a level car leaves it as it was.
void MWCPoliceCarController::LockDoor() {
    if (GetTransform().LocalEulerAngles().z != 0)
        SetDoorCollider(false);
}

// Turns from the present pose, so calls add up. The tilt it leaves in z is what LockDoor and
// ReadyToLeave test.
void MWCPoliceCarController::RotateSide(Engine::Transform& around) {
    GetTransform().RotateAround(around.Position(), {1, 1, 1}, 18);
}

// The setUp slot is left out because SetUp calls this itself while it runs.
void MWCPoliceCarController::StopRoutines() {
    driveOut.Stop();
    particleWait.Stop();
    engineSound.Stop();
}

void MWCPoliceCarController::SetDoorCollider(bool enabled) {
    if (doorAnim)
        if (Ref<Engine::BoxCollider2D> c = doorAnim->Get<Engine::BoxCollider2D>())
            c->SetEnabled(enabled);
}

void MWCPoliceCarController::SetPlaces(bool shown) {
    if (!carJack)
        return;
    for (const Ref<Engine::Transform>& place : {carJack->distLeft, carJack->distRight})
        if (place)
            place->Owner().SetActive(shown);
}

// The sign of turns sets the direction, -1 going out and 1 coming back. The loop lasts until
// StopWheels.
void MWCPoliceCarController::SpinWheels(float turns, float delay) {
    for (const Ref<MWSocket>& wheel : {leftTireSocket, rightTireSocket})
        if (wheel)
            Tween::TurnBy(wheel->Owner(), {0, 0, turns}).Delay(delay).Speed(50).Loop();
}

void MWCPoliceCarController::StopWheels() {
    for (const Ref<MWSocket>& wheel : {leftTireSocket, rightTireSocket})
        if (wheel)
            Tween::Stop(wheel->Owner());
}

void MWCPoliceCarController::Smoke(bool on) {
    if (!particle)
        return;
    if (on)
        particle->Play();
    else
        particle->Stop();
}

// The tweens call CallMoveBack and EnableButton by these strings, so a name changed here must
// change in OnComplete too.
MW_REGISTER(MWCPoliceCarController, MWBehaviour) {
    using M = MWCPoliceCarController;
    type.Operation<&M::CallMoveBack>("CallMoveBack");
    type.Operation<&M::EnableButton>("EnableButton");
    type.Operation<&M::LockDoor>("LockDoor");
    MW_FIELDS(M, door, leftTireSocket, rightTireSocket, frontSitSocket, leftPivot, rightPivot, driveAwaySound,
              driveBackSound, engineStartSound, carJack);
}

} // namespace Mirrowen::Locations
