/*
 * Lets a seated doll ride the scooter across the floor. The seat's events set and clear the rider,
 * dragging settles the direction, and a ground callback starts a routine that tests the floor and
 * the view before each frame's step. The routine's handle is shared by all of this: it keeps a
 * second roll from starting, and Stop uses it to end the ride when the rider leaves or a press
 * comes. The rolling sound is started and stopped along with it.
 */
#include "locations/garage/street/scooter.hpp"

#include <limits>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/sockets/labels.hpp"
#include "extensions/toys/floor_roll.hpp"
#include "extensions/wearables/rollerblades.hpp"

namespace Mirrowen::Locations {

namespace {

Engine::Camera* GameCamera() {
    return Core::MWCameraManager::Instance ? Core::MWCameraManager::Instance->GameCamera() : nullptr;
}

// The scooter and its rider pass through each other: a scooter let go does not land on its own rider.
void RideThrough(Engine::SceneObject& scooter, Engine::SceneObject& rider, bool ignore) {
    // Collisions are ignored pair by pair, so each scooter collider is matched with each one on
    // the rider and its children. Leaving the seat calls this again with false to undo it.
    for (const Ref<Engine::Collider2D>& a : scooter.GetAll<Engine::Collider2D>())
        for (const Ref<Engine::Collider2D>& b : rider.GetAllInChildren<Engine::Collider2D>(true))
            if (a && b)
                Engine::Physics2D::IgnoreCollision(*a, *b, ignore);
}

} // namespace

// Without a camera both limits are infinite, so the view never ends a ride.
float MWCGarageSchooter::GetCameraLeft() const {
    Engine::Camera* camera = GameCamera();
    return camera ? camera->ViewportToWorldPoint({0, 0, 0}).x + cameraLimitOffset
                  : -std::numeric_limits<float>::infinity();
}

float MWCGarageSchooter::GetCameraRight() const {
    Engine::Camera* camera = GameCamera();
    return camera ? camera->ViewportToWorldPoint({1, 0, 0}).x - cameraLimitOffset
                  : std::numeric_limits<float>::infinity();
}

void MWCGarageSchooter::WhenCreated() {
    _draggable = Get<MWDraggableObject>();
    if (_draggable)
        _draggable->socketIgnoreInterogations.Add<&MWCGarageSchooter::HandleSocketIgnore>(this);
    charSocket = GetInChildren<MWSocket>(true);
    if (charSocket)
        charSocket->draggableIgnoreInterogations.Add<&MWCGarageSchooter::HandleDraggableIgnore>(this);
    _ieMove = {};
}

void MWCGarageSchooter::WhenStarted() {
    if (charSocket) {
        charSocket->OnReceivedObject.Add<&MWCGarageSchooter::Seated>(this);
        charSocket->OnRemovedObject.Add<&MWCGarageSchooter::LeftSeat>(this);
    }
    // The blocker is known by its data string, not its object name; if several match, the last is
    // used. It must be found before the seat is checked below, because Seated switches it on for a
    // rider already there.
    for (const Ref<MWClickableObject>& c : Owner().GetAllInChildren<MWClickableObject>(true))
        if (const Ref<Extensions::MWEDataHolder> data = c->Get<Extensions::MWEDataHolder>();
            data && data->strings == clickBlockerName)
            _charClickBlocker = c;
    if (!_charClickBlocker) {
        Engine::LogInfo("[MWESkateboard] Missing char click blocker in children!");
    } else {
        _charClickBlocker->OnPointerDown.Add<&MWCGarageSchooter::OnPointerDown>(this);
        _charClickBlocker->SetActive(false);
    }
    if (rollSound)
        _audio = BorrowSound(*this, rollSound, {.keep = true, .at = this});
    if (_audio)
        _audio->SetLoop(true);
    // A rider a load put on the seat rides as one seated by hand.
    if (charSocket && charSocket->Count() > 0)
        if (Ref<MWDraggableObject> rider = charSocket->FirstChild())
            Seated(rider);
}

bool MWCGarageSchooter::HandleDraggableIgnore(Ref<MWDraggableObject> draggable, Vec2) {

    // Asked before the null test, so a scooter standing in a socket turns away whatever is
    // offered.
    if (GetInParent<MWSocket>(true))
        return true;
    if (!draggable)
        return false;
    return draggable->Owner().GetInChildren<Extensions::MWERollerblades>(true) ||
           draggable->Get<Extensions::MWEPetController>();
}

// Searches the children instead of reading the character field, so a rider placed by a load counts
// even before Seated has run.
bool MWCGarageSchooter::HandleSocketIgnore(Ref<MWSocket>) {
    return static_cast<bool>(Owner().GetInChildren<Extensions::MWECharacterController>(true));
}

void MWCGarageSchooter::Seated(Ref<MWDraggableObject> object) {
    // Anything without a character controller leaves the field empty, and the scooter will not
    // roll for it.
    character = object->Get<Extensions::MWECharacterController>();
    if (!character)
        return;
    RideThrough(Owner(), object->Owner(), true);
    if (_charClickBlocker)
        _charClickBlocker->SetActive(true);
}

void MWCGarageSchooter::LeftSeat(Ref<MWDraggableObject> object) {
    if (!object->Get<Extensions::MWECharacterController>())
        return;
    RideThrough(Owner(), object->Owner(), false);
    if (_charClickBlocker)
        _charClickBlocker->SetActive(false);
    character = {};
    // The routine does not check for a rider itself, and IsOnCollider skips the view test without
    // one, so an empty scooter would roll on if this were left out.
    Stop();
}

void MWCGarageSchooter::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (character && socket && _draggable)
        socket->Discard(*_draggable);
}

