#include "extensions/cooking/oven_door.hpp"

#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/cooking/cooking_sound.hpp"
#include "extensions/cooking/food_that_cooks.hpp"
#include "extensions/doors/door.hpp"

namespace Mirrowen::Extensions {

void MWEOven::WhenStarted() {
    if (doorGameObject.IsAssigned())
        door = doorGameObject.GetTarget<MWEDoor>();
    if (door) {
        door->onClosing.Add<&MWEOven::HandleOnClosing>(this);
        door->onOpening.Add<&MWEOven::HandleOnOpening>(this);
    }
    ovenWorkingSoundAc = CookingLoop(*this, ovenWorkingSound);
    SetCollider(false);
    // A room loaded with its oven open takes food again; one loaded shut keeps what it holds out of reach and goes
    // on baking what had begun to bake. A loaded room puts its things back into their sockets during the first frame,
    // so this waits for it.
    Engine::StartRoutine(*this, [](Ref<MWEOven> self) -> Engine::Routine {
        co_await Engine::NextFrame();
        if (self)
            self->FollowDoor();
    }(Ref<MWEOven>(this)));
}

void MWEOven::FollowDoor() {
    if (door && door->isOpen()) {
        SetCollider(true);
        return;
    }
    Ref<MWECookingFoodItem> food = GetInChildren<MWECookingFoodItem>();
    if (!food)
        return;
    food->SetColliders(false);
    if (food->HasBegun() && food->currState >= 0 && !food->IsCooking()) {
        food->StartCooking();
        if (ovenWorkingSoundAc)
            ovenWorkingSoundAc->Play();
    }
}

void MWEOven::HandleOnClosing() {
    SetCollider(false);
    Ref<MWECookingFoodItem> food = GetInChildren<MWECookingFoodItem>();
    if (!food)
        return;
    food->StartCooking();
    if (ovenWorkingSoundAc)
        ovenWorkingSoundAc->Play();
    // Behind the shut door the food is out of reach, its touch area too.
    food->SetColliders(false);
}

void MWEOven::HandleOnOpening() {
    SetCollider(true);
    Ref<MWECookingFoodItem> food = GetInChildren<MWECookingFoodItem>();
    if (!food)
        return;
    Engine::CancelInvoke(*food);
    food->CancelCooking();
    if (ovenWorkingSoundAc)
        ovenWorkingSoundAc->Stop();
    food->SetColliders(true);
}

MW_COMPONENT(MWEOven, Core::MWBehaviour, doorGameObject, door, ovenWorkingSound);

} // namespace Mirrowen::Extensions
