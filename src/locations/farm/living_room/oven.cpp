/*
 * Lets a button switch an oven on and off and cook what its socket holds. TurnOn closes and
 * disables the door's animation, shows the fire and, if there is an item, starts StartCook, which
 * blocks the button, waits five seconds, cooks the item and calls TurnOff. TurnOff also serves
 * start-up and destruction, so it has to work from either state. A baked mould sets hasCooked,
 * which waits for the next opening of the door to play the heat effect.
 */
#include "locations/farm/living_room/oven.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseOvenButton::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

Routine MWCFarmHouseOvenButton::StartUp() {
    // The door's reference may be assigned a little late, so up to six frame ends are waited for
    // it; after that the button works without a door.
    for (int i = 0; i < DoorBindFrames && !rdoorClickable.IsAssigned(); ++i)
        co_await Engine::EndOfFrame();
    buttonClickable = Get<MWClickableObject>();
    buttonSpriteRenderer = Get<Engine::SpriteRenderer>();
    if (GetTransform().ChildCount() > 0)
        fireSpriteRenderer = GetTransform().Child(0)->Owner().GetInChildren<Engine::SpriteRenderer>(true);
    if (buttonClickable)
        buttonClickable->OnPointerDown.Add<&MWCFarmHouseOvenButton::ButtonClickable_OnPointerDown>(this);
    if (rdoorClickable.IsAssigned()) {
        doorClickable = rdoorClickable.GetTarget<MWClickableObject>();
        if (doorClickable)
            doorClickable->OnPointerDown.Add<&MWCFarmHouseOvenButton::DoorClickablePointerDown>(this);
    }
    TurnOff();
}

void MWCFarmHouseOvenButton::ButtonClickable_OnPointerDown() {
    if (isOn)
        TurnOff();
    else
        TurnOn();
}

void MWCFarmHouseOvenButton::TurnOn() {
    // DoorClickablePointerDown fills this reference, so until the door has been tapped once it is
    // null and the door is left as it is.
    if (doorClickObjectAnimation) {
        if (doorClickObjectAnimation->index > 0)
            doorClickObjectAnimation->PlayAnimation(true);
        // Disabling comes after the closing animation is asked for, and lasts until TurnOff
        // enables it again.
        doorClickObjectAnimation->SetEnabled(false);
    }
    stoveChildDraggable = stoveSocket ? stoveSocket->FirstChild() : nullptr;
    if (fireSpriteRenderer)
        fireSpriteRenderer->Owner().SetActive(true);
    if (buttonSpriteRenderer)
        buttonSpriteRenderer->SetFlipX(true);
    isOn = true;
    // An empty oven starts no routine, so nothing but another tap or its destruction switches it
    // off.
    if (stoveChildDraggable)
        cooking.Restart(this, StartCook(stoveChildDraggable));
}

// The button takes no tap while it cooks.
Routine MWCFarmHouseOvenButton::StartCook(Ref<MWDraggableObject> item) {
    if (buttonClickable)
        if (const Ref<Engine::Collider2D> c = buttonClickable->EventCollider())
            locked = Hold(*c);
    co_await Seconds(CookTime);
    // The item may have gone during the wait; the oven still switches off, which also frees the
    // button.
    if (item)
        Cooked(*item);
    TurnOff();
}

void MWCFarmHouseOvenButton::Cooked(MWDraggableObject& item) {
    for (const Ref<Extensions::MWEFoodItem>& food : item.Owner().GetAllInChildren<Extensions::MWEFoodItem>(true))
        food->CookFood(false);
    // The whole name must match, and hasCooked is set only if the mould has a state machine to
    // take the event.
    if (item.Owner().Name() == "cookie_mold_0") {
        stoveChildFSM = Engine::StateMachine::Find(item.Owner());
        if (stoveChildFSM) {
            stoveChildFSM->SendEvent("isTrue");
            hasCooked = true;
        }
    }
}

void MWCFarmHouseOvenButton::TurnOff() {
    if (fireSpriteRenderer)
        fireSpriteRenderer->Owner().SetActive(false);
    if (buttonSpriteRenderer)
        buttonSpriteRenderer->SetFlipX(false);
    isOn = false;
    locked.Release();
    if (doorClickObjectAnimation)
        doorClickObjectAnimation->SetEnabled(true);
}

void MWCFarmHouseOvenButton::DoorClickablePointerDown() {
    if (isOn || !doorClickable)
        return;
    doorClickObjectAnimation = doorClickable->Get<Extensions::MWEClickObjectAnimation>();
    if (doorClickObjectAnimation && doorClickObjectAnimation->index == 1 && hasCooked) {
        if (heatParticle)
            heatParticle->Play();
        // Cleared with the puff, so later openings give no heat until another mould is baked.
        hasCooked = false;
    }
}

void MWCFarmHouseOvenButton::WhenDestroyed() {
    // The routine stops before the clean-up, so that it cannot resume on a destroyed button.
    cooking.Stop();
    TurnOff();
}

MW_COMPONENT(MWCFarmHouseOvenButton, MWBehaviour, stoveSocket, rdoorClickable, heatParticle, isOn, hasCooked);

} // namespace Mirrowen::Locations
