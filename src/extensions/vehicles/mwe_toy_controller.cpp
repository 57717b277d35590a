/*
 * Registers the pad's type, exposing its four button references as reflected fields.
 */
#include "extensions/vehicles/mwe_toy_controller.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

MW_REGISTER(MWEToyController, Core::MWBehaviour) {
    MW_FIELDS(MWEToyController, up, down, left, right);
}

} // namespace Mirrowen::Extensions
