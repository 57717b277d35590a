/*
 * Registers particleColour, which MWEStand copies into its smoke's startColor.
 */
#include "extensions/fire_and_water/flask.hpp"

namespace Mirrowen::Extensions {

MW_COMPONENT(MWEFlask, MWBehaviour, particleColour);

} // namespace Mirrowen::Extensions