void MWCGarageSchooter::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    Turn();
}

void MWCGarageSchooter::Turn() {
    const Vec3 here = WorldPosition3();
    // The old position is kept until the move is long enough, so small steps add up: three of 0.04
    // in one direction make 0.12 and count, while a slight tremble does not flip the scooter.
    if ((Vec2{here.x, here.y} - Vec2{_previousPosition.x, _previousPosition.y}).Magnitude() < 0.1f)
        return;
    _goingLeft = here.x < _previousPosition.x;
    GetTransform().SetLocalScale(_goingLeft ? scale : Vec3{-1, scale.y, scale.z});
    _previousPosition = here;
}

void MWCGarageSchooter::OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D& collision) {
    StartMove(collision.collider);
}

void MWCGarageSchooter::OnGroundPlaced(Ref<MWBehaviour>, Ref<Engine::Collider2D> floor) {
    StartMove(floor);
}

void MWCGarageSchooter::StartMove(Ref<Engine::Collider2D> collider) {
    // The rider's own colliders ride along and are no ground.
    if (!character || (collider && collider->GetTransform().IsChildOf(&GetTransform())))
        return;
    _collider = collider;
    PlaySound();
    // A second ground contact during a ride must not start another routine, or the scooter would
    // take two steps a frame.
    if (!_ieMove.IsRunning())
        _ieMove = Engine::StartRoutine(*this, IE_Move(_collider));
}

// Reached by a press on the scooter itself and, through the subscription in WhenStarted, by one on
// the blocker.
void MWCGarageSchooter::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Stop();
}

void MWCGarageSchooter::Stop() {
    _ieMove.Stop();
    _ieMove = {};
    StopSound();
}

void MWCGarageSchooter::PlaySound() {
    // A loop already playing is left alone, so touching ground again does not restart it.
    if (_audio && !_audio->IsPlaying())
        _audio->Play();
}

void MWCGarageSchooter::StopSound() {
    if (_audio && _audio->IsPlaying())
        _audio->Stop();
}

bool MWCGarageSchooter::HitCameraLimit() {
    if (!character)
        return false;
    // Measured at the rider, not the scooter. With the view's right edge at 10 and an offset of
    // 0.5, GetCameraRight gives 9.5 and the ride ends past 9.
    const float x = character->WorldPositionX();
    return x < GetCameraLeft() + cameraLimitOffset || x > GetCameraRight() - cameraLimitOffset;
}

bool MWCGarageSchooter::IsOnCollider(Ref<Engine::Collider2D> collider) {
    if (!collider || (character && HitCameraLimit()))
        return false;
    return Extensions::FloorRoll::IsOnFloor(collider, WorldPosition(), _goingLeft, stoppingOffset);
}

Routine MWCGarageSchooter::IE_Move(Ref<Engine::Collider2D> collider) {
    if (!collider)
        co_return;
    while (true) {
        // Tested before the step, so a scooter let go at the edge of the view does not move at
        // all.
        if (!IsOnCollider(collider)) {
            StopSound();
            // Ending by itself, the routine drops its own handle; Stop does the same from outside.
            _ieMove = {};
            co_return;
        }
        Extensions::FloorRoll::Step(GetTransform(), _goingLeft, rollDistance, speed);
        for (const Ref<Engine::SceneObject>& wheel : {wheelToRotate1, wheelToRotate2})
            if (wheel)
                wheel->GetTransform().Rotate({0, 0, 4});
        // Hands the frame back; without it the whole ride would pass within a single frame.
        co_await NextFrame();
    }
}

// The rider and the direction are not listed here; WhenStarted finds the rider again from the
// seat.
MW_REGISTER(MWCGarageSchooter, MWInteractive) {
    MW_FIELDS(MWCGarageSchooter, rollDistance, speed, rollSound, wheelToRotate1, wheelToRotate2, stoppingOffset,
              cameraLimitOffset, scale);
}

} // namespace Mirrowen::Locations
