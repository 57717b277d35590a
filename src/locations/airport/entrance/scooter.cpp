/*
 * Lets a character ride the scooter, which rolls along the floor by itself once it is let go. The
 * socket's events set and clear character, and without a character nothing rolls. Dragging sets
 * the heading, landing hands the floor to StartMove, and IE_Move then steps each frame until the
 * floor or the camera's range ends. Taking the rider off stops the roll at once.
 */
#include "locations/airport/entrance/scooter.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/sockets/labels.hpp"
#include "extensions/toys/floor_roll.hpp"
#include "extensions/wearables/rollerblades.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {

// The scooter and its rider pass through each other, so that a scooter let go lands on the floor, not on its rider.
void PassThrough(Engine::SceneObject& scooter, MWDraggableObject& rider, bool ignore) {
    // Every pair of colliders is set, and the rider's include those of its children, so that worn
    // or held things are covered too.
    for (const Ref<Engine::Collider2D>& a : scooter.GetAll<Engine::Collider2D>())
        for (const Ref<Engine::Collider2D>& b : rider.Owner().GetAllInChildren<Engine::Collider2D>(true))
            if (a && b)
                Engine::Physics2D::IgnoreCollision(*a, *b, ignore);
}

} // namespace

void MWCAirportSegway::WhenCreated() {
    _draggable = Get<MWDraggableObject>();
    if (_draggable)
        _draggable->socketIgnoreInterogations.Add<&MWCAirportSegway::HandleSocketIgnore>(this);
    // Searches below the children, so a socket on the scooter itself is not taken for the rider's.
    // The first one found wins.
    for (Engine::Transform* child : GetTransform().Children())
        if (Ref<MWSocket> s = child->Owner().GetInChildren<MWSocket>(true)) {
            charSocket = s;
            break;
        }
    if (charSocket)
        charSocket->draggableIgnoreInterogations.Add<&MWCAirportSegway::HandleDraggableIgnore>(this);
}

void MWCAirportSegway::WhenStarted() {
    if (charSocket) {
        charSocket->OnBeforeReceivedObject.Add<&MWCAirportSegway::RiderArriving>(this);
        charSocket->OnReceivedObject.Add<&MWCAirportSegway::RiderReceived>(this);
        charSocket->OnRemovedObject.Add<&MWCAirportSegway::RiderRemoved>(this);
    }
    // The blocker is recognised by the text in its data holder, not by its object name. If several
    // match, the last one is used.
    for (const Ref<MWClickableObject>& c : Owner().GetAllInChildren<MWClickableObject>(true))
        if (const Ref<Extensions::MWEDataHolder> data = c->Get<Extensions::MWEDataHolder>();
            data && data->strings == clickBlockerName)
            _charClickBlocker = c;
    if (!_charClickBlocker) {
        Engine::LogInfo("[MWESkateboard] Missing char click blocker in children!");
    } else {
        _charClickBlocker->OnPointerDown.Add<&MWCAirportSegway::BlockerDown>(this);
        // Off until a character gets on; RiderReceived and RiderRemoved switch it from then on.
        _charClickBlocker->Owner().SetActive(false);
    }
    // The sound loops, so each way of ending a roll has to stop it.
    if (rollSound && (_audio = BorrowSound(*this, rollSound, {.keep = true, .at = this})))
        _audio->SetLoop(true);
    _previousPosition = GetTransform().Position();
}

// Answers true while a character is anywhere below the scooter, so that sockets ignore a ridden
// one.
bool MWCAirportSegway::HandleSocketIgnore(Ref<MWSocket>) {
    return static_cast<bool>(Owner().GetInChildren<MWECharacterController>(true));
}

bool MWCAirportSegway::HandleDraggableIgnore(Ref<MWDraggableObject> object, Vec2) {
    if (GetInParent<MWSocket>(true))
        return true; // nobody gets on while the scooter itself sits in a socket
    // Characters on rollerblades and pets are refused.
    return object && (object->Owner().GetInChildren<Extensions::MWERollerblades>(true) ||
                      object->Get<Extensions::MWEPetController>());
}

