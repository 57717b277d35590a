/*
 * Registers FixHats, which adds no fields or behaviour of its own.
 */
#include "extensions/household/hat_marker.hpp"

namespace Mirrowen::Extensions {

MW_COMPONENT(FixHats, Engine::Behaviour);

} // namespace Mirrowen::Extensions
