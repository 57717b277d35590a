/*
 * Registers the flower marker as an interactive component without listing fields.
 */
#include "extensions/garden/flower.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

MW_COMPONENT(MWEFlowerItem, MWInteractive);

} // namespace Mirrowen::Extensions
