/*
 * Counts the portions eaten from food in the hover region and has the spawner make an egg when
 * enough are reached. One food item is followed at a time, through its OnConsumed event. The count
 * belongs to the hen and not to the food, so portions of different foods add up.
 */
#include "locations/farm/yard/hen.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseHen::WhenStarted() {
    eggSpawner = GetInChildren<Core::MWClickSpawner>(true);
    hover = GetInChildren<MWHovering>(true);
    if (hover) {
        hover->OnDraggableEnterRegion.Add<&MWCFarmHouseHen::Hover_OnDraggableEnterRegion>(this);
        hover->OnDraggableLeaveRegion.Add<&MWCFarmHouseHen::Hover_OnDraggableLeaveRegion>(this);
    }
}

void MWCFarmHouseHen::Hover_OnDraggableEnterRegion(Ref<MWDraggableObject> draggable, Vec2) {
    Ref<Extensions::MWEFoodItem> food = draggable->Get<Extensions::MWEFoodItem>();
    // Food already followed is ignored when it enters again; a second subscription could count one
    // portion twice.
    if (!food || food == foodItem)
        return;
    // The food followed before is let go first, so portions eaten from it no longer count.
    if (foodItem)
        foodItem->OnConsumed.Remove<&MWCFarmHouseHen::HandleConsumed>(this);
    foodItem = food;
    foodItem->OnConsumed.Add<&MWCFarmHouseHen::HandleConsumed>(this);
}

void MWCFarmHouseHen::Hover_OnDraggableLeaveRegion(Ref<MWDraggableObject> draggable, Vec2) {
    if (!foodItem || !draggable->Get<Extensions::MWEFoodItem>())
        return;
    foodItem->OnConsumed.Remove<&MWCFarmHouseHen::HandleConsumed>(this);
    foodItem = {};
}

void MWCFarmHouseHen::HandleConsumed() {
    // Starting from 0, the first two portions return here with count at 1 and 2; the third sets
    // count back to 0 and asks for the egg.
    if (++count < PortionsPerEgg)
        return;
    count = 0;
    if (eggSpawner)
        eggSpawner->GenerateNewItem();
}

MW_COMPONENT(MWCFarmHouseHen, MWBehaviour, count);

} // namespace Mirrowen::Locations
