/*
 * Gives each small prop its reaction to one event. At start a prop adds its handler to the click,
 * animation or socket event it depends on, and from then on it acts only when that event fires.
 * The handlers hide or show an object, switch a collider, play an effect or animation, turn what
 * was received, or move the prop itself. The props share no state, so what one remembers, such as
 * whether it is open or which picture is showing, lives in its own fields.
 */
#include "locations/garage/workshop/workshop_props.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/shown.hpp"

namespace Mirrowen::Locations {

void MWCGarageCashRegister::WhenStarted() {
    clickable->OnPointerUp.Add<&MWCGarageCashRegister::Released>(this);
}

void MWCGarageCashRegister::Released() {
    // Both uses read `open` as it was before this release, so the flip must come last. From shut
    // (false), spawning stops, the box shows and `open` becomes true; the next release allows
    // spawning and hides the box.
    spawner->canSpawn = open;
    Garage::SetShown(box, !open);
    open = !open;
}

void MWCGarageClickableGameObjectOnOff::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCGarageClickableGameObjectOnOff::Pressed>(this);
}

void MWCGarageClickableGameObjectOnOff::Pressed() {
    // Flips the stored flag and does not ask the object, so the first press shows the opposite of
    // `on` as it was set.
    on = !on;
    Garage::SetShown(GO, on);
}

void MWCGarageCoffeeMachineParticle::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCGarageCoffeeMachineParticle::Pressed>(this);
}

void MWCGarageCoffeeMachineParticle::Pressed() {
    Engine::StartRoutine(*this, Steam());
}

Routine MWCGarageCoffeeMachineParticle::Steam() {
    if (ps)
        ps->Play();
    co_await Seconds(2);
    // Checked again because the reference may have emptied during the two seconds of waiting.
    if (ps)
        ps->Stop();
}

void MWCGarageDoorSigen::WhenStarted() {
    anim->onEndAnimReached.Add<&MWCGarageDoorSigen::Opened>(this);
    anim->onStartAnimReached.Add<&MWCGarageDoorSigen::Shut>(this);
}

// The collider changes only at the end frames: an opening door still blocks until its last frame,
// and a closing one lets things through until its first.
void MWCGarageDoorSigen::Opened() {
    if (bc2d)
        bc2d->SetEnabled(false);
}

void MWCGarageDoorSigen::Shut() {
    if (bc2d)
        bc2d->SetEnabled(true);
}

void MWCGarageFridgeDoor::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCGarageFridgeDoor::Pressed>(this);
}

void MWCGarageFridgeDoor::Pressed() {
    // Starting from the present x, not from a stored end, keeps the door from jumping if it is
    // pressed in mid-slide.
    const float from = GetTransform().LocalPosition().x;
    sliding.Restart(this, Slide(from, open ? startPos : targetPos));
}

Routine MWCGarageFridgeDoor::Slide(float from, float to) {
    co_await Over(1, [this, from, to](float t) {
        // The position is read afresh at each step so that y and z keep their values. Sliding from
        // 1 to 3, t = 0.5 puts x at 2.
        Vec3 p = GetTransform().LocalPosition();
        p.x = from + (to - from) * t;
        GetTransform().SetLocalPosition(p);
    });
    open = !open;
}

void MWCGarageJuiceSocket::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCGarageJuiceSocket::Received>(this);
}

void MWCGarageJuiceSocket::Received(Ref<MWDraggableObject> object) {
    // Added to the angle the object arrives with: one at 10 ends at 50.
    object->SetLocalRotation(object->LocalRotation() + 40);
}

void MWCGarageLeptopOn::WhenStarted() {
    anim->onStartAnimReached.Add<&MWCGarageLeptopOn::Closed>(this);
    anim->onEndAnimReached.Add<&MWCGarageLeptopOn::Opened>(this);
}

void MWCGarageLeptopOn::Closed() {
    Garage::SetShown(screen, false);
}

void MWCGarageLeptopOn::Opened() {
    Garage::SetShown(screen, true);
}

void MWCGarageOpenCloseDoor::WhenStarted() {
    if (clickable1)
        clickable1->OnPointerDown.Add<&MWCGarageOpenCloseDoor::FirstPressed>(this);
    if (clickable2)
        clickable2->OnPointerDown.Add<&MWCGarageOpenCloseDoor::SecondPressed>(this);
}

void MWCGarageOpenCloseDoor::FirstPressed() {
    if (anim2)
        anim2->PlayAnimation(true);
}

void MWCGarageOpenCloseDoor::SecondPressed() {
    if (anim1)
        anim1->PlayAnimation(true);
}

void MWCGarageScreenCtrl::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCGarageScreenCtrl::Pressed>(this);
}

void MWCGarageScreenCtrl::Pressed() {
    // With no pictures, the index below would become 0 and read past the end of the list.
    if (images.empty())
        return;
    const int n = static_cast<int>(images.size());
    // `count` can be set from outside, so a picture is hidden only when the index is valid.
    if (count >= 0 && count < n)
        Garage::SetShown(images[count], false);
    // An index at the end, past it or below zero goes back to 0. With three pictures, 0 leads to
    // 1, 2 to 0, and -1 or 7 to 0 as well.
    count = count + 1 >= n || count < 0 ? 0 : count + 1;
    Garage::SetShown(images[count], true);
}

void MWCGarageWndingItems::WhenStarted() {
    clickable->OnPointerUp.Add<&MWCGarageWndingItems::Released>(this);
}

void MWCGarageWndingItems::Released() {
    if (pool && pool->GetTransform().ChildCount() == 0)
        Garage::SetShown(placeholder, false);
}

MW_COMPONENT(MWCGarageCashRegister, MWBehaviour, open, box);
MW_COMPONENT(MWCGarageClickableGameObjectOnOff, MWBehaviour, on, GO);
MW_COMPONENT(MWCGarageCoffeeMachineParticle, MWBehaviour, ps);
MW_COMPONENT(MWCGarageDoorSigen, MWBehaviour, bc2d);
MW_COMPONENT(MWCGarageFridgeDoor, MWBehaviour, open, startPos, targetPos);
MW_COMPONENT(MWCGarageJuiceSocket, MWBehaviour);
MW_COMPONENT(MWCGarageLeptopOn, MWBehaviour, screen, isUp);
MW_COMPONENT(MWCGarageOpenCloseDoor, MWBehaviour, clickable1, clickable2, anim1, anim2, notanim);
MW_COMPONENT(MWCGarageScreenCtrl, MWBehaviour, count, images);
MW_COMPONENT(MWCGarageWndingItems, MWBehaviour, pool, placeholder);

} // namespace Mirrowen::Locations
