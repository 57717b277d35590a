/*
 * Bakes whatever food the socket holds once the door is shut. StartUp waits for the door, then
 * connects the door and socket events and borrows the hum; the socket events keep foodItem
 * current, and HandleDoor uses it to start or stop the CookingDelay routine in the baking slot.
 * HeatShown switches sound, pipes and lamp together, so they cannot disagree.
 */
#include "locations/grandparents/kitchen/oven.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsOven::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

// The door may be bound a few frames after the oven starts (a restored room binds its references late).
Routine MWCGrandparentsOven::StartUp() {
    // Nothing below runs until the door is bound, so the socket events and the hum wait for it as
    // well.
    while (!RDoor.IsAssigned())
        co_await NextFrame();
    door = RDoor.Target()->Get<MWClickableObject>();
    if (door)
        door->OnPointerUp.Add<&MWCGrandparentsOven::HandleDoor>(this);
    if (socket) {
        socket->OnReceivedObject.Add<&MWCGrandparentsOven::HandleReceived>(this);
        socket->OnRemovedObject.Add<&MWCGrandparentsOven::HandleRemoved>(this);
    }
    if (loopSound) {
        ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
        if (ac) {
            ac->SetLockZToCamera(true);
            ac->SetLoop(true);
            ac->SetVolume(1);
        }
    }
}

void MWCGrandparentsOven::HandleReceived(Ref<MWDraggableObject> thing) {
    // Becomes null for a thing without a food component, and shutting the door on it then starts
    // no bake unless the socket's children hold food.
    foodItem = thing->Get<Extensions::MWEFoodItem>();
}

void MWCGrandparentsOven::HandleRemoved() {
    foodItem = nullptr;
}

void MWCGrandparentsOven::HeatShown(bool on) {
    if (ac) {
        if (on)
            ac->Play();
        else
            ac->Stop();
    }
    if (heatPipes)
        heatPipes->SetActive(on);
    if (indicator)
        indicator->SetSprite(on ? onSprite : offSprite);
}

void MWCGrandparentsOven::HandleDoor() {
    const bool wasOpen = open;
    open = !open;
    if (wasOpen && !open) {
        // Food restored onto the shelf by a load came in before the oven listened: look for it.
        if (!foodItem && socket)
            foodItem = socket->GetInChildren<Extensions::MWEFoodItem>();
        if (foodItem && !foodItem->isCooked) {
            HeatShown(true);
            // Restart gives the new bake its whole time: with cookingSpeed 6, a door shut at 0,
            // opened at 4 and shut again at 5 finishes at 11 seconds.
            baking.Restart(this, CookingDelay(foodItem));
        }
    } else if (!wasOpen && open && foodItem) {
        HeatShown(false);
        // For cooked food only the heat display needs switching off.
        if (!foodItem->isCooked)
            baking.Stop();
    }
}

Routine MWCGrandparentsOven::CookingDelay(Ref<Extensions::MWEFoodItem> food) {
    co_await Seconds(cookingSpeed);
    // The food was handed in when the bake began, so a later change of foodItem does not redirect
    // it; it is tested again because it may be gone after the wait.
    if (food)
        food->CookFood(false);
    HeatShown(false);
    PlayOnce(*this, doneSound, {.at = this});
}

MW_COMPONENT(MWCGrandparentsOven, MWBehaviour, RDoor, loopSound, doneSound, indicator, onSprite, offSprite, heatPipes,
             socket, cookingSpeed, open);

} // namespace Mirrowen::Locations
