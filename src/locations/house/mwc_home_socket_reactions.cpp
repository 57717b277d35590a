/*
 * Holds the reactions of objects around the house to a thing entering or leaving a socket: a door
 * check, a basket that lets its catch go, a nudge to one side, particle effects and a socket that
 * destroys what it gets. Each component listens to a socket from WhenStarted on and does its work
 * in the handlers. Where a reaction leaves something in a passing state, such as a disabled
 * collider or an effect attached to a carried thing, a save hook puts it right before the save.
 */
#include "locations/house/mwc_home_socket_reactions.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/mwe_instantiate_particle_system.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Locations {

namespace {
// Adds or removes a pair of handlers in one place, so a component's start and end cannot list
// different events. Both calls must name the same two methods.
template <auto Received, auto Removed, class C>
void Listen(MWSocket& s, C* c, bool on) {
    if (on) {
        s.OnReceivedObject.Add<Received>(c);
        s.OnRemovedObject.Add<Removed>(c);
    } else {
        s.OnReceivedObject.Remove<Received>(c);
        s.OnRemovedObject.Remove<Removed>(c);
    }
}
} // namespace

// --- Door check.

void MWCHomeDoorCheck::WhenStarted() {
    if (socket)
        Listen<&MWCHomeDoorCheck::ReceivedObject, &MWCHomeDoorCheck::RemovedObject>(*socket, this, true);
}

void MWCHomeDoorCheck::WhenDestroyed() {
    if (socket)
        Listen<&MWCHomeDoorCheck::ReceivedObject, &MWCHomeDoorCheck::RemovedObject>(*socket, this, false);
}

bool MWCHomeDoorCheck::IsLarger(MWDraggableObject& draggable) const {
    const Core::Rectangle r = Core::MWUtilities::CalculateBoundsFromRenderers(draggable, nullptr);
    // One side over the limit is enough: with a limit of 2 by 3, a thing 1.5 wide and 3.2 high is
    // larger, while one of exactly 2 by 3 is not.
    return r.height > limit.y || r.width > limit.x;
}

// A large thing switches the door's colliders off. Stacking is suspended for things of every size
// until they leave.
void MWCHomeDoorCheck::ReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    if (IsLarger(*draggable))
        SetDoor(false);
    SetStackable(*draggable, false);
}

void MWCHomeDoorCheck::RemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (draggable)
        SetStackable(*draggable, true);
    // The door comes back only when no other large thing remains. The departing one is left out of
    // the count, since the list may still hold it.
    if (socket)
        for (const Ref<MWDraggableObject>& other : socket->DraggablesList())
            if (other && other != draggable && IsLarger(*other))
                return;
    SetDoor(true);
}

// Reaches the box colliders on this object and on its direct children, not those deeper down.
void MWCHomeDoorCheck::SetDoor(bool value) {
    if (Ref<Engine::BoxCollider2D> box = Get<Engine::BoxCollider2D>())
        box->SetEnabled(value);
    Engine::Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (Ref<Engine::BoxCollider2D> box = t.Child(i)->Owner().Get<Engine::BoxCollider2D>())
            box->SetEnabled(value);
}

void MWCHomeDoorCheck::SetStackable(MWDraggableObject& draggable, bool value) {
    if (Ref<Extensions::MWEStackable> s = draggable.Get<Extensions::MWEStackable>())
        s->SetEnabled(value);
}

MW_COMPONENT(MWCHomeDoorCheck, MWBehaviour, socket, limit);

// --- Basket.

void MWCHomeBasket::WhenStarted() {
    if (!Fill(socket))
        return;
    socket->OnBeforeReceivedObject.Add<&MWCHomeBasket::Socket_OnBeforeReceivedObject>(this);
    socket->OnReceivedObject.Add<&MWCHomeBasket::Socket_OnReceivedObject>(this);
}

void MWCHomeBasket::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    // Stands before the socket check, so the static hook is dropped even when there is no socket.
    Core::MWSharingHooks::onBeforeSave.Remove<&MWCHomeBasket::EnableCollider>(this);
    if (!socket)
        return;
    socket->OnBeforeReceivedObject.Remove<&MWCHomeBasket::Socket_OnBeforeReceivedObject>(this);
    socket->OnReceivedObject.Remove<&MWCHomeBasket::Socket_OnReceivedObject>(this);
}

// Notes the body's gravity scale while the receive has not yet touched it; Socket_OnReceivedObject
// puts the value back.
void MWCHomeBasket::Socket_OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<Core::MWPhysics> physics = draggable ? draggable->Physics() : nullptr;
    if (Ref<Engine::Rigidbody2D> body = physics ? physics->Rigidbody2D() : nullptr)
        gravityScale = body->GravityScale();
}

