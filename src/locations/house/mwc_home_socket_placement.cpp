/*
 * Decides what becomes of things put into the house's sockets: they are set on the nearest free
 * place, glide to a destination, empty other sockets or trigger a seated pose, and a watering can
 * is mirrored to suit its stand. The components add their handlers in WhenStarted and take them
 * off in WhenDestroyed. Some also hook into saving or loading, to settle a glide or a pose
 * beforehand or to place things again afterwards. Those hooks are static and outlive a component,
 * so they have to be removed with it.
 */
#include "locations/house/mwc_home_socket_placement.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/garden/mwe_watering_can.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

namespace {
// The bottom of a thing's drag collider, or its pivot without one.
float Bottom(MWDraggableObject& d) {
    Ref<Core::MWPhysics> physics = d.Physics();
    Ref<Engine::Collider2D> c = physics ? physics->DraggableCollider() : nullptr;
    return c ? c->GetBounds().Min().y : d.WorldPositionY();
}
} // namespace

// --- Places.

void MWCHomeDetectSocketPositions::WhenStarted() {
    if (!Fill(socket))
        return;
    // Added before MyInit runs, so that the handler is already in place when things are handed
    // back to the socket there.
    socket->OnReceivedObject.Add<&MWCHomeDetectSocketPositions::HandleReceivedObject>(this);
    // Removing before adding leaves a single registration even if one was there already.
    Core::MWSharingHooks::onAfterLoad.Remove<&MWCHomeDetectSocketPositions::MyInit>(this);
    Core::MWSharingHooks::onAfterLoad.Add<&MWCHomeDetectSocketPositions::MyInit>(this);
    MyInit();
}

void MWCHomeDetectSocketPositions::WhenDestroyed() {
    if (socket)
        socket->OnReceivedObject.Remove<&MWCHomeDetectSocketPositions::HandleReceivedObject>(this);
    Core::MWSharingHooks::onAfterLoad.Remove<&MWCHomeDetectSocketPositions::MyInit>(this);
}

// Hands the things already in place to the socket again, at the start and after a load. Places are
// searched as well as the socket, since a place may stand outside the socket's object.
void MWCHomeDetectSocketPositions::MyInit() {
    if (!socket)
        return;
    // The list is complete before the first Receive, because placing a thing changes its parent
    // and so the very children being searched.
    std::vector<Ref<MWDraggableObject>> all = socket->Owner().GetAllInChildren<MWDraggableObject>();
    // A place below the socket's object yields things that are listed already; the search keeps
    // them from being received twice.
    for (const Position& p : positions)
        if (p.transformObject)
            for (const Ref<MWDraggableObject>& d : p.transformObject->Owner().GetAllInChildren<MWDraggableObject>(true))
                if (std::find(all.begin(), all.end(), d) == all.end())
                    all.push_back(d);
    for (const Ref<MWDraggableObject>& d : all)
        if (d)
            socket->Receive(*d, true);
}

// Picks the nearest place that still has room, makes the thing its child, then sets offset, depth,
// mirroring and height in that order. With no places configured the thing stays where the socket
// put it.
void MWCHomeDetectSocketPositions::HandleReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (positions.empty() || !draggable || !socket)
        return;
    // Distances are taken from the base when calculateFromBase is set: a pivot at y 2 with its
    // base at 1.2 gives a lift of 0.8, and the search starts from 1.2.
    const float lift = calculateFromBase ? draggable->WorldPositionY() - Bottom(*draggable) : 0;
    const Vec2 at{draggable->WorldPositionX(), draggable->WorldPositionY() - lift};
    const Position* best = nullptr;
    float bestDistance = 0;
    for (const Position& p : positions) {
        // Every child of a place counts toward maxObjects, whatever its kind. With a limit of 1 a
        // single child fills the place, and a limit of 0 closes it.
        if (!p.transformObject || p.transformObject->ChildCount() >= p.maxObjects)
            continue;
        const Engine::Vec3 w = p.transformObject->Position();
        const float d = Engine::Distance(at, Vec2{w.x, w.y});
        // The comparison is strict, so of two places equally far away the one listed first wins.
        if (!best || d < bestDistance) {
            best = &p;
            bestDistance = d;
        }
    }
    // Places exist but none has room, so the socket gives the thing up.
    if (!best) {
        socket->Discard(*draggable);
        return;
    }
    Core::MWUtilities::SetParent(*draggable, best->transformObject.Get());
    // The thing's tag for this socket may carry an offset from the place; without a tag it goes
    // exactly onto the place.
    const std::optional<Core::MWSocketTag> tag = draggable->ContainsSocketTag(socket->socketTag);
    const Vec2 offset = tag ? tag->offset : Vec2{0, 0};
    draggable->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    // Local z has just been set to 0, so the thing starts from the place's own depth: a place at 3
    // with a zIncrement of -0.1 gives 2.9.
    draggable->SetWorldPositionZ(draggable->WorldPositionZ() + best->zIncrement);
    if (best->flipX) {
        // Mirroring reverses the sense of a turn, so the angle changes sign along with the x
        // scale: 15 degrees at scale 1 becomes -15 at scale -1.
        draggable->SetLocalRotation(-draggable->LocalRotation());
        const Vec2 s = draggable->Scale();
        draggable->SetScale({-s.x, s.y});
    }
    // Raises the pivot so that the base rests on the place: with the base 0.8 below the pivot, a
    // local y of 0 becomes 0.8. The gap is measured anew because the parent, the angle and the
    // scale may have changed since lift was taken.
    if (calculateFromBase)
        draggable->SetLocalPositionY(draggable->LocalPositionY() + draggable->WorldPositionY() - Bottom(*draggable));
}

