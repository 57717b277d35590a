/*
 * Plays a scale punch and a particle effect on a press, with isAnimating as the gate that drops
 * presses until the tween's completion clears it.
 */
#include "locations/beach/beach/starfish.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBeachStarfish::WhenStarted() {
    ps = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    clickable->OnPointerDown.Add<&MWCBeachStarfish::HandleOnPointerDown>(this);
}

void MWCBeachStarfish::HandleOnPointerDown() {
    if (isAnimating)
        return;
    isAnimating = true;
    if (ps)
        ps->Play();
    // The tween finds its completion by name, so this string must match the one registered below;
    // otherwise isAnimating would stay true and later presses would be dropped.
    Engine::Tween::PunchScale(clickable->Owner(), PUNCH, WOBBLE).OnComplete(Owner(), "OnAnimationComplete");
}

MW_REGISTER(MWCBeachStarfish, Engine::Behaviour) {
    type.Operation<&MWCBeachStarfish::OnAnimationComplete>("OnAnimationComplete");
    // Shown to the scene and its scripts; a wobble is never stored.
    type.Field<&MWCBeachStarfish::isAnimating>("isAnimating").NotStored();
}

} // namespace Mirrowen::Locations
