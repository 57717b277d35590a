/*
 * Whatever the chicken's child socket receives goes back to the pool at once, and the chicken
 * itself goes back when its room is saved.
 */
#include "locations/farm/barn/chicken.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "locations/farm/shared/back_to_pool.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseChicken::WhenStarted() {
    foodSocket = GetInChildren<MWSocket>(true);
    if (foodSocket)
        foodSocket->OnReceivedObject.Add<&MWCFarmHouseChicken::FoodSocket_OnReceivedObject>(this);
}

void MWCFarmHouseChicken::FoodSocket_OnReceivedObject(Ref<MWDraggableObject> food) {
    BackToPool(*food);
}

void MWCFarmHouseChicken::HandleBeforeSave() {
    // A chicken that has no draggable, or whose object is inactive in the hierarchy, stays where
    // it is.
    if (const Ref<MWDraggableObject> self = Get<MWDraggableObject>(); self && Owner().ActiveInHierarchy())
        BackToPool(*self, false);
}

MW_COMPONENT(MWCFarmHouseChicken, MWBehaviour);
MW_COMPONENT(MWCFarmHouseChickenSpawner, MWBehaviour);

} // namespace Mirrowen::Locations