// Done before the rider is seated, so that the two do not push each other apart when their
// colliders meet.
void MWCAirportSegway::RiderArriving(Ref<MWDraggableObject> object) {
    PassThrough(Owner(), *object, true);
}

void MWCAirportSegway::RiderReceived(Ref<MWDraggableObject> object) {
    // Empty when the object is no character; such a passenger neither turns the blocker on nor
    // makes the scooter roll.
    character = object->Get<MWECharacterController>();
    if (character && _charClickBlocker)
        _charClickBlocker->Owner().SetActive(true);
}

void MWCAirportSegway::RiderRemoved(Ref<MWDraggableObject> object) {
    // Comes before the character test because RiderArriving turned collisions off for any object,
    // not just for characters.
    PassThrough(Owner(), *object, false);
    if (!object->Get<MWECharacterController>())
        return;
    if (_charClickBlocker)
        _charClickBlocker->Owner().SetActive(false);
    character = {};
    Stop();
}

void MWCAirportSegway::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    const Vec3 here = GetTransform().Position();
    // The last position is kept when a move is too small, so slow drags add up: two moves of 0.06
    // make 0.12 and count.
    if (std::abs(here.x - _previousPosition.x) < 0.1f && std::abs(here.y - _previousPosition.y) < 0.1f)
        return;
    _goingLeft = here.x < _previousPosition.x;
    // Heading right mirrors the picture with an x of -1, so scale.x is used only when heading
    // left.
    GetTransform().SetLocalScale(_goingLeft ? scale : Vec3{-1, scale.y, scale.z});
    _previousPosition = here;
}

void MWCAirportSegway::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // A second guard beside HandleSocketIgnore, for a socket that receives the scooter all the
    // same.
    if (character && socket && _draggable)
        socket->Discard(*_draggable); // a ridden scooter is not taken
}

void MWCAirportSegway::OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D& collision) {
    StartMove(collision.collider);
}

void MWCAirportSegway::OnGroundPlaced(Ref<MWBehaviour>, Ref<Engine::Collider2D> floor) {
    StartMove(floor);
}

void MWCAirportSegway::StartMove(Ref<Engine::Collider2D> floor) {
    // The rider's own colliders ride along and are no floor.
    if (!character || (floor && floor->GetTransform().IsChildOf(&GetTransform())))
        return;
    // Set even during a roll: landing on another floor swaps the collider that IE_Move tests,
    // without restarting the routine.
    _collider = floor;
    if (_audio && !_audio->IsPlaying())
        _audio->Play();
    if (!moving.IsRunning())
        moving.Restart(this, IE_Move());
}

// Measured at the rider's x, not the scooter's. Without a rider there is no limit.
bool MWCAirportSegway::HitCameraLimit() const {
    return character && !Extensions::FloorRoll::InsideCamera(character->GetTransform().Position().x, cameraLimitOffset);
}

bool MWCAirportSegway::IsOnCollider() const {
    if (!_collider || HitCameraLimit())
        return false;
    const Vec3 at = GetTransform().Position();
    return Extensions::FloorRoll::IsOnFloor(_collider, {at.x, at.y}, _goingLeft, stoppingOffset);
}

Routine MWCAirportSegway::IE_Move() {
    // Tested before each step, so a scooter let go at the floor's end does not move at all.
    while (IsOnCollider()) {
        Extensions::FloorRoll::Step(GetTransform(), _goingLeft, rollDistance, speed);
        if (wheelToRotate)
            wheelToRotate->GetTransform().Rotate({0, 0, wheelStep});
        co_await NextFrame();
    }
    if (_audio)
        _audio->Stop();
}

// Stopping the routine from outside skips its last lines, so the sound has to be stopped here as
// well.
void MWCAirportSegway::Stop() {
    moving.Stop();
    if (_audio && _audio->IsPlaying())
        _audio->Stop();
}

MW_REGISTER(MWCAirportSegway, MWInteractive) {
    MW_FIELDS(MWCAirportSegway, rollDistance, speed, rollSound, wheelToRotate, stoppingOffset, cameraLimitOffset,
              scale);
}

} // namespace Mirrowen::Locations