MW_STRUCT(MWCHomeDetectSocketPositions::Position, transformObject, zIncrement, maxObjects, flipX);
MW_COMPONENT(MWCHomeDetectSocketPositions, MWBehaviour, positions, calculateFromBase);

// --- The glide.

void MWCHomeSlideReceived::WhenStarted() {
    if (Fill(socket))
        socket->OnReceivedObject.Add<&MWCHomeSlideReceived::Socket_OnReceivedObject>(this);
}

void MWCHomeSlideReceived::WhenDestroyed() {
    if (socket)
        socket->OnReceivedObject.Remove<&MWCHomeSlideReceived::Socket_OnReceivedObject>(this);
    Core::MWSharingHooks::onBeforeSave.Remove<&MWCHomeSlideReceived::BeforeSave>(this);
    Core::MWSharingHooks::onBeforeLoad.Remove<&MWCHomeSlideReceived::BeforeSave>(this);
}

// The glide begins at this component's own position, not where the thing was dropped, and its end
// is fixed now: a destination that moves later is not followed.
void MWCHomeSlideReceived::Socket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable || !destination)
        return;
    const Engine::Vec3 end = destination->Position();
    Engine::StartRoutine(*this, Slide(draggable, WorldPosition(), {end.x, end.y}));
}

// The hooks come with the first glide and go with the last, so several glides share one
// registration. Colliders stay off on the way and come back on arrival.
Engine::Routine MWCHomeSlideReceived::Slide(Ref<MWDraggableObject> received, Vec2 start, Vec2 end) {
    // A save or a load while things glide would keep them with their colliders off: both finish the glides first.
    if (gliding.empty()) {
        Core::MWSharingHooks::onBeforeSave.Add<&MWCHomeSlideReceived::BeforeSave>(this);
        Core::MWSharingHooks::onBeforeLoad.Add<&MWCHomeSlideReceived::BeforeSave>(this);
    }
    gliding.push_back(received);
    received->SetColliders(false);
    // speed is a step per frame, not per second, and must be above 0 for the loop to end. At 0.25
    // the thing is shown at 0, 0.25, 0.5 and 0.75 of the way, then set on the end point.
    for (float t = 0; t < 1; t += speed) {
        // The thing can be destroyed between two frames, so it is checked again after each wait.
        if (!received)
            break;
        received->SetWorldPosition(start + (end - start) * std::clamp(t, 0.f, 1.f));
        co_await Engine::NextFrame();
    }
    if (received) {
        received->SetWorldPosition(end);
        received->SetColliders(true);
    }
    std::erase(gliding, received);
    if (gliding.empty()) {
        Core::MWSharingHooks::onBeforeSave.Remove<&MWCHomeSlideReceived::BeforeSave>(this);
        Core::MWSharingHooks::onBeforeLoad.Remove<&MWCHomeSlideReceived::BeforeSave>(this);
    }
}

void MWCHomeSlideReceived::BeforeSave() {
    // Stopped coroutines do not reach their closing lines, so this method does that work for them:
    // colliders, end position, list and hooks.
    StopAllRoutines();
    const Engine::Vec3 end = destination ? destination->Position() : GetTransform().Position();
    for (const Ref<MWDraggableObject>& d : gliding)
        if (d) {
            d->SetColliders(true);
            d->SetWorldPosition({end.x, end.y});
        }
    // Must be emptied, or the next Slide would take a glide to be under way and not add the hooks.
    gliding.clear();
    Core::MWSharingHooks::onBeforeSave.Remove<&MWCHomeSlideReceived::BeforeSave>(this);
    Core::MWSharingHooks::onBeforeLoad.Remove<&MWCHomeSlideReceived::BeforeSave>(this);
}

