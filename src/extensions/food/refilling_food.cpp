/*
 * Registers a repeating timed event with the game manager for as long as the component exists, and
 * resets the food at each firing.
 */
#include "extensions/food/refilling_food.hpp"

#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

void MWEFoodRefiller::WhenCreated() {
    foodItem = Get<MWEFoodItem>();
    if (Ref<Core::MWGameManager> game = Core::MWGameManager::Instance())
        game->eventsDispatcher.AddTimedEvent<&MWEFoodRefiller::RefillFoodItem>(this, refillInterval, false);
}

void MWEFoodRefiller::WhenDestroyed() {
    // The event holds this object as its target, so it is taken back before the object goes.
    if (Ref<Core::MWGameManager> game = Core::MWGameManager::Instance())
        game->eventsDispatcher.RemoveTimedEvent<&MWEFoodRefiller::RefillFoodItem>(this);
}

void MWEFoodRefiller::RefillFoodItem(Core::MWGameManager::TimedEventsDispatcher::TimedEvent&) {
    // Disabling the component doesn't stop the timer; firings are merely skipped until it is
    // enabled again.
    if (Enabled() && foodItem)
        foodItem->Reset(0);
}

MW_COMPONENT(MWEFoodRefiller, Engine::Behaviour, foodItem, refillInterval);

} // namespace Mirrowen::Extensions
