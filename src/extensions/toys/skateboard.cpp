/*
 * Turns socket, drag and landing callbacks into one rolling routine. The vetoes and events of the
 * sockets decide who may ride and keep `character` up to date, while drags record the heading. A
 * landing stores the floor and starts Move, which checks floor and camera and takes one step per
 * frame. Presses, the click blocker and the rider's leaving end the roll through the shared handle
 * `_ieMove`. WhenCreated has to run before WhenStarted, since it finds the `charSocket` that
 * WhenStarted hooks into.
 */
#include "extensions/toys/skateboard.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sensitive/object_interogation.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/sockets/labels.hpp"
#include "extensions/toys/floor_roll.hpp"
#include "extensions/wearables/rollerblades.hpp"

namespace Mirrowen::Extensions {

namespace {

using SkateRiderVeto = Core::ObjectInterogation<Ref<MWDraggableObject>, Vec2>;
using SkateSocketVeto = Core::ObjectInterogation<Ref<MWSocket>>;

// The board and its rider pass through each other: a falling board does not land on its own rider.
void SkatePassThrough(Engine::SceneObject& board, MWDraggableObject& rider, bool ignore) {
    // Works pair by pair: a board with 2 colliders and a rider with 3 give 6 calls. RiderArriving
    // passes true and RiderLeft passes false for the same pairs. The board adds only the colliders
    // on its own object, the rider also those of its children.
    for (const Ref<Engine::Collider2D>& a : board.GetAll<Engine::Collider2D>())
        for (const Ref<Engine::Collider2D>& b : rider.Owner().GetAllInChildren<Engine::Collider2D>(true))
            if (a && b)
                Engine::Physics2D::IgnoreCollision(*a, *b, ignore);
}

std::string SkateLower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

void MWESkateboard::WhenCreated() {
    _draggable = Get<MWDraggableObject>();
    if (_draggable) {
        _draggable->socketIgnoreInterogations.Add<&MWESkateboard::IgnoresSocket>(this);
        _draggable->OnBeforeSocketReceieve.Add<&MWESkateboard::BeforeSocketReceive>(this);
    }
    charSocket = GetInChildren<MWSocket>(true);
    if (charSocket)
        charSocket->draggableIgnoreInterogations.Add<&MWESkateboard::RefusesRider>(this);
    // A board that is created already lying in a socket sheds its rider at once, in line with
    // RefusesRider, which admits nobody while the board is in a socket.
    if (GetInParent<MWSocket>(true))
        DropCharacter();
}

void MWESkateboard::WhenStarted() {
    if (charSocket) {
        charSocket->OnBeforeReceivedObject.Add<&MWESkateboard::RiderArriving>(this);
        charSocket->OnRemovedObject.Add<&MWESkateboard::RiderLeft>(this);
    }
    // The loop has no break, so if several clickables carry the blocker's name the last one found
    // is used.
    for (const Ref<Core::MWClickableObject>& c : Owner().GetAllInChildren<Core::MWClickableObject>(true))
        if (const Ref<MWEDataHolder> data = c->Get<MWEDataHolder>(); data && data->strings == clickBlockerName)
            _charClickBlocker = c;
    if (!_charClickBlocker) {
        Engine::LogInfo("[MWESkateboard] Missing char click blocker in children!");
    } else {
        _charClickBlocker->OnPointerDown.Add<&MWESkateboard::BlockerDown>(this);
        // Off while the board is empty, so it catches no touches then; RiderArriving switches it
        // on and RiderLeft off again.
        _charClickBlocker->SetActive(false);
    }
    if (rollSound)
        _audio = BorrowSound(*this, rollSound, {.keep = true, .at = this});
    if (_audio)
        _audio->SetLoop(true);
}

// True means the socket is ignored. The test looks for a doll among the board's children instead
// of reading `character`, so it holds whether or not RiderArriving has run.
bool MWESkateboard::IgnoresSocket(Ref<MWSocket>) {
    return static_cast<bool>(Owner().GetInChildren<MWECharacterController>(true));
}

bool MWESkateboard::RefusesRider(Ref<MWDraggableObject> object, Vec2) {
    // True refuses the object. This test comes first, so a board in a socket refuses even a null
    // object, while a free board lets null pass this veto.
    if (GetInParent<MWSocket>(true))
        return true;
    if (!object)
        return false;
    // Anything with rollerblades below it is refused, and so is a pet.
    return object->Owner().GetInChildren<MWERollerblades>(true) || object->Get<MWEPetController>();
}

void MWESkateboard::RiderArriving(Ref<MWBehaviour>, Ref<MWDraggableObject> rider) {
    character = rider;
    if (character)
        SkatePassThrough(Owner(), *character, true);
    if (character && _charClickBlocker)
        _charClickBlocker->SetActive(true);
}

void MWESkateboard::RiderLeft(Ref<MWBehaviour>, Ref<MWDraggableObject> rider) {
    // Takes back the exemption made in RiderArriving; otherwise this doll would keep passing
    // through the board after stepping off.
    if (rider)
        SkatePassThrough(Owner(), *rider, false);
    if (_charClickBlocker)
        _charClickBlocker->SetActive(false);
    character = {};
    if (_audio)
        _audio->Stop();
    // A roll needs a rider to start, so it also ends with the rider. The empty handle makes
    // IsRolling report false.
    _ieMove.Stop();
    _ieMove = {};
}

void MWESkateboard::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    const Vec3 here = WorldPosition3();
    // Moves under 0.1 units return without updating `_previousPosition`, so small ones add up.
    // From x 1.00, a drag to 1.06 changes nothing, but going on to 1.12 is 0.12 from the stored
    // point and sets the heading to the right. This keeps a trembling finger from flipping the
    // board.
    if ((Vec2{here.x, here.y} - Vec2{_previousPosition.x, _previousPosition.y}).Magnitude() < 0.1f)
        return;
    _goingLeft = here.x < _previousPosition.x;
    GetTransform().SetLocalScale(_goingLeft ? scale : Vec3{-1, scale.y, scale.z});
    _previousPosition = here;
}

void MWESkateboard::OnGroundDroped(Ref<MWBehaviour>, const Engine::Collision2D& collision) {
    Land(collision.collider);
}

void MWESkateboard::OnGroundPlaced(Ref<MWBehaviour>, Ref<Engine::Collider2D> floor) {
    Land(floor);
}

void MWESkateboard::Land(Ref<Engine::Collider2D> floor) {
    // The rider's own colliders ride along and are no floor.
    if (!character || (floor && floor->GetTransform().IsChildOf(&GetTransform())))
        return;
    // Stored even when a roll is under way: Move reads the field each frame through IsOnCollider,
    // so the running routine carries on with the new floor.
    _collider = floor;
    if (_audio && !_audio->IsPlaying())
        _audio->Play();
    // At most one roll runs at a time; a second Move would step the board twice per frame.
    if (!_ieMove.IsRunning())
        _ieMove = Engine::StartRoutine(*this, Move());
}

void MWESkateboard::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Stop();
}