MW_COMPONENT(MWCHomeSlideReceived, MWBehaviour, destination, speed);

// --- Sockets that exclude each other.

void MWCHomeCommonSocket::WhenStarted() {
    if (!Fill(socket))
        return;
    sockets.push_back(socket);
    socket->OnReceivedObject.Add<&MWCHomeCommonSocket::Socket_OnReceivedObject>(this);
}

void MWCHomeCommonSocket::WhenDestroyed() {
    if (!socket)
        return;
    socket->OnReceivedObject.Remove<&MWCHomeCommonSocket::Socket_OnReceivedObject>(this);
    std::erase(sockets, socket);
}

// When something enters this socket, the listed sockets with a different identifier are emptied.
// Without an identifier of its own, or with discardAll off, nothing happens.
void MWCHomeCommonSocket::Socket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    Ref<Core::MWIdentifier> mine = Core::MWUtilities::GetIdentifier(Owner());
    if (!mine || !discardAll)
        return;
    // A socket can be destroyed before its component takes it off the list, which leaves an empty
    // reference to clear out.
    std::erase_if(sockets, [](const Ref<MWSocket>& s) { return !s; });
    // Walks a copy, so the loop stays valid if discarding leads to a change in the list.
    for (const Ref<MWSocket>& other : std::vector(sockets)) {
        Ref<Core::MWIdentifier> id = other ? Core::MWUtilities::GetIdentifier(other->Owner()) : nullptr;
        // An equal ID covers this component's own socket, which has to keep what it has just
        // received.
        if (!id || id->ID == mine->ID)
            continue;
        for (const Ref<MWDraggableObject>& d : std::vector(other->DraggablesList())) {
            if (!d)
                continue;
            // Characters and pets are set standing while they are still in the socket, so they do
            // not leave it in a seated or lying pose.
            if (Ref<Extensions::MWECharacterController> c = d->Get<Extensions::MWECharacterController>())
                c->ChangeToStanding();
            if (Ref<Extensions::MWEPetController> p = d->Get<Extensions::MWEPetController>())
                p->ChangeToStanding();
        }
        other->DiscardAll();
    }
}

MW_COMPONENT(MWCHomeCommonSocket, MWBehaviour, discardAll);

// --- The seated pose.

void MWCHomeOnSitAnimation::WhenStarted() {
    if (!socket) {
        Engine::LogError("{}: the seat has no socket", Path());
        return;
    }
    // Something may be on the seat already when the scene starts, and no event reports it, so the
    // pose is set directly.
    if (socket->GetInChildren<MWDraggableObject>())
        Sit();
    socket->OnReceivedObject.Add<&MWCHomeOnSitAnimation::HandleReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCHomeOnSitAnimation::HandleRemovedObject>(this);
    socket->OnDiscardObject.Add<&MWCHomeOnSitAnimation::HandleRemovedObject>(this);
    Core::MWSharingHooks::onBeforeSave.Add<&MWCHomeOnSitAnimation::HandleBeforeSave>(this);
}

void MWCHomeOnSitAnimation::WhenDestroyed() {
    if (socket) {
        socket->OnReceivedObject.Remove<&MWCHomeOnSitAnimation::HandleReceivedObject>(this);
        socket->OnRemovedObject.Remove<&MWCHomeOnSitAnimation::HandleRemovedObject>(this);
        socket->OnDiscardObject.Remove<&MWCHomeOnSitAnimation::HandleRemovedObject>(this);
    }
    Core::MWSharingHooks::onBeforeSave.Remove<&MWCHomeOnSitAnimation::HandleBeforeSave>(this);
}

void MWCHomeOnSitAnimation::Sit() {
    if (animator)
        animator->Play(stateName, 0.25f);
}

void MWCHomeOnSitAnimation::Rest() {
    if (animator)
        animator->Play("default");
}

// Puts an occupied seat's animator back to "default" before a save; an empty seat is left alone.
void MWCHomeOnSitAnimation::HandleBeforeSave() {
    if (socket && socket->Count() > 0)
        Rest();
}

MW_COMPONENT(MWCHomeOnSitAnimation, MWBehaviour, socket, animator, stateName);

