/*
 * Registers the toy's pad type and reflects its four button references.
 */
#include "extensions/vehicles/remote_control_pad.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

MW_REGISTER(MWEToyController, Core::MWBehaviour) {
    MW_FIELDS(MWEToyController, up, down, left, right);
}

} // namespace Mirrowen::Extensions
