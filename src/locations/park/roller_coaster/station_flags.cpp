/*
 * Switches a list of animators on or off together, skipping empty entries; the two operations
 * registered by name take no argument and pass true or false to the one shared method.
 */
#include "locations/park/roller_coaster/station_flags.hpp"

#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBrisko1AnimatorActivator::SetAnimatorsEnabled(bool value) {
    for (const Ref<Engine::Animator>& animator : animators)
        if (animator)
            animator->SetEnabled(value);
}

MW_REGISTER(MWCBrisko1AnimatorActivator, MWBehaviour) {
    MW_FIELDS(MWCBrisko1AnimatorActivator, animators);
    type.Operation<&MWCBrisko1AnimatorActivator::EnableAnimators>("EnableAnimators");
    type.Operation<&MWCBrisko1AnimatorActivator::DisableAnimators>("DisableAnimators");
}

} // namespace Mirrowen::Locations
