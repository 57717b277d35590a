/*
 * Runs the elevator as a small state machine over isUp and isMoving. A button leads to Press,
 * which centres overhanging items, sees that the contents hang in the room of the press and starts
 * two MoveElevator routines through Ride. The platform in that room glides to the other end while
 * the one in the other room jumps there. Arrival goes through DoneMoving, which flips isUp, hands
 * the contents to the room reached and undoes the floor and mask changes. Park reaches the same
 * resting state without a ride, for saving and loading.
 */
#include "locations/beautycontest/prop_room/elevator.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/physics/mw_placement_collider.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<Engine::Rigidbody2D> BodyOf(const MWDraggableObject& d) {
    const Ref<Core::MWPhysics> physics = d.Physics();
    return physics ? physics->Rigidbody2D() : nullptr;
}

// A missing body counts as at rest, so items without physics do not hold up a ride. The squared
// speed is compared, so the limit of 1e-10 stands for a speed of 0.00001.
bool AtRest(const Ref<Engine::Rigidbody2D>& body) {
    if (!body)
        return true;
    const Vec2 v = body->Velocity();
    return v.x * v.x + v.y * v.y < 1e-10f;
}

} // namespace

void MWCBeautyContestElevator::ResolvePlaces() {
    elevatorContentsPlaceholderStage = rElevatorContentsPlaceholderStage.GetTarget<Engine::Transform>();
    elevatorContentsPlaceholderProp = rElevatorContentsPlaceholderProp.GetTarget<Engine::Transform>();
    elevatorContents = rElevatorContents.GetTarget<Engine::Transform>();
    elevatorPositionUpStage = rElevatorPositionUpStage.GetTarget<Engine::Transform>();
    elevatorPositionDownStage = rElevatorPositionDownStage.GetTarget<Engine::Transform>();
    elevatorPositionUpProp = rElevatorPositionUpProp.GetTarget<Engine::Transform>();
    elevatorPositionDownProp = rElevatorPositionDownProp.GetTarget<Engine::Transform>();
}

void MWCBeautyContestElevator::CollectFloors() {
    // Emptied first, so that a missing contents object leaves no floors from an earlier call.
    // Floors found switched off, as they are during a ride, are switched on again.
    floorColliders.clear();
    if (elevatorContents)
        floorColliders = elevatorContents->Owner().GetAllInChildren<Engine::EdgeCollider2D>();
    for (const Ref<Engine::EdgeCollider2D>& floor : floorColliders)
        if (!floor->Enabled())
            floor->SetEnabled(true);
}

void MWCBeautyContestElevator::WhenStarted() {
    // The places must be resolved before MoveContents and CollectFloors below, which both work on
    // elevatorContents.
    ResolvePlaces();
    buttonProproom = rButtonProproom.GetTarget<MWClickableObject>();
    buttonStage = rButtonStage.GetTarget<MWClickableObject>();
    holeMask = rHoleMask.GetTarget<Engine::SpriteRenderer>();
    MoveContents(elevatorContents, isUp ? elevatorContentsPlaceholderStage : elevatorContentsPlaceholderProp);
    if (buttonStage)
        buttonStage->OnPointerDown.Add<&MWCBeautyContestElevator::HandlePointerDownStage>(this);
    if (buttonProproom)
        buttonProproom->OnPointerDown.Add<&MWCBeautyContestElevator::HandlePointerDownProp>(this);
    // Read before a ride can raise the mask, since this value is what DoneMoving and Park put
    // back.
    if (holeMask)
        maskOriginalSortingOrder = holeMask->SortingOrder();
    CollectFloors();
    for (const Ref<Engine::EdgeCollider2D>& floor : floorColliders)
        if (const Ref<Core::MWPlacementCollider> placement = floor->Get<Core::MWPlacementCollider>())
            placement->OnCollision.Add<&MWCBeautyContestElevator::HandleCollision>(this);
}

