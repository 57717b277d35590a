/*
 * Registers the cyclic spawner with its spawner and both item lists.
 */
#include "extensions/location_kit/cyclic_spawner.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

MW_COMPONENT(MWCMallCyclicSpawner, MWBehaviour, spawner, items, itemsArray);

} // namespace Mirrowen::Extensions
