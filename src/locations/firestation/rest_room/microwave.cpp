/*
 * Runs the microwave from its door and its button through one routine, StartCooking. The door
 * animation's two ends report shut and open; shutting tries to start a run, and a finished run
 * plays the door open, which leads back to HandleOpened. ClickedButton is the gate for both ways
 * of starting. Held objects keep colliders out of use, some for a run and one for as long as the
 * door is shut.
 */
#include "locations/firestation/rest_room/microwave.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

void MWCFireStationMicrowave::WhenStarted() {
    if (socketCollider)
        socket = socketCollider->Get<MWSocket>();
    if (doorClickable) {
        doorAnim = doorClickable->Get<Extensions::MWEClickObjectAnimation>();
        // The door has a box collider on its first child besides the one that takes its taps; a
        // run holds both.
        if (doorClickable->GetTransform().ChildCount() > 0)
            doorCollider = doorClickable->GetTransform().Child(0)->Owner().Get<Engine::BoxCollider2D>();
    }
    workingSoundAC = BorrowSound(*this, workingSound, {.keep = true, .at = this});
    finishSoundAC = BorrowSound(*this, finishSound, {.keep = true, .at = this});
    if (workingSoundAC)
        workingSoundAC->SetLoop(true);
    if (doorAnim) {
        doorAnim->onStartAnimReached.Add<&MWCFireStationMicrowave::HandleClosed>(this);
        doorAnim->onEndAnimReached.Add<&MWCFireStationMicrowave::HandleOpened>(this);
    }
    if (onOffButton)
        onOffButton->OnPointerDown.Add<&MWCFireStationMicrowave::ClickedButton>(this);
    // It starts as its door stands (shut, unless a save left it open): what the chamber holds from the start is
    // taken in first, then cooked.
    After(*this, 0, [this] {
        if (doorAnim && doorAnim->inverse)
            HandleOpened();
        else
            HandleClosed();
    });
}

void MWCFireStationMicrowave::HandleClosed() {
    isOpen = false;
    // This hold is separate from the run's own chamberHeld, so the chamber stays closed to touches
    // when a run ends and until the door is open.
    if (socketCollider && !chamberShut.Holding())
        chamberShut = Hold(Ref<Engine::Collider2D>(socketCollider));
    // Shutting the door on food that is already cooked starts another run, as the gate asks just
    // whether the socket holds something.
    ClickedButton();
}

void MWCFireStationMicrowave::HandleOpened() {
    isOpen = true;
    chamberShut.Release();
}

void MWCFireStationMicrowave::ClickedButton() {
    // A press during a run would start a second one over it.
    if (Cooking() || isOpen || !socket || socket->Count() == 0)
        return;
    cookFood.Restart(this, StartCooking());
}

Routine MWCFireStationMicrowave::StartCooking() {
    if (doorClickable)
        if (const Ref<Engine::Collider2D> tap = doorClickable->EventCollider())
            doorTapHeld = Hold(tap);
    // Each run cooks what it holds now, and nothing of an earlier run.
    const Ref<MWDraggableObject> item = socket->FirstChild();
    // Both are overwritten even when there is no item, so food from the run before cannot be
    // cooked again.
    foodCollider = item ? item->Get<Engine::BoxCollider2D>() : nullptr;
    foodItem = item ? item->Get<Extensions::MWEFoodItem>() : nullptr;
    if (doorCollider)
        doorHeld = Hold(Ref<Engine::Collider2D>(doorCollider));
    if (foodCollider)
        foodHeld = Hold(Ref<Engine::Collider2D>(foodCollider));
    if (socketCollider)
        chamberHeld = Hold(Ref<Engine::Collider2D>(socketCollider));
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
    // The food changes after the full cookTime, 4 seconds by default, not at the start of the run.
    if (foodItem)
        foodItem->CookFood(false);
    if (finishSoundAC && !finishSoundAC->IsPlaying())
        finishSoundAC->Play();
    if (onLight)
        onLight->SetActive(false);
    if (workingSoundAC)
        workingSoundAC->Stop();
    // The run's holds go before the door is played open; chamberShut stays until HandleOpened
    // releases it.
    doorHeld.Release();
    foodHeld.Release();
    chamberHeld.Release();
    doorTapHeld.Release();
    // The door opens by itself, and the door's own end says it is open.
    if (doorAnim && !isOpen)
        doorAnim->PlayAnimation(true);
}

MW_COMPONENT(MWCFireStationMicrowave, MWBehaviour, cookTime, socketCollider, doorClickable, onOffButton, onLight,
             workingAnim, workingSound, finishSound, isOpen);

void MWCFireStationMicrowaveIntensity::WhenStarted() {
    // The release handler takes counter from 0 to 1, to 2 and back to 0. A larger value set in the
    // scene, such as 7, also goes to 0 at the next release.
    asd = Get<MWClickableObject>();
    if (asd)
        asd->OnPointerUp.Add<&MWCFireStationMicrowaveIntensity::HandleOnPointerUp>(this);
}

MW_COMPONENT(MWCFireStationMicrowaveIntensity, MWBehaviour, counter);

} // namespace Mirrowen::Locations
