/*
 * Destroys its item a set time after it is enabled. Disabling cancels the countdown, and so does
 * reaching a socket if dontDestroyIfInSocket is set; enabling starts a full new one.
 */
#include "locations/bakery/pizza_room/fresh_food.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCDestroySpawnedItem::WhenEnabled() {
    pending = After(*this, destroyDelay, &MWCDestroySpawnedItem::DestroyItem);
}

void MWCDestroySpawnedItem::WhenDisabled() {
    pending.Cancel();
}

void MWCDestroySpawnedItem::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket>) {
    if (dontDestroyIfInSocket)
        pending.Cancel();
}

// Goes through the draggable's own DestroyMe; an object without a draggable is left as it is.
void MWCDestroySpawnedItem::DestroyItem() {
    if (Ref<MWDraggableObject> draggable = Get<MWDraggableObject>())
        draggable->DestroyMe();
}

MW_COMPONENT(MWCDestroySpawnedItem, MWInteractive, destroyDelay, dontDestroyIfInSocket);

} // namespace Mirrowen::Locations
