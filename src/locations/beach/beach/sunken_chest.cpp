/*
 * Moves a sorting group between two orders as the click animation reaches its end or its start.
 * Without a group the handlers do nothing.
 */
#include "locations/beach/beach/sunken_chest.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"

namespace Mirrowen::Locations {

void MWCBeachTreasureChestHelper::WhenStarted() {
    group = Get<Engine::SortingGroup>();
    anim = Get<Extensions::MWEClickObjectAnimation>();
    // Taken from the group before the handlers are added, so the order to go back to is the one it
    // started with, not targetSortingOrder.
    if (group)
        defaultSortingOrder = group->SortingOrder();
    if (anim) {
        anim->onEndAnimReached.Add<&MWCBeachTreasureChestHelper::ChangeSortingOrder>(this);
        anim->onStartAnimReached.Add<&MWCBeachTreasureChestHelper::ResetSortingOrder>(this);
    }
}

void MWCBeachTreasureChestHelper::ChangeSortingOrder() {
    if (group)
        group->SetSortingOrder(targetSortingOrder);
}

void MWCBeachTreasureChestHelper::ResetSortingOrder() {
    if (group)
        group->SetSortingOrder(defaultSortingOrder);
}

MW_REGISTER(MWCBeachTreasureChestHelper, Engine::Behaviour) {
    MW_FIELDS(MWCBeachTreasureChestHelper, targetSortingOrder)
}

} // namespace Mirrowen::Locations
