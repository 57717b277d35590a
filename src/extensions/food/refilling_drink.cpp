/*
 * Counts the state changes a food item reports and, at the last one, schedules Refill by name.
 * Refill writes the food's state and sprites directly. Saving brings the same refill forward
 * instead of waiting for the timer.
 */
#include "extensions/food/refilling_drink.hpp"

#include "core/objects/sharing_hooks.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

void MWECoffeeRespawner::WhenStarted() {
    if (!fooditem)
        fooditem = Get<MWEFoodItem>();
    if (fooditem)
        fooditem->OnStateChanged.Add<&MWECoffeeRespawner::HandleStateChanged>(this);
}

void MWECoffeeRespawner::HandleStateChanged(float) {
    if (!fooditem)
        return;
    // The last change is the one numbered one less than the sprite count: with four sprites
    // timesChanged is 0, 1, then 2 as the changes arrive, and 2 + 2 matches on the third.
    if (static_cast<int>(fooditem->foodSprites.size()) == timesChanged + 2) {
        timesChanged = 0;
        Engine::Invoke(*this, "Refill", RefillDelay);
        return;
    }
    ++timesChanged;
}

void MWECoffeeRespawner::Refill() {
    if (!fooditem || fooditem->foodSprites.empty())
        return;
    fooditem->currentState = static_cast<int>(fooditem->foodSprites.size()) - 1;
    fooditem->foodSprite = fooditem->foodSprites.back();
    if (Ref<Engine::SpriteRenderer> picture = GetInChildren<Engine::SpriteRenderer>(true))
        picture->SetSprite(fooditem->foodSprites.front());
}

void MWECoffeeRespawner::WhenSaving() {
    if (!HasStarted())
        return;
    // The refill happens right here, so a pending one must not fire later into a newly started
    // drink.
    Engine::CancelInvoke(*this, "Refill");
    timesChanged = 0;
    Refill();
}

MW_REGISTER(MWECoffeeRespawner, Core::MWBehaviour) {
    using C = MWECoffeeRespawner;
    MW_FIELDS(C, fooditem, timesChanged)
    type.Operation<&C::Refill>("Refill");
}

} // namespace Mirrowen::Extensions
