/*
 * Switches a toy vehicle between being carried and being driven, depending on who sits in its
 * seat. WhenStarted hooks into the draggable, the seat and the click blocker; a doll arriving in
 * the seat clears `constrainMovement`, which lets the pointer handlers through. Those handlers
 * only record the finger's position and the current mode (`driving`, `inertia` or `_isTapped`),
 * and EachFrame turns that into movement through Steer. Reset returns to the carried state when
 * the doll leaves.
 */
#include "extensions/vehicles/vehicle_with_seat.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "core/utilities/poly_navigation.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

namespace {

using RoomPredicate = Core::ObjectInterogation<const Core::RoomInformations&>;
using SocketPredicate = Core::ObjectInterogation<Ref<Core::MWSocket>>;
using SeatPredicate = Core::ObjectInterogation<Ref<Core::MWDraggableObject>, Vec2>;

} // namespace

void MWEDrivableDraggable::WhenStarted() {
    // The draggable's pointer and tap events reach this through MWInteractive, once each.
    if (Fill(_draggable))
        _draggable->roomIgnoreInterogations.Add<&MWEDrivableDraggable::ShouldIgnoreRoomChange>(this);
    dragLoop.Allocate(*this, dragSound);
    // A vehicle saved while facing right comes back mirrored: its stored scale is the left-facing one.
    scale = GetTransform().LocalScale();
    scale.x = std::abs(scale.x);
    // Kinematic leaves placing the vehicle to Steer rather than to gravity or collisions.
    if (Ref<Engine::Rigidbody2D> body = Get<Engine::Rigidbody2D>()) {
        body->SetSimulated(true);
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    charSocket = GetInChildren<Core::MWSocket>(true);
    if (charSocket) {
        if (requireCharacter) {
            charSocket->OnReceivedObject.Add<&MWEDrivableDraggable::CharSocket_OnReceivedObject>(this);
            charSocket->OnRemovedObject.Add<&MWEDrivableDraggable::CharSocket_OnRemovedObject>(this);
            charSocket->draggableIgnoreInterogations.Add<&MWEDrivableDraggable::CharSocket_Ignore>(this);
            if (_draggable)
                _draggable->socketIgnoreInterogations.Add<&MWEDrivableDraggable::ShouldIgnoreSocket>(this);
            // Until the seat receives a doll, the pointer handlers below return at once and the
            // vehicle is merely carried.
            constrainMovement = true;
        } else {
            charSocket->maxAcceptedItems = 0;
        }
    }
    _charClickBlocker = GetInChildren<Core::MWClickableObject>(true);
    if (!_charClickBlocker) {
        Engine::Log(Engine::LogLevel::Warning, "[MWEDrivableDraggable] Missing char click blocker in children!", this);
        return;
    }
    BindBlocker<true>();
    _charClickBlocker->SetActive(false);
}

// Each handler is removed before it is added, so binding twice still leaves one subscription; a
// doubled one would handle a single press twice.
template <bool Subscribe>
void MWEDrivableDraggable::BindBlocker() {
    using Self = MWEDrivableDraggable;
    _charClickBlocker->OnPointerDown.Remove<&Self::OnPointerDown>(this);
    _charClickBlocker->OnPointerUp.Remove<&Self::OnPointerUp>(this);
    _charClickBlocker->OnPointerHold.Remove<&Self::OnPointerHold>(this);
    if constexpr (Subscribe) {
        _charClickBlocker->OnPointerDown.Add<&Self::OnPointerDown>(this);
        _charClickBlocker->OnPointerUp.Add<&Self::OnPointerUp>(this);
        _charClickBlocker->OnPointerHold.Add<&Self::OnPointerHold>(this);
    }
}

// True means the arrow is ignored. That holds with a driver seated, and also for a vehicle that
// needs no character, whose flag WhenStarted leaves off.
bool MWEDrivableDraggable::ShouldIgnoreRoomChange(const Core::RoomInformations&) {
    return !constrainMovement;
}

bool MWEDrivableDraggable::ShouldIgnoreSocket(Ref<Core::MWSocket>) {
    return charSocket && charSocket->Count() > 0;
}

// Refuses a character while the vehicle is off its zone, as tracked by the trigger callbacks.
bool MWEDrivableDraggable::CharSocket_Ignore(Ref<Core::MWDraggableObject>, Vec2) {
    return !_isOnCollider;
}

// An object that is no doll leaves `character` null and `constrainMovement` as it was, so it
// cannot make the vehicle drivable.
void MWEDrivableDraggable::CharSocket_OnReceivedObject(Ref<MWBehaviour>, Ref<Core::MWDraggableObject> draggable) {
    character = draggable ? draggable->Get<MWECharacterController>() : Ref<MWECharacterController>();
    if (!character)
        return;
    constrainMovement = false;
    if (_charClickBlocker)
        _charClickBlocker->SetActive(true);
    RaiseBlocker();
}

// Copies the rider's layer and goes one order above it: a rider at order 120 puts the blocker at
// 121. Needed again after each move, since sorting follows the vehicle's y.
void MWEDrivableDraggable::RaiseBlocker() {
    if (!_charClickBlocker || !character || !character->DraggableObject())
        return;
    Core::MWDraggableObject& rider = *character->DraggableObject();
    _charClickBlocker->SetSortingLayerID(rider.SortingLayerID());
    _charClickBlocker->SetSortingOrder(rider.SortingOrder() + 1);
}

// `character` briefly holds the departing doll, just to tell whether a driver has left; Reset then
// clears it.
void MWEDrivableDraggable::CharSocket_OnRemovedObject(Ref<MWBehaviour>, Ref<Core::MWDraggableObject> draggable) {
    character = draggable ? draggable->Get<MWECharacterController>() : Ref<MWECharacterController>();
    if (character)
        Reset();
}

// Unlocking the draggable makes the vehicle liftable again, while `constrainMovement` shuts off
// this class's own press handling.
void MWEDrivableDraggable::Reset() {
    if (_draggable)
        _draggable->lockPosition = false;
    character = nullptr;
    constrainMovement = true;
    driving = false;
    _isTapped = false;
    if (_charClickBlocker)
        _charClickBlocker->SetActive(false);
}

void MWEDrivableDraggable::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    if (constrainMovement)
        return;
    _previousPosition = position;
    // With a driver the base handler is skipped and the draggable is locked, so the press steers
    // the vehicle instead of lifting it.
    if (requireCharacter && character) {
        driving = true;
        if (_draggable)
            _draggable->lockPosition = true;
    } else {
        if (_draggable)
            _draggable->lockPosition = false;
        MWInteractive::OnPointerDown(sender, position);
    }
    PlayOnce(*this, startSound, {.volume = startSoundVolume});
    if (dragSound && dragSoundWhenIdle)
        dragLoop.FadeIn();
    mousePosition = {position.x, position.y, 0};
    // A StopSlide still pending from an earlier tap would cut a new slide short: with a duration
    // of 1 s, taps at 0 s and 0.8 s would end the second slide at 1.0 s instead of 1.8 s.
    Engine::CancelInvoke(*this, "StopSlide");
    _isTapped = false;
}

