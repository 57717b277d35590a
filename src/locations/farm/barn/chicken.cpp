#include "locations/farm/barn/chicken.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseChicken::WhenStarted() {
    foodSocket = GetInChildren<MWSocket>(true);
    if (foodSocket)
        foodSocket->OnReceivedObject.Add<&MWCFarmHouseChicken::FoodSocket_OnReceivedObject>(this);
}

void MWCFarmHouseChicken::FoodSocket_OnReceivedObject(Ref<MWDraggableObject> food) {
    Core::MWPoolManager::Instance->DestroyGameObject(*food);
}

void MWCFarmHouseChicken::HandleBeforeSave() {
    if (const Ref<MWDraggableObject> self = Get<MWDraggableObject>(); self && Owner().ActiveInHierarchy())
        Core::MWPoolManager::Instance->DestroyGameObject(*self, false);
}

MW_COMPONENT(MWCFarmHouseChicken, MWBehaviour);
MW_COMPONENT(MWCFarmHouseChickenSpawner, MWBehaviour);

} // namespace Mirrowen::Locations
