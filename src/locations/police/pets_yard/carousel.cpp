/*
 * A tap raises spinning, holds the touch areas off, starts the sound and hands the beam to a
 * tween; the tween's end calls OnComplete, which undoes the holds and lowers the flag. The rider
 * is looked up afresh each time it is needed, never stored. The carousel's own frame animation
 * runs beside this and does not affect spinning.
 */
#include "locations/police/pets_yard/carousel.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

namespace {
Ref<Engine::Collider2D> DragCollider(const Ref<MWDraggableObject>& d) {
    if (d)
        if (Ref<Core::MWPhysics> physics = d->Physics())
            return physics->DraggableCollider();
    return {};
}
} // namespace

// Takes the first draggable found at or below the seat's children, in child order; null means an
// empty seat.
Ref<MWDraggableObject> MWCPoliceCarousel::Rider() const {
    if (Engine::SceneObject* seat = socket)
        for (Engine::Transform* child : seat->GetTransform().Children())
            if (Ref<MWDraggableObject> d = child->Owner().GetInChildren<MWDraggableObject>(true))
                return d;
    return {};
}

Ref<Engine::Collider2D> MWCPoliceCarousel::SeatCollider() const {
    if (Engine::SceneObject* seat = socket)
        return seat->Get<Engine::BoxCollider2D>();
    return {};
}

void MWCPoliceCarousel::WhenStarted() {
    start = true;
    anim = Get<Extensions::MWEClickObjectAnimation>();
    ac = BorrowSound(*this, rotatingSound, {.keep = true, .at = this});
    if (anim)
        anim->onEndAnimReached.Add<&MWCPoliceCarousel::Anim_onEndAnimReached>(this);
    clickable->OnPointerDown.Add<&MWCPoliceCarousel::Clickable_OnPointerDown>(this);
    if (Ref<Engine::Collider2D> rider = DragCollider(Rider()))
        rider->SetEnabled(true);
    if (Ref<Engine::Collider2D> seat = SeatCollider())
        seat->SetEnabled(true);
    // A room saved mid-turn may hold the carousel's own tap area off: it is touchable again with the room.
    if (Ref<Engine::BoxCollider2D> own = Get<Engine::BoxCollider2D>())
        own->SetEnabled(true);
}

void MWCPoliceCarousel::WhenLoaded() {
    // Only the first load after a start sets the beam upright; a later one leaves its angle alone.
    if (start)
        if (Engine::SceneObject* beam = rotatingBeam)
            beam->GetTransform().SetLocalEulerAngles({0, 0, 0});
    start = false;
}

void MWCPoliceCarousel::Clickable_OnPointerDown() {
    // A second tap during a turn would start another tween and replace the holds.
    if (spinning)
        return;
    spinning = true;
    if (Ref<Engine::BoxCollider2D> own = Get<Engine::BoxCollider2D>())
        turning = Hold(*own);
    if (ac)
        ac->Play();
    // One hold is enough: the rider's collider if there is one, the seat's own only when no
    // rider's is found.
    if (Ref<Engine::Collider2D> rider = DragCollider(Rider()))
        seatOff = Hold(*rider);
    else if (Ref<Engine::Collider2D> seat = SeatCollider())
        seatOff = Hold(*seat);
    Engine::SceneObject* beam = rotatingBeam;
    if (!beam) {
        // Without a beam no tween would ever report back, so the turn is finished here, or
        // spinning would stay set.
        OnComplete();
        return;
    }
    // 3240 degrees are nine full turns, so the beam rests at the angle it left; at 180 degrees a
    // second that takes 18 seconds. The completion string has to match the operation registered
    // below.
    Engine::Tween::Turn(*beam, {0, 0, TURN})
        .Local()
        .Speed(SPEED)
        .Ease(Engine::Ease::InOutBack)
        .OnComplete(Owner(), "OnComplete");
}

void MWCPoliceCarousel::OnComplete() {
    // The hold is let go before the collider is switched on outright, and the tap area follows
    // before spinning falls.
    seatOff.Release();
    if (Ref<Engine::Collider2D> rider = DragCollider(Rider()))
        rider->SetEnabled(true);
    else if (Ref<Engine::Collider2D> seat = SeatCollider())
        seat->SetEnabled(true);
    turning.Release();
    spinning = false;
}

void MWCPoliceCarousel::Anim_onEndAnimReached() {
    if (anim)
        anim->ResetAnimation(true);
}

MW_REGISTER(MWCPoliceCarousel, MWBehaviour) {
    MW_FIELDS(MWCPoliceCarousel, socket, rotatingBeam, rotatingSound, start)
    type.Operation<&MWCPoliceCarousel::OnComplete>("OnComplete");
}

} // namespace Mirrowen::Locations
