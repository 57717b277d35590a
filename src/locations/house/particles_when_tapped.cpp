/*
 * Starts a particle system on a tap and then ignores taps for the length of the tap sound, which
 * is only measured here, not played.
 */
#include "locations/house/particles_when_tapped.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

MW_REGISTER(MWCHomeClickableParticleSystem, Core::MWInteractive) {
    MW_FIELDS(MWCHomeClickableParticleSystem, psInstantiater, onCooldown);
}

void MWCHomeClickableParticleSystem::WhenStarted() {
    clickable = Get<Core::MWClickableObject>();
    if (clickable && !psInstantiater)
        psInstantiater = GetInChildren<Extensions::MWEInstantiateParticleSystem>();
}

void MWCHomeClickableParticleSystem::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!clickable || !psInstantiater || !clickable->pointerDownSound || onCooldown)
        return;
    // The wait begins even when the emitter has no particle system to play. With a sound of 2
    // seconds, taps 0.5 and 1.9 seconds later are dropped and one after 2.5 gets through.
    onCooldown = true;
    Engine::After(*this, clickable->pointerDownSound->Length(), &MWCHomeClickableParticleSystem::ResetCooldown);
    if (const Ref<Engine::ParticleSystem> ps = psInstantiater->ParticleSystem())
        ps->Play();
}

} // namespace Mirrowen::Locations
