/*
 * Starts the march on a tap and plays its two sounds, with the animator's current state as the
 * sole guard against a second start.
 */
#include "locations/beach/beach/crabs.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCrabArmy::WhenStarted() {
    clickable->OnPointerUp.Add<&MWCCrabArmy::HandleOnPointerUp>(this);
}

void MWCCrabArmy::HandleOnPointerUp() {
    if (anim->IsInState(MARCH))
        return;
    PlayOnce(*this, startSound, {.at = this});
    anim->Play(MARCH, 0);
}

void MWCCrabArmy::PlayReturnSound() {
    PlayOnce(*this, returnSound, {.at = this});
}

MW_REGISTER(MWCCrabArmy, MWBehaviour) {
    MW_FIELDS(MWCCrabArmy, startSound, returnSound);
    // Registered by name so that the march animation can call it at the right moment.
    type.Operation<&MWCCrabArmy::PlayReturnSound>("PlayReturnSound");
}

} // namespace Mirrowen::Locations
