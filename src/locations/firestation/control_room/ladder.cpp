/*
 * Keeps a ladder's pose in one flag, isgoingdown, and derives the segments, the hatch and both
 * sockets from it. Lace flips the flag and starts GoingDownAnimation, which slides three segments
 * one after another and leaves the resting state to EndFold; QuickSet reaches that state without
 * movement after a start or a load. A doll received by ladderSocket gets a climb routine of her
 * own, listed in climbs, which leads through GoToYControlRoom to Arrive. While a fold runs, isanim
 * refuses another pull, and WhenSaving cuts folds and climbs short by putting ladder and dolls at
 * their ends.
 */
#include "locations/firestation/control_room/ladder.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {

void Show(const Ref<Engine::SceneObject>& o, bool shown) {
    if (o)
        o->SetActive(shown);
}

void Discard(const Ref<MWSocket>& socket) {
    if (socket)
        socket->DiscardAll();
}

void SetBox(const Ref<Engine::SceneObject>& o, bool on) {
    if (!o)
        return;
    if (Ref<Engine::BoxCollider2D> box = o->Get<Engine::BoxCollider2D>())
        box->SetEnabled(on);
}

} // namespace

void MWCFireStationOpenLadder::WhenStarted() {
    isanim = false;
    if (Lace1)
        Lace1->OnPointerDown.Add<&MWCFireStationOpenLadder::CordPressed>(this);
    if (ladderSocket)
        ladderSocket->OnReceivedObject.Add<&MWCFireStationOpenLadder::Received>(this);
    Discard(ladderSocket);
    Discard(poleSocket);
    if (sound)
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
    // The pose is rebuilt from isgoingdown alone, wherever the segments were left. QuickSet takes
    // the opposite sense: true means folded up.
    QuickSet(!isgoingdown);
}

void MWCFireStationOpenLadder::WhenLoaded() {
    // Routines stop before QuickSet, or a fold or climb begun earlier would go on moving things
    // out of the pose set here.
    fold.Stop();
    for (Climb& c : climbs)
        c.routine.Stop();
    climbs.clear();
    isanim = false;
    QuickSet(!isgoingdown);
}

void MWCFireStationOpenLadder::WhenSaving() {
    if (fold.IsRunning()) {
        fold.Stop();
        EndFold(foldingUp);
    } else if (isanim && !anim) {
        isanim = false;
    }
    // The list is swapped into a local one first, so climbs is already empty when Arrive takes a
    // doll out of the socket, and nothing that sets off can disturb this loop.
    std::vector<Climb> running;
    running.swap(climbs);
    for (Climb& c : running) {
        c.routine.Stop();
        if (c.doll)
            Arrive(*c.doll);
    }
}

void MWCFireStationOpenLadder::SetSocket(const Ref<MWSocket>& socket, bool on) {
    if (!socket)
        return;
    if (Ref<Engine::Collider2D> collider = socket->Collider())
        collider->SetEnabled(on);
}

void MWCFireStationOpenLadder::SetHatchColliders(bool on) {
    SetBox(opendoor, on);
    SetBox(closedoor, on);
}

void MWCFireStationOpenLadder::ShowHatch(bool open) {
    Show(openstate, open);
    Show(closestate, !open);
    Show(opendoor, open);
    Show(closedoor, !open);
    Show(hideButton, !open);
}

void MWCFireStationOpenLadder::SetSegments(bool lowered) {
    const Ref<Engine::SceneObject> segments[3] = {ladder1, ladder2, ladder3};
    for (int i = 0; i < 3; ++i)
        if (segments[i])
            segments[i]->GetTransform().SetLocalPosition({0, lowered ? LoweredY[i] : FoldedY, 0});
}

void MWCFireStationOpenLadder::QuickSet(bool isUp) {
    Discard(ladderSocket);
    Discard(poleSocket);
    // At rest one socket is open and the other shut: the ladder's while lowered, the pole's while
    // folded up.
    SetSocket(ladderSocket, !isUp);
    SetSocket(poleSocket, isUp);
    SetHatchColliders(true);
    SetSegments(!isUp);
    ShowHatch(!isUp);
    if (isUp && ladderParent)
        ladderParent->GetTransform().SetPosition(beforeClickPosition);
}