void MWCBeautyContestElevator::MoveContents(Ref<Engine::Transform> itemToMove, Ref<Engine::Transform> targetParent) {
    if (!itemToMove || !targetParent)
        return;
    itemToMove->SetParent(targetParent.Get(), true);
    itemToMove->SetPosition(targetParent->Position());
}

void MWCBeautyContestElevator::EnableFloors(bool on) {
    for (const Ref<Engine::EdgeCollider2D>& floor : floorColliders)
        if (floor)
            floor->SetEnabled(on);
}

void MWCBeautyContestElevator::SetMaskOrder(int order) {
    if (holeMask)
        holeMask->SetSortingOrder(order);
}

void MWCBeautyContestElevator::Show(Core::RGameObject& object, bool shown) {
    if (const Ref<Engine::SceneObject>& o = object.Target())
        o->SetActive(shown);
}

void MWCBeautyContestElevator::HandlePointerDownStage() {
    Press(true);
}

void MWCBeautyContestElevator::HandlePointerDownProp() {
    Press(false);
}

// Busy from the press on: a second press while the first ride still waits for a falling item is ignored.
void MWCBeautyContestElevator::Press(bool fromStage) {
    if (isMoving)
        return;
    isMoving = true;
    PushItemsInIfTheyAreOutOfBounds();
    // The contents change parent only when the call comes from the room where the elevator is not;
    // otherwise they already hang in the room of the press. Up and called from the prop room, they
    // go under the prop placeholder first, so that they ride down with the platform there.
    if (fromStage && !isUp) {
        Show(goToProp, false);
        Show(goToStage, true);
        MoveContents(elevatorContents, elevatorContentsPlaceholderStage);
    } else if (!fromStage && isUp) {
        MoveContents(elevatorContents, elevatorContentsPlaceholderProp);
        Show(goToStage, false);
    } else if (!fromStage) {
        Show(goToStage, false);
        Show(goToProp, false);
    }
    const auto place = [](const Ref<Engine::Transform>& marker) { return marker ? marker->Position() : Vec3{}; };
    const auto platform = [](const Core::RGameObject& o) -> Ref<Engine::Transform> {
        return o.Target() ? &o.Target()->GetTransform() : nullptr;
    };
    // Both targets are the end opposite to isUp, each taken from its own room's markers. Up and
    // called from the prop room, the prop platform glides to elevatorPositionDownProp in
    // elevatorMoveDurationProp seconds, and the stage platform is set straight to
    // elevatorPositionDownStage.
    const Vec3 stageTo = place(isUp ? elevatorPositionDownStage : elevatorPositionUpStage);
    const Vec3 propTo = place(isUp ? elevatorPositionDownProp : elevatorPositionUpProp);
    if (fromStage)
        Ride(platform(elevatorStage), stageTo, elevatorMoveDurationStage, platform(elevatorProproom), propTo);
    else
        Ride(platform(elevatorProproom), propTo, elevatorMoveDurationProp, platform(elevatorStage), stageTo);
}

void MWCBeautyContestElevator::Ride(Ref<Engine::Transform> moving, Vec3 to, float duration,
                                    Ref<Engine::Transform> other, Vec3 otherTo) {
    tweened.Restart(this, MoveElevator(moving, to, true, duration));
    // The duration of 1 has no effect: with toTween false the routine returns before using it.
    untweened.Restart(this, MoveElevator(other, otherTo, false, 1));
}