// Lets the catch go at once. The collider goes off before the discard, so the released thing does
// not meet it, and comes back after colliderEnableDelay.
void MWCHomeBasket::Socket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (colliderr)
        colliderr->SetEnabled(false);
    socket->DiscardAll();
    Ref<Core::MWPhysics> physics = draggable ? draggable->Physics() : nullptr;
    // Follows DiscardAll, so that the noted scale is the last one written here.
    if (Ref<Engine::Rigidbody2D> body = physics ? physics->Rigidbody2D() : nullptr)
        body->SetGravityScale(gravityScale);
    // A save during the catch must not find the collider stepped aside.
    Core::MWSharingHooks::onBeforeSave.Remove<&MWCHomeBasket::EnableCollider>(this);
    // With the removal just before it, a second catch during the delay still leaves one
    // registration.
    Core::MWSharingHooks::onBeforeSave.Add<&MWCHomeBasket::EnableCollider>(this);
    // The call goes by name, so the string must match the operation registered for this type.
    Engine::Invoke(*this, "EnableCollider", colliderEnableDelay);
}

// Run by the timer or by a save, whichever comes first. After a save the timer still fires and
// merely enables the collider once more.
void MWCHomeBasket::EnableCollider() {
    if (colliderr)
        colliderr->SetEnabled(true);
    Core::MWSharingHooks::onBeforeSave.Remove<&MWCHomeBasket::EnableCollider>(this);
}

MW_REGISTER(MWCHomeBasket, Core::MWInteractive) {
    MW_FIELDS(MWCHomeBasket, colliderEnableDelay, colliderr)
    type.Operation<&MWCHomeBasket::EnableCollider>("EnableCollider");
}

// --- A small thing to one side.

void MWCHomeReceivedSmallobject::WhenStarted() {
    if (Fill(mySocket))
        mySocket->OnReceivedObject.Add<&MWCHomeReceivedSmallobject::MySocket_OnReceivedObject>(this);
}

// Shifts a thing toward the chosen side of the socket. It needs a drag collider on the thing and a
// collider on the socket to measure by.
void MWCHomeReceivedSmallobject::MySocket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    Ref<Core::MWPhysics> physics = draggable ? draggable->Physics() : nullptr;
    Ref<Engine::Collider2D> own = physics ? physics->DraggableCollider() : nullptr;
    Ref<Engine::Collider2D> place = mySocket ? mySocket->Collider() : nullptr;
    if (!own || !place)
        return;
    const float w = own->GetBounds().Size().x;
    // A sizeLimit of 0 or less means no limit; otherwise a wider thing stays where the socket put
    // it.
    if (sizeLimit > 0 && w > sizeLimit)
        return;
    // This is an extent, while w is a full width. With s = 2 and w = 0.5 the four sides give x =
    // -1.5, -0.5, 0.5 and 1.5, from Left to Right.
    const float s = place->GetBounds().extents.x;
    float x;
    switch (moveTo) {
    case Side::Left:
        x = w - s;
        break;
    case Side::LeftCenter:
        x = w - 0.5f * s;
        break;
    case Side::RightCenter:
        x = 0.5f * s - w;
        break;
    case Side::Right:
        x = s - w;
        break;
    default:
        // Returns because x has no value on this path.
        return;
    }
    draggable->SetLocalPositionX(x);
}

MW_ENUM(MWCHomeReceivedSmallobject::Side, Left, LeftCenter, RightCenter, Right);
MW_COMPONENT(MWCHomeReceivedSmallobject, MWBehaviour, moveTo, sizeLimit);

// --- An effect where a thing is put.

void MWCHomeOnReceiveEffect::WhenStarted() {
    socket = GetInChildren<MWSocket>();
    if (!socket) {
        SetEnabled(false);
        return;
    }
    // The two tests are written as exclusions so that Both passes each of them and subscribes to
    // both events.
    if (timing != Timing::BeforeReceive)
        socket->OnReceivedObject.Add<&MWCHomeOnReceiveEffect::Socket_OnReceivedObject>(this);
    if (timing != Timing::AfterReceive)
        socket->OnBeforeReceivedObject.Add<&MWCHomeOnReceiveEffect::Socket_OnReceivedObject>(this);
}

void MWCHomeOnReceiveEffect::WhenDestroyed() {
    if (!socket)
        return;
    // Both handlers are taken off whatever timing says, so a changed timing leaves none behind.
    socket->OnReceivedObject.Remove<&MWCHomeOnReceiveEffect::Socket_OnReceivedObject>(this);
    socket->OnBeforeReceivedObject.Remove<&MWCHomeOnReceiveEffect::Socket_OnReceivedObject>(this);
}

void MWCHomeOnReceiveEffect::Socket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    // The position is read and the effect started before the thing may be destroyed. The copy
    // hangs under this component, so it does not go with the thing.
    PlayParticleSystem(draggable->WorldPosition3());
    if (destroyMe)
        draggable->DestroyMe();
}

