/*
 * One behaviour listens for landings on the floor and the other drives the robot. A landing stores
 * the item and its x, and after `waitTime` calls `GoHere`; the end of that drive calls
 * `FinishedGoingHere`, which removes the item and sends the robot back to `startXPos`. The item is
 * tested again before the drive and at its end, since it may have been taken away meanwhile.
 */
#include "locations/street/apartment/robot_vacuum.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCStreetRoomba::WhenStarted() {
    if (theRoomba)
        startXPos = theRoomba->GetTransform().Position().x;
    colliderScript = Owner().GetInChildren<MWCStreetRoombaCollider>(true);
}

bool MWCStreetRoomba::Driving() const {
    return theRoomba && Engine::Tween::Count(*theRoomba) > 0;
}

void MWCStreetRoomba::GoHere(float xPos) {
    // `ItemOnFloor` has to come before `canBeDestroyed`: it is what proves that
    // `draggableOnCollider` is not null.
    if (!colliderScript || !colliderScript->ItemOnFloor() || !colliderScript->draggableOnCollider->canBeDestroyed ||
        !theRoomba)
        return;
    const Vec3 p = theRoomba->GetTransform().Position();
    Engine::Tween::Move(*theRoomba, {xPos, p.y, p.z})
        .Axes(Engine::Axes::X)
        .Speed(speed)
        .Ease(Engine::Ease::OutSine)
        .OnComplete([this] { FinishedGoingHere(); });
}

// An item taken off the floor during the drive is left alone, but the robot still drives home.
void MWCStreetRoomba::FinishedGoingHere() {
    if (colliderScript && colliderScript->ItemOnFloor())
        colliderScript->draggableOnCollider->DestroyMe();
    if (!theRoomba)
        return;
    const Vec3 p = theRoomba->GetTransform().Position();
    Engine::Tween::Move(*theRoomba, {startXPos, p.y, p.z})
        .Axes(Engine::Axes::X)
        .Speed(speed)
        .Ease(Engine::Ease::OutSine);
}

void MWCStreetRoombaCollider::WhenStarted() {
    roomba = GetInParent<MWCStreetRoomba>(true);
}

bool MWCStreetRoombaCollider::ItemOnFloor() const {
    return draggableOnCollider && draggableOnCollider->Active() &&
           draggableOnCollider->GetTransform().Parent() == &GetTransform();
}

void MWCStreetRoombaCollider::WhenCollisionEnter(const Engine::Collision2D& collision) {
    if (!collision.collider)
        return;
    // A thing built of several colliders counts as its one rigidbody's object, so its parts don't
    // register as separate landings.
    Engine::SceneObject& other = collision.rigidbody ? collision.rigidbody->Owner() : collision.collider->Owner();
    // The same thing bouncing on the floor again is one landing; the first thing to land is fetched like the others.
    if (lastCollision.Get() == &other)
        return;
    lastCollision = Ref<Engine::SceneObject>(&other);
    Ref<MWDraggableObject> item = other.Get<MWDraggableObject>();
    if (!item)
        return;
    draggableOnCollider = item;
    theXPos = item->WorldPositionX();
    // The call reads `theXPos` when it fires, not now, so it uses the x of the latest landing.
    waiting = After(*this, waitTime, [this] {
        if (roomba)
            roomba->GoHere(theXPos);
    });
}

MW_COMPONENT(MWCStreetRoomba, MWBehaviour, theRoomba, speed, startXPos);
MW_COMPONENT(MWCStreetRoombaCollider, MWBehaviour, waitTime);

} // namespace Mirrowen::Locations