void MWCFireStationOpenLadder::CordPressed() {
    if (!isanim)
        Lace();
}

void MWCFireStationOpenLadder::Lace() {
    if (isanim)
        return;
    isanim = true;
    if (ac)
        ac->Play();
    // The state before the flip is also the direction of the fold: a ladder that was down has to
    // go up.
    const bool wasDown = isgoingdown;
    isgoingdown = !isgoingdown;
    if (anim)
        return;
    fold.Restart(this, GoingDownAnimation(wasDown));
    // The pole opens as soon as folding up begins and shuts as soon as lowering begins, whereas
    // ladderSocket changes only after the segments have stopped.
    SetSocket(poleSocket, wasDown);
}

// Lowering takes three phases of 0.5 s, 1.5 s in all; folding up takes 0.2 s more before the hatch
// shuts.
Routine MWCFireStationOpenLadder::GoingDownAnimation(bool isUp) {
    isanim = true;
    foldingUp = isUp;
    if (ladderParent)
        ladderParent->GetTransform().SetPosition(afterClickPosition);
    if (!isUp)
        ShowHatch(true);
    SetHatchColliders(false);
    // The starting pose is the opposite of the goal: a fold up begins with all segments lowered.
    SetSegments(isUp);
    // Lowering lets the top segment down first; folding up takes the bottom one in first.
    const Ref<Engine::SceneObject> segments[3] = {ladder1, ladder2, ladder3};
    for (int phase = 0; phase < 3; ++phase) {
        // Folding up, phase 0 gives i = 2, so that segment goes from -4.31 to 1.896 first;
        // lowering, phase 0 gives i = 0, from 1.896 to -0.21.
        const int i = isUp ? 2 - phase : phase;
        const Ref<Engine::SceneObject> segment = segments[i];
        const float from = isUp ? LoweredY[i] : FoldedY;
        const float to = isUp ? FoldedY : LoweredY[i];
        co_await Over(0.5f, [&](float t) {
            if (segment)
                segment->GetTransform().SetLocalPosition({0, from + (to - from) * t, 0});
        });
    }
    SetSegments(!isUp);
    if (isUp) {
        SetSocket(ladderSocket, false);
        co_await Seconds(0.2f);
    }
    EndFold(isUp);
}

// The end of a fold, reached by its routine or at once before a save.
void MWCFireStationOpenLadder::EndFold(bool isUp) {
    // Works at any moment of a fold, because each part is set outright and nothing depends on how
    // far the segments got.
    SetSegments(!isUp);
    SetHatchColliders(true);
    if (isUp) {
        SetSocket(ladderSocket, false);
        ShowHatch(false);
        if (hideButton)
            if (Ref<Core::MWRoomNavigator> way = hideButton->Get<Core::MWRoomNavigator>())
                way->startLocation = 1;
        if (ladderParent)
            ladderParent->GetTransform().SetPosition(beforeClickPosition);
    } else {
        SetSocket(ladderSocket, true);
    }
    // Cleared last, so that a pull of the cord is taken only once the ladder is at rest.
    isanim = false;
}

void MWCFireStationOpenLadder::Received(Ref<MWDraggableObject> draggable) {
    if (const Ref<MWECharacterController> doll = draggable->Get<MWECharacterController>())
        for (const Ref<MWSocket>& hand : {doll->socketData.leftHand, doll->socketData.rightHand})
            Discard(hand);
    // An earlier climb of the same doll is stopped first, or two routines would set her height in
    // turn.
    Forget(draggable);
    const Vec3 at = draggable->GetTransform().Position();
    // The climb runs to its first wait at once (and to its end when there is nothing to climb).
    const Engine::RoutineHandle climb = Engine::StartRoutine(*this, GoToYControlRoom(draggable, at));
    // Finished climbs leave the list here, so it does not grow with each doll dropped.
    std::erase_if(climbs, [](const Climb& c) { return !c.doll || !c.routine.IsRunning(); });
    if (climb.IsRunning())
        climbs.push_back({draggable, climb});
}

bool MWCFireStationOpenLadder::IsClimbing() const {
    return std::ranges::any_of(climbs, [](const Climb& c) { return c.routine.IsRunning(); });
}

