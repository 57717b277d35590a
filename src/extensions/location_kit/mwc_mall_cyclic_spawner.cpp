/*
 * Registers MWCMallCyclicSpawner as an MWBehaviour with spawner, items and itemsArray.
 */
#include "extensions/location_kit/mwc_mall_cyclic_spawner.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

MW_COMPONENT(MWCMallCyclicSpawner, MWBehaviour, spawner, items, itemsArray);

} // namespace Mirrowen::Extensions
