/*
 * Runs a timed cooking cycle and keeps the oven's colliders in line with its door. Door taps flip
 * isOpen, and ShutInside turns that flag into a hold on the inside's collider. The button starts
 * StartCooking in the cooking slot, which takes further holds, waits cookTime, cooks the food,
 * opens the door and gives the holds back.
 */
#include "locations/airport/cockpit/microwave.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

void MWCAirportMicrowave::WhenStarted() {
    if (socketCollider)
        socket = socketCollider->Get<MWSocket>();
    if (doorClickable) {
        doorCollider = doorClickable->Get<Engine::BoxCollider2D>();
        // The door's collider may sit on its first child instead of on the clickable itself.
        if (!doorCollider && doorClickable->GetTransform().ChildCount() > 0)
            doorCollider = doorClickable->GetTransform().Child(0)->Owner().Get<Engine::BoxCollider2D>();
        doorAnim = doorClickable->Get<Extensions::MWEClickObjectAnimation>();
        doorClickable->OnPointerDown.Add<&MWCAirportMicrowave::ClickedDoor>(this);
    }
    finishSoundAC = BorrowSound(*this, finishSound, {.keep = true, .at = this});
    workingSoundAC = BorrowSound(*this, workingSound, {.keep = true, .at = this});
    if (workingSoundAC)
        workingSoundAC->SetLoop(true);
    if (onOffButton)
        onOffButton->OnPointerDown.Add<&MWCAirportMicrowave::ClickedButton>(this);
    // What the oven holds from the start is taken in first; then the shut door closes it off.
    After(*this, 0, [this] { ShutInside(); });
}

// Things go in and out only through the open door.
void MWCAirportMicrowave::ShutInside() {
    // Safe to call again in the same state: a hold already taken is kept, and with the door open
    // there is none to keep.
    if (isOpen)
        insideShut.Release();
    else if (socketCollider && !insideShut.Holding())
        insideShut = Hold(Ref<Engine::Collider2D>(socketCollider));
}

void MWCAirportMicrowave::ClickedDoor() {
    isOpen = !isOpen;
    ShutInside();
}

void MWCAirportMicrowave::ClickedButton() {
    // A press while it runs would start a second run and open the door twice: it is not taken.
    if (Cooking() || isOpen || !socket || socket->Count() == 0)
        return;
    cooking.Restart(this, StartCooking());
}

Routine MWCAirportMicrowave::StartCooking() {
    // The item is picked once, before the wait, and the same one is cooked at the end. It may lack
    // a collider or be no food; the run then goes on without that step.
    const Ref<MWDraggableObject> item = socket->FirstChild();
    const Ref<Engine::Collider2D> foodCollider = item ? item->Get<Engine::Collider2D>() : nullptr;
    const Ref<Extensions::MWEFoodItem> foodItem = item ? item->Get<Extensions::MWEFoodItem>() : nullptr;
    if (doorCollider)
        doorHeld = Hold(Ref<Engine::Collider2D>(doorCollider));
    if (foodCollider)
        itemHeld = Hold(foodCollider);
    // This hold comes on top of insideShut, which the shut door already has on the same collider.
    // ShutInside gives up insideShut when the door opens below, while this one lasts until the end
    // of the run.
    if (socketCollider)
        insideHeld = Hold(Ref<Engine::Collider2D>(socketCollider));
    if (onLight)
        onLight->SetActive(true);
    if (workingSoundAC)
        workingSoundAC->Play();
    if (workingAnim)
        workingAnim->PlayTheAnimation();
    co_await Seconds(cookTime);
    if (workingAnim) {
        workingAnim->StopAnimation(true);
        workingAnim->ResetAnimation(true);
    }
    if (foodItem)
        foodItem->CookFood(false);
    if (doorAnim)
        doorAnim->PlayAnimation(true);
    // The button is refused while the door is open and the door's collider is held during the run,
    // so this flip normally means open. It must come before ShutInside, which reads the flag.
    isOpen = !isOpen;
    ShutInside();
    if (finishSoundAC && !finishSoundAC->IsPlaying())
        finishSoundAC->Play();
    if (onLight)
        onLight->SetActive(false);
    if (workingSoundAC)
        workingSoundAC->Stop();
    doorHeld.Release();
    itemHeld.Release();
    insideHeld.Release();
}

MW_COMPONENT(MWCAirportMicrowave, MWBehaviour, cookTime, onLight, socketCollider, doorClickable, onOffButton,
             workingAnim, finishSound, workingSound, isOpen);

} // namespace Mirrowen::Locations