void MWCFireStationOpenLadder::Forget(const Ref<MWDraggableObject>& doll) {
    // Entries whose doll no longer exists go along with those of the given doll; climbs of other
    // dolls run on.
    std::erase_if(climbs, [&](Climb& c) {
        if (c.doll != doll && c.doll)
            return false;
        c.routine.Stop();
        return true;
    });
}

Routine MWCFireStationOpenLadder::GoToYControlRoom(Ref<MWDraggableObject> character, Vec3 position) {
    // Without maxYControlRoom the top equals the start, the distance is 0 and the wait is skipped.
    // Otherwise 4 units take 2 / 4 = 0.5 s, and half a unit takes 4 s.
    const float start = position.y;
    const float top = maxYControlRoom ? maxYControlRoom->Position().y : start;
    const float distance = std::abs(start - top);
    // The farther the climb, the quicker: it takes 2 / distance seconds. A doll already at the top arrives at once.
    if (distance > 1e-4f)
        co_await Over(2 / distance, [&](float t) {
            // Taken off the ladder by a finger, she climbs no further.
            if (!character || !ladderSocket || !ladderSocket->Contains(*character))
                return false;
            // x and z are read afresh at each step, so the climb drives only her height.
            const Vec3 p = character->GetTransform().Position();
            character->GetTransform().SetPosition({p.x, start + (top - start) * t, p.z});
            return true;
        });
    // The wait also ends when its step returns false, so her place on the ladder is tested again
    // before the room changes.
    if (!character || !ladderSocket || !ladderSocket->Contains(*character))
        co_return;
    if (Engine::Transform* arrival = Arrival())
        character->GetTransform().SetPosition(arrival->Position());
    if (UpButton)
        UpButton->ChangeRoom(true, false);
    // The fold, if one runs, goes on to its end: only the arrival starts here.
    Engine::StartRoutine(*this, GoToHelipadRoom(character));
}

Routine MWCFireStationOpenLadder::GoToHelipadRoom(Ref<MWDraggableObject> character) {
    if (character)
        Arrive(*character);
    co_await NextFrame();
}

// Null when there is neither a reference nor an object at the path; callers then leave the doll
// where she is.
Engine::Transform* MWCFireStationOpenLadder::Arrival() const {
    if (minYHelipadRoom)
        return minYHelipadRoom.Get();
    if (!arrivalPlace.empty())
        if (Engine::SceneObject* place = Engine::SceneObject::Find(arrivalPlace))
            return &place->GetTransform();
    return nullptr;
}

// On the helipad with the bottom of her collider just above the marker, let go of by the ladder.
void MWCFireStationOpenLadder::Arrive(MWDraggableObject& character) {
    if (Engine::Transform* arrival = Arrival()) {
        const Vec3 target = arrival->Position();
        character.GetTransform().SetPosition(target);
        float bottom = target.y;
        if (const Ref<Core::MWPhysics> physics = character.Physics())
            if (const Ref<Engine::Collider2D> support = physics->SupportCollider())
                bottom = support->GetBounds().Min().y;
        // Lifts her by as much as her collider hangs below the marker. With the marker at 3 and
        // the bottom at 2.2 she is put at 3 + 0.8 + 0.01 = 3.81, so the bottom ends at 3.01. This
        // holds only because she was set on the marker before measuring.
        character.GetTransform().SetPosition({target.x, target.y - (bottom - target.y) + 0.01f, target.z});
    }
    if (ladderSocket && ladderSocket->Contains(character))
        ladderSocket->Discard(character);
}

// Of the ladder's pose only isgoingdown is registered; isanim, foldingUp and climbs live no longer
// than the object.
MW_REGISTER(MWCFireStationOpenLadder, MWBehaviour) {
    MW_FIELDS(MWCFireStationOpenLadder, ladder1, ladder2, ladder3, Lace1, openstate, closestate, opendoor, closedoor,
              hideButton, beforeClickPosition, afterClickPosition, ladderParent, sound, poleSocket, ladderSocket,
              maxYControlRoom, minYHelipadRoom, UpButton, arrivalPlace, isgoingdown, anim)
    type.Operation<&MWCFireStationOpenLadder::Lace>("Lace");
}

} // namespace Mirrowen::Locations
