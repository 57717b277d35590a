/*
 * Ties a lock socket, a tap, a frame animation and the cell's floor to one door. A key received
 * makes the closed frame tappable; a tap reads the frame still shown to tell opening from closing;
 * the animation's two end events then settle the door's box and the poster place. The floor is
 * also changed after delays, by floorTimer, which can be cancelled, and by the DisableCollider
 * routine, which nothing here cancels, so their waits have to be read together.
 */
#include "locations/police/ground_floor/cell_door.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

namespace {

constexpr const char* Key = "105_others_keys";
constexpr const char* SecondKey = "105_others_keys_2";

bool Shown(const Ref<Engine::SceneObject>& frame) {
    return frame && frame->ActiveSelf();
}

void SetBox(const Ref<Engine::BoxCollider2D>& box, bool on) {
    if (box)
        box->SetEnabled(on);
}

void SetSprites(MWDraggableObject& key, Vec3 scale) {
    if (const Ref<MWSprites> sprites = key.Sprites())
        sprites->GetTransform().SetLocalScale(scale);
}

} // namespace

void MWCPoliceCellDoor::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCPoliceCellDoor::SocketReceive>(this);
    socket->draggableIgnoreInterogations.Add<&MWCPoliceCellDoor::IgnoreDraggables>(this);
    clickable->OnPointerDown.Add<&MWCPoliceCellDoor::Clickable>(this);
    socket->OnRemovedObject.Add<&MWCPoliceCellDoor::Socket_OnRemovedObject>(this);
    anim->onStartAnimReached.Add<&MWCPoliceCellDoor::Anim_onStartAnimReached>(this);
    anim->onEndAnimReached.Add<&MWCPoliceCellDoor::Anim_onEndAnimReached>(this);
    doorBxcl = GetInParent<Engine::BoxCollider2D>();
    // A cell that starts shut is shut to posters too.
    if (Shown(state0))
        BlockPoster(true);
}

bool MWCPoliceCellDoor::IgnoreDraggables(Ref<MWDraggableObject> draggable, Vec2) {
    // True turns a thing away. The whole name has to match, so a key under a changed name would be
    // refused.
    const std::string& name = draggable->Owner().Name();
    return name != Key && name != SecondKey;
}

void MWCPoliceCellDoor::BlockPoster(bool blocked) {
    if (!posterSocket)
        return;
    // Unblocking asks nothing about the room, while blocking takes effect only where RoomName is
    // GroundFloorRoom.
    if (!blocked)
        posterSocket->draggableIgnoreInterogations.Remove<&MWCPoliceCellDoor::IgnorePoster>(this);
    else if (room.RoomName == "GroundFloorRoom")
        posterSocket->draggableIgnoreInterogations.Add<&MWCPoliceCellDoor::IgnorePoster>(this);
}

void MWCPoliceCellDoor::SetFloorTrigger(bool trigger) {
    // The edge stays enabled either way: as a trigger it lets things fall through, otherwise it
    // carries them.
    if (coll)
        if (const Ref<Engine::EdgeCollider2D> edge = coll->Get<Engine::EdgeCollider2D>())
            edge->SetIsTrigger(trigger);
}

void MWCPoliceCellDoor::LoadCollider() {
    SetFloorTrigger(true);
}

void MWCPoliceCellDoor::EnableCollider() {
    SetFloorTrigger(false);
}

void MWCPoliceCellDoor::ShowKey(const Ref<Engine::SceneObject>& frame, bool shown) {
    // Child(0) needs at least one child, so a bare frame is left alone. Only the picture is
    // switched; the child object stays active.
    if (!frame || frame->GetTransform().ChildCount() == 0)
        return;
    if (const Ref<Engine::SpriteRenderer> picture = frame->GetTransform().Child(0)->Get<Engine::SpriteRenderer>())
        picture->SetEnabled(shown);
}

void MWCPoliceCellDoor::SetTapArea(bool on) {
    if (state0)
        SetBox(state0->Get<Engine::BoxCollider2D>(), on);
}

void MWCPoliceCellDoor::SocketReceive(Ref<MWDraggableObject> key) {
    Engine::StartRoutine(*this, KeyInHole(key));
    key->OnPointerDown.Add<&MWCPoliceCellDoor::Draggable_OnPointerDown>(this);
}

// The key sinks into the lock, and the closed door can be tapped; a larger grab area around the lock lets the key
// be taken out again.
Routine MWCPoliceCellDoor::KeyInHole(Ref<MWDraggableObject> key) {
    ShowKey(state0, true);
    // The key is shrunk to a thousandth rather than switched off, so it can still be grabbed in
    // the lock.
    SetSprites(*key, {0.001f, 0.001f, 0});
    SetTapArea(true);
    co_await Seconds(0.02f);
    if (!key)
        co_return;
    if (const Ref<Engine::BoxCollider2D> box = key->Get<Engine::BoxCollider2D>()) {
        // Loose, the box is 0.31 high about the key's centre, from -0.155 to 0.155; in the lock it
        // reaches from -0.28 - 0.365 = -0.645 up to 0.085.
        box->SetOffset({0.06f, -0.28f});
        box->SetSize({0.67f, 0.73f});
    }
}