// --- The watering-can stand.

namespace {
using CanVeto = Core::ObjectInterogation<Ref<MWDraggableObject>, Vec2>;

Ref<Extensions::MWEWateringCan> CanOf(const Ref<MWDraggableObject>& d) {
    return d ? d->Get<Extensions::MWEWateringCan>() : nullptr;
}
} // namespace

void MWCHomeFlipWateringCan::WhenStarted() {
    // Without a socket among its children the stand has nothing to listen to and disables itself.
    if (!FillFromCildren(me)) {
        SetEnabled(false);
        return;
    }
    me->OnDraggableEnterOverMe.Add<&MWCHomeFlipWateringCan::Me_OnDraggableEnterOverMe>(this);
    me->OnDraggableExitOverMe.Add<&MWCHomeFlipWateringCan::Me_OnDraggableExitOverMe>(this);
    me->draggableIgnoreInterogations.Add<&MWCHomeFlipWateringCan::Ignores>(this);
}

void MWCHomeFlipWateringCan::WhenDestroyed() {
    if (!me)
        return;
    me->OnDraggableEnterOverMe.Remove<&MWCHomeFlipWateringCan::Me_OnDraggableEnterOverMe>(this);
    me->OnDraggableExitOverMe.Remove<&MWCHomeFlipWateringCan::Me_OnDraggableExitOverMe>(this);
    me->draggableIgnoreInterogations.Remove<&MWCHomeFlipWateringCan::Ignores>(this);
}

// True makes the socket pass over the thing, so the stand responds to watering cans alone.
bool MWCHomeFlipWateringCan::Ignores(Ref<MWDraggableObject> draggable, Vec2) {
    return !CanOf(draggable);
}

void MWCHomeFlipWateringCan::Me_OnDraggableEnterOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    Ref<Extensions::MWEWateringCan> can = CanOf(draggable);
    if (!can)
        return;
    // The sign of wateringPoint.x tells where the spout is. On a Right stand a can with x at -0.8
    // is turned to 0.8; a can with x at 0 is not turned.
    const float x = can->wateringPoint.x;
    if ((x < 0 && side == Side::Right) || (x > 0 && side == Side::Left))
        SwitchSide(*draggable, *can);
}

void MWCHomeFlipWateringCan::Me_OnDraggableExitOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable, Vec2) {
    Ref<Extensions::MWEWateringCan> can = CanOf(draggable);
    if (!can)
        return;
    const float x = can->wateringPoint.x;
    // The reverse of the test on entering: the can turned to 0.8 over a Right stand goes back to
    // -0.8 as it leaves.
    if ((x > 0 && side == Side::Right) || (x < 0 && side == Side::Left))
        SwitchSide(*draggable, *can);
}

// Mirrors the can's pictures and the values that depend on its side. They have to change together,
// because the enter and exit handlers judge the side by wateringPoint.x alone.
void MWCHomeFlipWateringCan::SwitchSide(MWDraggableObject& draggable, Extensions::MWEWateringCan& can) {
    if (Ref<Core::MWSprites> sprites = draggable.Sprites())
        for (Engine::Transform* child : sprites->GetTransform().Children()) {
            const Engine::Vec3 s = child->LocalScale();
            // Scale and position are both negated: a child at x 0.3 would face the other way but
            // stay on the old side if its scale alone changed.
            child->SetLocalScale({-s.x, s.y, s.z});
            const Engine::Vec3 p = child->LocalPosition();
            child->SetLocalPosition({-p.x, p.y, p.z});
        }
    if (can.targetPoint) {
        const Engine::Vec3 p = can.targetPoint->GetTransform().LocalPosition();
        can.targetPoint->GetTransform().SetLocalPosition({-p.x, p.y, p.z});
    }
    can.wateringPoint.x = -can.wateringPoint.x;
    can.startTilt = -can.startTilt;
    can.endTilt = -can.endTilt;
    // The holes it waters lie under the spout, which is now on the other side.
    can.isLeft = !can.isLeft;
    if (can.waterSprite) {
        const Engine::Vec3 s = can.waterSprite->GetTransform().LocalScale();
        can.waterSprite->GetTransform().SetLocalScale({-s.x, s.y, 0});
    }
    StopAllRoutines();
}

MW_ENUM(MWCHomeFlipWateringCan::Side, Left, Right);
MW_COMPONENT(MWCHomeFlipWateringCan, MWBehaviour, side);

} // namespace Mirrowen::Locations
