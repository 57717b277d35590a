/*
 * Ties baking to the oven door: closing it starts the food and the working sound, opening it
 * cancels both. The oven's own collider is on only while the door is open, and the food's collider
 * follows it. The food is looked up among the children at each door event, so nothing about it is
 * remembered between closing and opening.
 */
#include "extensions/cooking/mwe_oven.hpp"

#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/cooking/cooking_sound.hpp"
#include "extensions/cooking/mwe_cooking_food_item.hpp"
#include "extensions/doors/mwe_door.hpp"

namespace Mirrowen::Extensions {

void MWEOven::WhenStarted() {
    // An assigned doorGameObject overrides the door field; otherwise the field is used as it
    // stands, and may be null.
    if (doorGameObject.IsAssigned())
        door = doorGameObject.GetTarget<MWEDoor>();
    if (door) {
        door->onClosing.Add<&MWEOven::HandleOnClosing>(this);
        door->onOpening.Add<&MWEOven::HandleOnOpening>(this);
    }
    ovenWorkingSoundAc = CookingLoop(ovenWorkingSound, GetTransform());
    SetCollider(false);
}

void MWEOven::WhenDestroyed() {
    if (door) {
        door->onClosing.Remove<&MWEOven::HandleOnClosing>(this);
        door->onOpening.Remove<&MWEOven::HandleOnOpening>(this);
    }
}

void MWEOven::HandleOnClosing(Ref<MWBehaviour>) {
    SetCollider(false);
    Ref<MWECookingFoodItem> food = GetInChildren<MWECookingFoodItem>();
    // An empty oven shuts silently: neither cooking nor sound starts.
    if (!food)
        return;
    food->StartCooking();
    if (ovenWorkingSoundAc)
        ovenWorkingSoundAc->Play();
    food->SetCollider(false);
}

void MWEOven::HandleOnOpening(Ref<MWBehaviour>) {
    SetCollider(true);
    Ref<MWECookingFoodItem> food = GetInChildren<MWECookingFoodItem>();
    if (!food)
        return;
    // Timed calls pending on the food are dropped before its cooking is cancelled.
    Engine::CancelInvoke(*food);
    food->CancelCooking();
    if (ovenWorkingSoundAc)
        ovenWorkingSoundAc->Stop();
    food->SetCollider(true);
}

MW_REGISTER(MWEOven, Core::MWBehaviour) {
    using O = MWEOven;
    type.Fields<&O::doorGameObject, &O::door, &O::ovenWorkingSound>("doorGameObject", "door", "ovenWorkingSound");
}

} // namespace Mirrowen::Extensions
