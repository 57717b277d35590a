/*
 * Registers the flower marker on the core interactive base, without fields.
 */
#include "extensions/garden/mwe_flower_item.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

MW_COMPONENT(MWEFlowerItem, Core::MWInteractive);

} // namespace Mirrowen::Extensions