Routine MWCBeautyContestElevator::MoveElevator(Ref<Engine::Transform> objectToMove, Vec3 targetPosition, bool toTween,
                                               float duration) {
    PlayOnce(*this, sound);
    SetMaskOrder(maskMaxSortingOrder);
    if (elevatorContents) {
        for (const Ref<MWDraggableObject>& item : elevatorContents->Owner().GetAllInChildren<MWDraggableObject>()) {
            if (!item)
                continue;
            const Ref<Engine::Rigidbody2D> body = BodyOf(*item);
            if (!AtRest(body)) {
                // Still falling: put it just over its floor and wait until it lies still.
                float height = 0;
                if (const Ref<Core::MWPhysics> physics = item->Physics())
                    if (const Ref<Engine::Collider2D> drag = physics->DraggableCollider())
                        height = drag->GetBounds().extents.y * 2;
                const Engine::Transform* parent = item->GetTransform().Parent();
                Vec3 at = item->GetTransform().LocalPosition();
                at.y = (parent ? parent->LocalPosition().y : 0) + height / 2 + FallLift;
                item->GetTransform().SetLocalPosition(at);
                // The lambda holds its own copy of body, and a body that has gone ends the wait,
                // so it cannot keep the ride from starting.
                co_await Until([body] { return !body || AtRest(body); });
            }
            // Checked again, since the item may have gone during the wait. Gravity does not pull a
            // kinematic body, so the item keeps its place once the floors go off.
            if (item && body)
                body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
    }
    // Comes after the loop: a falling item needs its floor to come to rest on, and without it the
    // wait above might not end.
    EnableFloors(false);
    if (!objectToMove)
        co_return;
    // The jumping platform ends here without DoneMoving, so isUp flips once per ride and not
    // twice.
    if (!toTween) {
        objectToMove->SetPosition(targetPosition);
        co_return;
    }
    isMoving = true;
    // Taken after the waiting, from where the platform stands now. The step is linear: from y 2 to
    // y 6, t = 0.25 gives 3. The locals live in the coroutine frame, so the lambda may hold them
    // by reference across the wait.
    const Vec3 from = objectToMove->Position();
    co_await Over(duration, [&](float t) {
        if (objectToMove)
            objectToMove->SetPosition(from + (targetPosition - from) * t);
    });
    DoneMoving();
}

void MWCBeautyContestElevator::DoneMoving() {
    // The end being left decides the rest, so it is kept before the flip. goToStage is shown after
    // either branch, goToProp is switched on only on arriving in the prop room; Park sets the same
    // pattern.
    const bool wasUp = isUp;
    isUp = !isUp;
    if (wasUp) {
        MoveContents(elevatorContents, elevatorContentsPlaceholderProp);
        Show(goToStage, true);
        Show(goToProp, true);
    } else {
        MoveContents(elevatorContents, elevatorContentsPlaceholderStage);
        Show(goToStage, true);
    }
    EnableFloors(true);
    SetMaskOrder(maskOriginalSortingOrder);
    isMoving = false;
}

// Looks only at direct children of each floor. A character goes to the middle on every call;
// another item does so when its draggable collider passes either edge. With a floor from -2 to 2
// around x = 0, an item spanning 1.5 to 2.5 is put at x = 0, while one spanning 1 to 1.9 stays.
void MWCBeautyContestElevator::PushItemsInIfTheyAreOutOfBounds() {
    for (const Ref<Engine::EdgeCollider2D>& floor : floorColliders) {
        if (!floor)
            continue;
        Engine::Transform& floorTransform = floor->GetTransform();
        const float middle = floorTransform.Position().x;
        for (Engine::Transform* child : floorTransform.Children()) {
            const Ref<MWDraggableObject> item = child->Owner().Get<MWDraggableObject>();
            if (!item)
                continue;
            if (child->Owner().Get<Extensions::MWECharacterController>()) {
                item->SetWorldPositionX(middle);
                continue;
            }
            const Ref<Core::MWPhysics> physics = item->Physics();
            const Ref<Engine::Collider2D> drag = physics ? physics->DraggableCollider() : nullptr;
            if (!drag)
                continue;
            if (drag->GetBounds().Min().x < floor->GetBounds().Min().x)
                item->SetWorldPositionX(middle);
            if (drag->GetBounds().Max().x > floor->GetBounds().Max().x)
                item->SetWorldPositionX(middle);
        }
    }
}

bool MWCBeautyContestElevator::IsOnElevator(const Extensions::MWECharacterController& character) const {
    const Engine::Transform* parent = character.GetTransform().Parent();
    if (!parent)
        return false;
    // Only the direct parent counts, so a character held by something that itself stands on the
    // floor is not on the elevator.
    for (const Ref<Engine::EdgeCollider2D>& floor : floorColliders)
        if (floor && &floor->GetTransform() == parent)
            return true;
    return false;
}

void MWCBeautyContestElevator::HandleCollision(const Engine::Collision2D& collision) {
    if (!collision.collider)
        return;
    // The collider may belong to a child object of the character, so the controller is looked for
    // upwards.
    if (const Ref<Extensions::MWECharacterController> character =
            collision.collider->Owner().GetInParent<Extensions::MWECharacterController>())
        character->OnBecameVisible.Add<&MWCBeautyContestElevator::HandleBecomeVisible>(this);
}

void MWCBeautyContestElevator::HandleBecomeVisible(Ref<MWBehaviour> sender) {
    const Ref<Extensions::MWECharacterController> character = sender.As<Extensions::MWECharacterController>();
    // Not on a floor now: nothing is changed and the subscription stays, so the check runs again
    // the next time the character appears.
    if (!character || !IsOnElevator(*character))
        return;
    if (const Ref<MWDraggableObject> d = character->Get<MWDraggableObject>())
        if (const Ref<Engine::Rigidbody2D> body = BodyOf(*d))
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    character->SetLocalPositionX(0);
    character->OnBecameVisible.Remove<&MWCBeautyContestElevator::HandleBecomeVisible>(this);
}

// Parks the elevator at the end it stands at: a ride on its way is called off, so that it cannot arrive after the
// save and flip the end, and the hole's mask goes back to its own order.
void MWCBeautyContestElevator::Park() {
    tweened.Stop();
    untweened.Stop();
    isMoving = false;
    Show(goToStage, true);
    Show(goToProp, !isUp);
    const auto place = [](const Core::RGameObject& platform, const Ref<Engine::Transform>& marker) {
        if (platform.Target() && marker)
            platform.Target()->GetTransform().SetPosition(marker->Position());
    };
    if (isUp) {
        place(elevatorStage, elevatorPositionUpStage);
        place(elevatorProproom, elevatorPositionUpProp);
        MoveContents(elevatorContents, elevatorContentsPlaceholderStage);
    } else {
        place(elevatorProproom, elevatorPositionDownProp);
        place(elevatorStage, elevatorPositionDownStage);
        MoveContents(elevatorContents, elevatorContentsPlaceholderProp);
    }
    EnableFloors(true);
    SetMaskOrder(maskOriginalSortingOrder);
}

void MWCBeautyContestElevator::HandleBeforeSave() {
    Park();
}

void MWCBeautyContestElevator::HandleAfterLoad() {
    // The order matters: CollectFloors searches below elevatorContents, and Park needs both the
    // places and the floors.
    ResolvePlaces();
    CollectFloors();
    Park();
}

MW_REGISTER(MWCBeautyContestElevator, MWBehaviour) {
    using E = MWCBeautyContestElevator;
    MW_FIELDS(E, elevatorMoveDurationProp, elevatorMoveDurationStage, elevatorProproom, elevatorStage, goToStage,
              goToProp, rElevatorPositionUpStage, rElevatorPositionDownStage, rElevatorPositionUpProp,
              rElevatorPositionDownProp, rElevatorContentsPlaceholderStage, rElevatorContentsPlaceholderProp);
    MW_FIELDS(E, rElevatorContents, rButtonProproom, rButtonStage, rHoleMask, maskMaxSortingOrder, sound, isUp);
    type.Operation<&E::DoneMoving>("DoneMoving");
}

} // namespace Mirrowen::Locations
