/*
 * Registers the marker type under its base; it adds no fields.
 */
#include "extensions/effects/particle_sorting.hpp"

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

MW_REGISTER(MWEUpdateParticleSorting, Core::IRequireOrderAndLayerUpdate) {}

} // namespace Mirrowen::Extensions
