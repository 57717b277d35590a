/*
 * Slides a pair of doors apart or together on a tap and settles which colliders take the next one.
 * Tapped flips isOpen, holds the main and door colliders and starts the tweens; the right door's
 * tween, or the lack of a right door, leads to Finish, which lets the colliders go. Place puts the
 * doors at their end positions without motion, after a load or before a save in mid-slide.
 * alreadyTapped marks a slide in progress and is shared by Tapped, Finish and WhenSaving.
 */
#include "locations/grandparents/kids_room/wardrobe.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<Engine::Collider2D> FirstCollider(const Ref<Engine::SceneObject>& o) {
    return o ? o->Get<Engine::Collider2D>() : Ref<Engine::Collider2D>();
}

void Switch(const Ref<Engine::Collider2D>& c, bool on) {
    if (c)
        c->SetEnabled(on);
}

// Keeps y but writes z as 0, so a local depth given to a door does not outlast Place.
void SetLocalX(const Ref<Engine::SceneObject>& o, float x) {
    if (!o)
        return;
    const Vec3 p = o->GetTransform().LocalPosition();
    o->GetTransform().SetLocalPosition({x, p.y, 0});
}

} // namespace

void MWCGrandparentsSlidingDoors::WhenStarted() {
    mainCollider = Get<Engine::Collider2D>();
    clickable->OnPointerDown.Add<&MWCGrandparentsSlidingDoors::Tapped>(this);
    FollowEdge();
}

void MWCGrandparentsSlidingDoors::FollowEdge() {
    if (const Ref<Engine::SceneObject>& edge = REdgeCollider.Target())
        Switch(Ref<Engine::Collider2D>(edge->Get<Engine::EdgeCollider2D>()), isOpen);
}

// Every collider of the doors is off for the slide, held so that no save stores them off.
void MWCGrandparentsSlidingDoors::Tapped() {
    if (alreadyTapped)
        return;
    alreadyTapped = true;
    locks[0] = Hold(mainCollider);
    locks[1] = Hold(FirstCollider(leftDoor));
    locks[2] = Hold(FirstCollider(rightDoor));
    // From here isOpen names the state the doors are heading for, not the one they show, which
    // lets Place end a slide from this flag alone.
    isOpen = !isOpen;
    FollowEdge();
    PlayOnce(*this, isOpen ? openSound : closeSound);
    const float by = isOpen ? slideAmount : -slideAmount;
    const float time = isOpen ? OpenTime : CloseTime;
    if (leftDoor)
        Engine::Tween::MoveBy(*leftDoor, {-by, 0, 0}, time).Local().Ease(Engine::Ease::Linear);
    if (rightDoor)
        Engine::Tween::MoveBy(*rightDoor, {by, 0, 0}, time).Local().Ease(Engine::Ease::Linear).OnComplete([this] {
            Finish();
        });
    else
        Finish();
}

void MWCGrandparentsSlidingDoors::Finish() {
    // Place calls this with no slide running too; the colliders then stay as they are.
    if (!alreadyTapped)
        return;
    alreadyTapped = false;
    for (Held& lock : locks)
        lock.Release();
    // Switched only after the holds are released, so these are the last values written: open
    // leaves the main collider off and the doors' on, closed the reverse.
    Switch(mainCollider, !isOpen);
    Switch(FirstCollider(leftDoor), isOpen);
    Switch(FirstCollider(rightDoor), isOpen);
}

void MWCGrandparentsSlidingDoors::Place() {
    FollowEdge();
    if (leftDoor)
        Engine::Tween::Stop(*leftDoor);
    if (rightDoor)
        Engine::Tween::Stop(*rightDoor);
    // Absolute positions, so a half-done slide adds no error: with defaultLeft -0.5 and
    // slideAmount 1, the open left door stands at -1.5. The tweens are stopped first because a
    // running one would move the door on from here.
    SetLocalX(leftDoor, isOpen ? defaultLeft - slideAmount : defaultLeft);
    SetLocalX(rightDoor, isOpen ? defaultRight + slideAmount : defaultRight);
    Finish();
}

void MWCGrandparentsSlidingDoors::WhenLoaded() {
    Place();
}

void MWCGrandparentsSlidingDoors::WhenSaving() {
    if (alreadyTapped)
        Place();
}

MW_COMPONENT(MWCGrandparentsSlidingDoors, MWBehaviour, leftDoor, rightDoor, openSound, closeSound, slideAmount, isOpen,
             defaultLeft, defaultRight, REdgeCollider);

} // namespace Mirrowen::Locations