void MWEDrivableDraggable::OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) {
    // The reference point moves on only with an accepted hold, so jitter cannot flip the direction
    // while a slow drag still adds up: three moves of 0.04 the same way make 0.12 and pass.
    if (constrainMovement || Engine::Distance(position, _previousPosition) < 0.1f)
        return;
    _goingLeft = position.x < _previousPosition.x;
    _previousPosition = position;
    mousePosition = {position.x, position.y, 0};
    MWInteractive::OnPointerHold(sender, position);
}

void MWEDrivableDraggable::OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) {
    if (constrainMovement)
        return;
    driving = false;
    if (requireCharacter) {
        // Starts a glide: Steer spends this budget, beginning with steps of tapSlideSpeed.
        inertia = inertiaForce;
        _tapSlideSpeed = tapSlideSpeed;
    }
    PlayOnce(*this, endSound, {.volume = endSoundVolume});
    if (dragSound && dragSoundWhenIdle)
        dragLoop.FadeOut();
    if (dragSound && dragLoop.Playing())
        dragLoop.Stop();
    MWInteractive::OnPointerUp(sender, position);
}

void MWEDrivableDraggable::OnTapped(Ref<MWBehaviour>, Vec2 position) {
    // A tap is the whole of its press: a press that a tap ends is not heard as one, nor is its release.
    driving = false;
    if (!character || _isTapped)
        return;
    mousePosition = {position.x, position.y, 0};
    _isTapped = true;
    _tapSlideSpeed = tapSlideSpeed;
    StepDragSound();
    // The name must stay the same as in OnPointerDown's CancelInvoke, or a new press could not
    // cancel the timer.
    Engine::Invoke(*this, "StopSlide", tapSlideDuration, [this] { StopSlide(); });
}

