/*
 * Listens to the spawner and to the socket it fills: a spawned food item is put into its ready
 * state, and an item the socket receives is discarded unless its data names a cone.
 */
#include "locations/beach/beach/cone_holder.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/food/food.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

void MWCIcecreamSpawnerHelper::WhenStarted() {
    spawner->OnDraggableSpawned.Add<&MWCIcecreamSpawnerHelper::HandleOnDraggableSpawned>(this);
    // The holder is found through the spawner's first target; without one, or with no socket on
    // it, nothing is checked on arrival.
    if (!spawner->spawnTargets.empty() && spawner->spawnTargets.front())
        socketTarget = spawner->spawnTargets.front()->Owner().Get<MWSocket>();
    if (socketTarget)
        socketTarget->OnReceivedObject.Add<&MWCIcecreamSpawnerHelper::HandleTargetSocketOnReceivedObject>(this);
}

void MWCIcecreamSpawnerHelper::HandleOnDraggableSpawned(Ref<MWDraggableObject> spawned) {
    if (Ref<Extensions::MWEFoodItem> food = spawned->Get<Extensions::MWEFoodItem>()) {
        food->currentState = READY_STATE;
        food->UpdateSprite();
    }
}

void MWCIcecreamSpawnerHelper::HandleTargetSocketOnReceivedObject(Ref<MWDraggableObject> item) {
    Ref<Extensions::MWEDataHolder> data = item->Get<Extensions::MWEDataHolder>();
    // An item with no data holder counts as not a cone.
    if (!data || data->strings != CONE)
        socketTarget->Discard(*item);
}

MW_COMPONENT(MWCIcecreamSpawnerHelper, MWBehaviour);

} // namespace Mirrowen::Locations