void MWCHomeOnReceiveEffect::PlayParticleSystem(Engine::Vec3 position) {
    if (!effect)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*effect, &GetTransform());
    if (!copy)
        return;
    // The effect serving as template may be inactive in the scene, and its copy would then start
    // out inactive too.
    copy->SetActive(true);
    // Either the copy keeps the template's local place, or it stands where the thing is, with its
    // local rotation cleared.
    if (useDefaultTransform) {
        copy->GetTransform().SetLocalPosition(effect->GetTransform().LocalPosition());
    } else {
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    effects.push_back(Ref<Engine::SceneObject>(copy));
    if (Ref<Engine::ParticleSystem> ps = copy->Get<Engine::ParticleSystem>())
        if (!ps->IsPlaying())
            ps->Play();
}

MW_ENUM(MWCHomeOnReceiveEffect::Timing, BeforeReceive, AfterReceive, Both);
MW_COMPONENT(MWCHomeOnReceiveEffect, MWBehaviour, effect, useDefaultTransform, destroyMe, timing);

// --- A socket that swallows.

MW_COMPONENT(MWCHomePsToReceived, MWBehaviour, socket, psInstantiater);

void MWCHomePsToReceived::WhenStarted() {
    if (!socket || !psInstantiater)
        return;
    socket->OnReceivedObject.Add<&MWCHomePsToReceived::Spawners_OnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCHomePsToReceived::Spawners_OnRemovedObject>(this);
    socket->OnDiscardObject.Add<&MWCHomePsToReceived::Spawners_OnRemovedObject>(this);
    Core::MWSharingHooks::onBeforeSave.Add<&MWCHomePsToReceived::BeforeSave>(this);
    Core::MWSharingHooks::onAfterSave.Add<&MWCHomePsToReceived::AfterSave>(this);
    subscribed = true;
}

void MWCHomePsToReceived::WhenDestroyed() {
    if (!subscribed || !socket)
        return;
    socket->OnReceivedObject.Remove<&MWCHomePsToReceived::Spawners_OnReceivedObject>(this);
    socket->OnRemovedObject.Remove<&MWCHomePsToReceived::Spawners_OnRemovedObject>(this);
    socket->OnDiscardObject.Remove<&MWCHomePsToReceived::Spawners_OnRemovedObject>(this);
    Core::MWSharingHooks::onBeforeSave.Remove<&MWCHomePsToReceived::BeforeSave>(this);
    Core::MWSharingHooks::onAfterSave.Remove<&MWCHomePsToReceived::AfterSave>(this);
}

// Attaches the particle source to the received thing so that it travels along, and remembers the
// carrier for AfterSave.
void MWCHomePsToReceived::Spawners_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable || !psInstantiater)
        return;
    carrier = draggable;
    Core::MWUtilities::SetParent(*psInstantiater, draggable.Get());
}

void MWCHomePsToReceived::Spawners_OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    // Cleared so that a later AfterSave does not attach the source to a thing that has left.
    // BeforeSave then serves to bring the source back to the socket.
    carrier = nullptr;
    BeforeSave();
}

// During a save the source belongs to the socket again, so it is not stored as part of the carried
// thing; AfterSave returns it to the carrier.
void MWCHomePsToReceived::BeforeSave() {
    if (psInstantiater && socket)
        Core::MWUtilities::SetParent(*psInstantiater, socket.Get());
}

void MWCHomePsToReceived::AfterSave() {
    if (carrier && psInstantiater)
        Core::MWUtilities::SetParent(*psInstantiater, carrier.Get());
}

void MWCHomeDestroySocket::WhenStarted() {
    if (Fill(mySocket))
        mySocket->OnReceivedObject.Add<&MWCHomeDestroySocket::MySocket_OnReceivedObject>(this);
}

void MWCHomeDestroySocket::WhenDestroyed() {
    if (mySocket)
        mySocket->OnReceivedObject.Remove<&MWCHomeDestroySocket::MySocket_OnReceivedObject>(this);
}

void MWCHomeDestroySocket::MySocket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (draggable)
        Engine::StartRoutine(*this, MyReceive(draggable));
}

Engine::Routine MWCHomeDestroySocket::MyReceive(Ref<MWDraggableObject> draggable) {
    // The socket finishes its own receive first.
    co_await Engine::EndOfFrame();
    // The thing or the socket may have gone while the coroutine waited.
    if (!draggable || !mySocket)
        co_return;
    // Taken out of the socket before it is destroyed, so the socket is not left holding a
    // destroyed thing.
    mySocket->Remove(*draggable);
    draggable->DestroyMe();
}

MW_REGISTER(MWCHomeDestroySocket, MWBehaviour) {}

} // namespace Mirrowen::Locations