void MWCPoliceCellDoor::Draggable_OnPointerDown(Ref<MWBehaviour> sender) {
    if (const Ref<MWDraggableObject> key = sender.As<MWDraggableObject>())
        SetSprites(*key, {1, 1, 1});
}

void MWCPoliceCellDoor::Socket_OnRemovedObject(Ref<MWDraggableObject> key) {
    SetTapArea(false);
    key->OnPointerDown.Remove<&MWCPoliceCellDoor::Draggable_OnPointerDown>(this);
    ShowKey(state0, false);
    SetSprites(*key, {1, 1, 1});
    if (const Ref<Engine::BoxCollider2D> box = key->Get<Engine::BoxCollider2D>()) {
        box->SetSize({0.68f, 0.31f});
        box->SetOffset({0, 0});
    }
    if (const Ref<Core::MWPhysics> physics = key->Physics())
        physics->UpdateSupportCollider();
}

// The door's animation has taken the same tap first and begun to move; the frame shown before the tap still shows.
void MWCPoliceCellDoor::Clickable() {
    // isOpened changes with the tap, not at the animation's end, so a reader sees the new state
    // while the door still moves.
    if (Shown(state2)) {
        Engine::StartRoutine(*this, DisableCollider());
        isOpened = false;
    }
    const Ref<Engine::BoxCollider2D> lockBox = socket->Owner().Get<Engine::BoxCollider2D>();
    const bool opening = Shown(state0);
    if (opening) {
        isOpened = true;
        EnableCollider();
        SetBox(doorBxcl, false);
        SetBox(lockBox, false);
    } else {
        SetBox(lockBox, true);
    }
    // With its colliders off the key cannot be picked out of an opening door; a tap that does not
    // open gives them back.
    if (const Ref<MWDraggableObject> key = socket->FirstChild())
        key->SetColliders(!opening);
    const bool holds = socket->Count() > 0;
    ShowKey(state0, holds);
    ShowKey(state1, holds);
    ShowKey(state2, holds);
}

void MWCPoliceCellDoor::Anim_onStartAnimReached() {
    SetBox(doorBxcl, true);
    BlockPoster(true);
}

void MWCPoliceCellDoor::Anim_onEndAnimReached() {
    BlockPoster(false);
    SetBox(doorBxcl, false);
    // A closing begun shortly before may still be waiting, and then make the floor passable after
    // the tap made it solid; this call, 0.855 seconds past the last frame, makes it solid once
    // more. The cancel keeps an older pending call, such as the one from a load, from undoing
    // that.
    floorTimer.Cancel();
    floorTimer = After(*this, 0.855f, &MWCPoliceCellDoor::EnableCollider);
}

void MWCPoliceCellDoor::DisableColl() {
    Engine::StartRoutine(*this, DisableCollider());
}

// What lies on the floor once the door has shut is frozen; a thing that landed while it shut is left to fall.
Routine MWCPoliceCellDoor::DisableCollider() {
    if (!coll)
        co_return;
    // Direct children only, counted before the wait, so that a different count afterwards shows a
    // change in the meantime.
    count = coll->GetTransform().ChildCount();
    co_await Seconds(0.95f);
    if (!coll)
        co_return;
    // Freezing comes before the floor turns passable, or what lies there would drop through it.
    for (const Ref<MWDraggableObject>& lying : coll->Owner().GetAllInChildren<MWDraggableObject>())
        if (const Ref<Core::MWPhysics> physics = lying->Physics())
            physics->SetKinematic(true);
    LoadCollider();
    const Engine::Transform& floor = coll->GetTransform();
    // Say 2 things lay there at the start and 3 now: the counts differ, so Child(2), the last, is
    // set loose from rest. Equal counts release nothing.
    if (floor.ChildCount() > 0 && floor.ChildCount() != count) {
        Engine::SceneObject& last = floor.Child(floor.ChildCount() - 1)->Owner();
        if (const Ref<Core::MWPhysics> physics = last.Get<Core::MWPhysics>()) {
            physics->SetVelocity({0, 0});
            physics->SetKinematic(false);
        }
    }
}

// A shut cell's floor is solid for a moment after a load, and passable again half a second later.
void MWCPoliceCellDoor::WhenLoaded() {
    EnableCollider();
    // The closed frame outweighs a set isOpened, since the flag is raised by the tap, before the
    // frame changes.
    if (!isOpened || Shown(state0)) {
        floorTimer.Cancel();
        floorTimer = After(*this, 0.5f, &MWCPoliceCellDoor::LoadCollider);
    }
}

MW_REGISTER(MWCPoliceCellDoor, MWBehaviour) {
    MW_FIELDS(MWCPoliceCellDoor, state0, state1, state2, coll, isOpened, posterSocket, room, socket, count);
    type.Operation<&MWCPoliceCellDoor::LoadCollider>("LoadCollider");
    type.Operation<&MWCPoliceCellDoor::EnableCollider>("EnableCollider");
    type.Operation<&MWCPoliceCellDoor::DisableColl>("DisableColl");
}

} // namespace Mirrowen::Locations
