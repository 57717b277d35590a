/*
 * Takes a slice through a chain of tweens: InsertBread sinks it, CookBread browns it when the
 * sinking completes, and ExtractBread raises it after ToastTime and ends in EnableDraggable. The
 * hold in locked spans the whole chain; it keeps the slice's collider off and also serves as the
 * sign that a toast is running. Relock renews that hold when browning disturbs it, and WhenSaving
 * cuts the chain short by putting slice and lever back at their stored rest positions.
 */
#include "locations/grandparents/kitchen/toaster.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/picture_by_place.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

namespace {
// Null when the slice has no physics part; callers then skip the hold.
Ref<Engine::Collider2D> DragCollider(const MWDraggableObject& slice) {
    const Ref<Core::MWPhysics> physics = slice.Physics();
    return physics ? physics->DraggableCollider() : nullptr;
}

// A straight move in the object's own space to a place taken now, at a speed.
Engine::Tween MoveTo(Engine::SceneObject& o, Vec3 to, float speed, float delay = 0) {
    return Engine::Tween::Move(o, to, 1).Local().Speed(speed).Ease(Engine::Ease::Linear).Delay(delay);
}
} // namespace

void MWCGrandparentsToaster::WhenStarted() {
    socket = GetInChildren<MWSocket>(true);
    if (!socket)
        return;
    socket->OnReceivedObject.Add<&MWCGrandparentsToaster::HandleReceived>(this);
    socket->OnRemovedObject.Add<&MWCGrandparentsToaster::HandleRemoved>(this);
}

void MWCGrandparentsToaster::HandleReceived(Ref<MWDraggableObject> slice) {
    breadSlice = slice;
    slice->OnPointerUp.Add<&MWCGrandparentsToaster::ChangeSprite>(this);
    InsertBread(slice);
}

void MWCGrandparentsToaster::HandleRemoved() {
    // Only the reference is dropped here; tweens under way carry their own reference to the slice.
    breadSlice = nullptr;
}

void MWCGrandparentsToaster::Play(const Ref<Engine::AudioClip>& clip) {
    ac = PlayOnce(*this, clip, {.at = this});
    if (ac)
        ac->SetLockZToCamera(true);
}

void MWCGrandparentsToaster::InsertBread(Ref<MWDraggableObject> slice) {
    if (const Ref<Engine::Collider2D> collider = DragCollider(*slice))
        locked = Hold(*collider);
    Play(startSound);
    Engine::Transform& t = slice->GetTransform();
    // Recorded before the tween moves the slice, because WhenSaving returns it to this spot. A
    // slice resting at y 0.5 sinks to 0.2.
    sliceUp = t.LocalPosition();
    const Ref<MWCGrandparentsToaster> self(this);
    // The callback tests both references since either object may be gone by the time the sinking
    // ends.
    MoveTo(slice->Owner(), sliceUp - Vec3{0, Sink, 0}, SinkSpeed).OnComplete([self, slice] {
        if (self && slice)
            self->CookBread(slice);
    });
    // The lever is optional, and its tween drives nothing else; the toast advances on the slice's
    // tween alone.
    if (Engine::SceneObject* l = lever) {
        leverUp = l->GetTransform().LocalPosition();
        MoveTo(*l, leverUp - Vec3{0, LeverTravel, 0}, LeverDownSpeed);
    }
}

void MWCGrandparentsToaster::CookBread(Ref<MWDraggableObject> slice) {
    if (const Ref<Extensions::MWEFoodItem> food = slice->Get<Extensions::MWEFoodItem>(); food && !food->isCooked) {
        // Connected before CookFood, so an event raised during that call is caught as well.
        food->OnCooked.Add<&MWCGrandparentsToaster::Relock>(this);
        food->CookFood(false);
    }
    // Bread that is already toasted skips the cooking but still waits and rises like the rest.
    ExtractBread(slice);
}

// Food switches its collider back on when it has browned; the slice stays locked until it is up.
void MWCGrandparentsToaster::Relock(Ref<MWBehaviour> sender) {
    if (const Ref<Extensions::MWEFoodItem> food = sender ? sender->Get<Extensions::MWEFoodItem>() : nullptr)
        food->OnCooked.Remove<&MWCGrandparentsToaster::Relock>(this);
    // A late event, after the slice is up or a save has ended the toast, finds no hold and must
    // not lock the slice again.
    if (locked.Holding() && breadSlice)
        if (const Ref<Engine::Collider2D> collider = DragCollider(*breadSlice))
            locked = Hold(*collider);
}

void MWCGrandparentsToaster::ExtractBread(Ref<MWDraggableObject> slice) {
    const Ref<MWCGrandparentsToaster> self(this);
    // The target is worked out now, from the sunken position, although the move starts only after
    // ToastTime. That is why this runs from the end of the sinking: called halfway down, it would
    // raise the slice too far.
    MoveTo(slice->Owner(), slice->GetTransform().LocalPosition() + Vec3{0, Sink, 0}, RiseSpeed, ToastTime)
        .OnComplete([self] {
            if (self)
                self->EnableDraggable(true);
        });
    // This target also builds on the present position, so the lever must be down before the slice
    // is: 0.1 at speed 0.5 takes 0.2 seconds, against 0.3 for the slice's 0.3 at speed 1. Keep
    // that margin when changing the constants.
    if (Engine::SceneObject* l = lever)
        MoveTo(*l, l->GetTransform().LocalPosition() + Vec3{0, LeverTravel, 0}, LeverUpSpeed, ToastTime);
}

void MWCGrandparentsToaster::EnableDraggable(bool state) {
    // Releasing the hold makes the slice draggable and ends Toasting.
    if (state)
        locked.Release();
    else if (breadSlice)
        if (const Ref<Engine::Collider2D> collider = DragCollider(*breadSlice))
            locked = Hold(*collider);
    if (state)
        Play(endSound);
}

// The first time the slice is let go after it came into the slot, it has been lifted out: it shows its toast.
void MWCGrandparentsToaster::ChangeSprite() {
    if (breadSlice) {
        breadSlice->OnPointerUp.Remove<&MWCGrandparentsToaster::ChangeSprite>(this);
        const Ref<Extensions::MWESpriteManager> pictures = breadSlice->Get<Extensions::MWESpriteManager>();
        const Ref<Engine::SpriteRenderer> picture = breadSlice->Owner().GetInChildren<Engine::SpriteRenderer>(true);
        if (pictures && picture)
            picture->SetSprite(pictures->onDrag);
    }
}

// A save while the slice is down would store it sunk in the slot: the toast is finished and both are up first.
void MWCGrandparentsToaster::WhenSaving() {
    if (!locked.Holding())
        return;
    if (breadSlice) {
        // Stopped before the position is set, or the tween would carry the slice away from it
        // again.
        Engine::Tween::Stop(breadSlice->Owner());
        // A save during the sinking comes before CookBread, so the food is browned here.
        if (const Ref<Extensions::MWEFoodItem> food = breadSlice->Get<Extensions::MWEFoodItem>();
            food && !food->isCooked)
            food->CookFood(false);
        breadSlice->GetTransform().SetLocalPosition(sliceUp);
    }
    if (Engine::SceneObject* l = lever) {
        Engine::Tween::Stop(*l);
        l->GetTransform().SetLocalPosition(leverUp);
    }
    // Released last, because a browning event during CookFood may make Relock renew a hold that
    // still exists. The end sound is not played on this path.
    locked.Release();
}

MW_COMPONENT(MWCGrandparentsToaster, MWBehaviour, lever, startSound, endSound);

} // namespace Mirrowen::Locations
