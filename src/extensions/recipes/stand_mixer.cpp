/*
 * Registers the abstract stand mixer type with reflection, without any fields.
 */
#include "extensions/recipes/stand_mixer.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

MW_REGISTER(MWEStandMixer, Core::MWBehaviour) {}

} // namespace Mirrowen::Extensions
