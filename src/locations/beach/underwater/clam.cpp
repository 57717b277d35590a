/*
 * Finds a particle system and a clickable among its children at the start, then answers taps with
 * bubbles and a random sound. Without a particle system a tap does nothing, not even a sound.
 */
#include "locations/beach/underwater/clam.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCPlayParticleEffectAndRandomSound::WhenStarted() {
    ps = Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    clickable = Owner().GetInChildren<MWClickableObject>(true);
    if (clickable)
        clickable->OnPointerUp.Add<&MWCPlayParticleEffectAndRandomSound::HandleOnPointerUp>(this);
}

void MWCPlayParticleEffectAndRandomSound::HandleOnPointerUp() {
    const Ref<Engine::ParticleSystem> bubbles = ps ? ps->ParticleSystem() : nullptr;
    if (!bubbles || bubbles->IsPlaying())
        return;
    ps->Play();
    if (!bubbleSounds.empty()) {
        // Relies on the upper bound being left out: with three sounds, Range(0, 3) gives 0, 1 or
        // 2. The check above keeps an empty list from being indexed.
        const int i = Engine::GameRandom().Range(0, static_cast<int>(bubbleSounds.size()));
        PlayOnce(*this, bubbleSounds[static_cast<std::size_t>(i)], {.at = this});
    }
}

MW_COMPONENT(MWCPlayParticleEffectAndRandomSound, MWBehaviour, bubbleSounds);

} // namespace Mirrowen::Locations
