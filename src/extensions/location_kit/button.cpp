/*
 * Registers the push button with its five tunable fields and exposes PlayAnimation as an operation
 * under its name.
 */
#include "extensions/location_kit/button.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

MW_REGISTER(MWCMallButton, Core::MWInteractive) {
    MW_FIELDS(MWCMallButton, sprites, spriteRenderer, delay, angle, duration);
    type.Operation<&MWCMallButton::PlayAnimation>("PlayAnimation");
}

} // namespace Mirrowen::Extensions