void MWESkateboard::BlockerDown(Ref<MWBehaviour>, Vec2) {
    Stop();
}

void MWESkateboard::Stop() {
    _ieMove.Stop();
    _ieMove = {};
    if (_audio && _audio->IsPlaying())
        _audio->Stop();
}

void MWESkateboard::BeforeSocketReceive(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!socket)
        return;
    const std::string tag = SkateLower(socket->socketTag.name);
    // Matches parts of the lowered tag, so a tag such as "LeftHandSocket" counts as "lefthand".
    for (const char* word : {"lefthand", "righthand", "trash"})
        if (tag.find(word) != std::string::npos) {
            DropCharacter();
            // The second drop a second later catches a rider who is on the board again by then.
            // With an empty socket DropCharacter returns at once, so the repeat does no harm.
            Engine::StartRoutine(*this, DropAgainLater());
            return;
        }
}

Engine::Routine MWESkateboard::DropAgainLater() {
    co_await Engine::Seconds(1);
    DropCharacter();
}

void MWESkateboard::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket>) {
    DropCharacter();
}

void MWESkateboard::DropCharacter() {
    if (!charSocket || charSocket->Count() == 0)
        return;
    // Read before RemoveAll empties the socket, since afterwards there would be no first child
    // left to drop.
    const Ref<MWDraggableObject> first = charSocket->FirstChild();
    charSocket->RemoveAll();
    if (first)
        first->BeginDrop();
}

// The camera limit applies only with a rider; the floor test applies in both cases and looks in
// the direction of travel.
bool MWESkateboard::IsOnCollider() {
    if (character && !FloorRoll::InsideCamera(WorldPositionX(), cameraLimitOffset))
        return false;
    return FloorRoll::IsOnFloor(_collider, WorldPosition(), _goingLeft, stoppingOffset);
}

Engine::Routine MWESkateboard::Move() {
    if (!_collider)
        co_return;
    while (true) {
        // The check precedes the step, so the board moves only from a place that has just passed.
        // The sound loops and has to be stopped here, as it would not end by itself.
        if (!IsOnCollider()) {
            if (_audio)
                _audio->Stop();
            _ieMove = {};
            co_return;
        }
        FloorRoll::Step(GetTransform(), _goingLeft, rollDistance, speed);
        // Yields until the next frame; without it the loop would run the whole roll within one
        // frame.
        co_await Engine::NextFrame();
    }
}

MW_REGISTER(MWESkateboard, Core::MWInteractive) {
    MW_FIELDS(MWESkateboard, rollDistance, speed, rollSound, stoppingOffset, cameraLimitOffset, scale);
}

} // namespace Mirrowen::Extensions
