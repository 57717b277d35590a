/*
 * Removes a thing from its socket before the pool manager gets it; without a pool manager, the
 * removal is all that happens.
 */
#include "locations/farm/shared/back_to_pool.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"

namespace Mirrowen::Locations {

void BackToPool(MWDraggableObject& thing, bool animate) {
    if (const Ref<MWSocket> in = thing.CurrentSocketParent())
        in->Remove(thing);
    if (Core::MWPoolManager::Instance)
        Core::MWPoolManager::Instance->DestroyGameObject(thing, animate);
}

} // namespace Mirrowen::Locations