void MWEDrivableDraggable::EachFrame() {
    // Cleared first so that a frame without steering reports standing still.
    moveSpeed = 0;
    // A driver restored into the seat with the room is seated without the seat telling.
    if (requireCharacter && !character && charSocket && charSocket->Count() > 0)
        CharSocket_OnReceivedObject(Ref<MWBehaviour>(charSocket.Get()), charSocket->FirstChild());
    if (driving || inertia > 0 || _isTapped) {
        Steer();
        StepDragSound();
    } else if (dragLoop.Playing()) {
        dragLoop.Stop();
    }
}

// The settings are filled by position, so their order must follow the members of
// DriveLoop::Settings.
void MWEDrivableDraggable::StepDragSound() {
    if (dragSound)
        dragLoop.Step(
            {dragSoundMaxVolume, dragSoundWhenIdle, dragSoundSpeed, &dragSoundPitch, normalSpeed, StandingSpeed},
            moveSpeed);
}

void MWEDrivableDraggable::Steer() {
    const Vec2 here = WorldPosition();
    Vec2 target{mousePosition.x, mousePosition.y};
    // A slide replaces the finger's x but keeps its last y. Steps grow by 0.001 a frame, and a
    // glide subtracts the grown step from its budget: with inertia 1 and a first step of 0.1 it
    // loses 0.101, 0.102 and so on, and is used up after ten frames. A tap slide without inertia
    // has no budget and lasts until StopSlide.
    if (_isTapped || inertia > 0) {
        // Without turnToDirection a slide goes left, the way the picture faces; with it, the last
        // accepted hold decides.
        const bool left = !turnToDirection || _goingLeft;
        target.x = here.x + (left ? -_tapSlideSpeed : _tapSlideSpeed);
        mousePosition.x = target.x;
        mousePosition.z = 0;
        _tapSlideSpeed += 0.001f;
        if (inertia > 0)
            inertia -= _tapSlideSpeed;
    }
    // The goal is first confined to the zone; the second call then works out this frame's step
    // towards it.
    hit = Core::PolyNavigation::GetLimitedDestinationInPolygon(target, here, layer);
    const Vec2 next =
        Core::PolyNavigation::GetSlidedDestinationInPolygon(here, hit, normalSpeed, slideSpeed, 0.1f, layer);
    if (turnToDirection)
        TurnTowards(GetTransform(), scale, here, next);
    // Measured before SetPosition, since afterwards the distance would be 0. A step of 0.006
    // counts as standing but is still carried out.
    moveSpeed = Engine::Distance(GetTransform().Position(), Engine::Vec3{next.x, next.y, 0});
    if (moveSpeed < StandingSpeed)
        moveSpeed = 0;
    GetTransform().SetPosition({next.x, next.y, 0});
    if (_draggable)
        _draggable->UpdateSorting(Core::MWUtilities::GetOrderByY(next.y), Core::SpriteLayer::S_INTERACTIVE);
    // Comes after the sorting update, so the blocker takes the rider's order as it stands after
    // the move.
    RaiseBlocker();
}

// Colliders outside `layer` are ignored; the flag feeds CharSocket_Ignore.
void MWEDrivableDraggable::WhenTriggerEnter(Engine::Collider2D& other) {
    if (layer.Has(other.Owner().Layer()))
        _isOnCollider = true;
}

void MWEDrivableDraggable::WhenTriggerExit(Engine::Collider2D& other) {
    if (layer.Has(other.Owner().Layer()))
        _isOnCollider = false;
}

MW_REGISTER(MWEDrivableDraggable, Core::MWInteractive) {
    using T = MWEDrivableDraggable;
    MW_FIELDS(T, normalSpeed, slideSpeed, turnToDirection, inertiaForce, startSound, startSoundVolume, endSound,
              endSoundVolume, dragSound, dragSoundMaxVolume, dragSoundWhenIdle, dragSoundSpeed, dragSoundPitch,
              requireCharacter, tapSlideDuration, tapSlideSpeed, layer);
    type.Operation<&T::Reset>("Reset");
    type.Operation<&T::StopSlide>("StopSlide");
}

} // namespace Mirrowen::Extensions
