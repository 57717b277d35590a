/*
 * Holds one flag for the flame; both the start and each press hand it to PlayParticleSystem, which
 * sets the particles and plays the matching sound.
 */
#include "locations/beach/island_bar/torch.hpp"

#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCTorch::WhenStarted() {
    ps = Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    PlayParticleSystem(isOn);
}

void MWCTorch::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    isOn = !isOn;
    PlayParticleSystem(isOn);
}

// The sound does not depend on the flame: with no particle system among the children, it is still
// played.
void MWCTorch::PlayParticleSystem(bool state) {
    if (ps) {
        if (state)
            ps->Play();
        else
            ps->Stop();
    }
    PlayOnce(*this, state ? onSound : offSound);
}

MW_REGISTER(MWCTorch, MWInteractive) {
    MW_FIELDS(MWCTorch, onSound, offSound);
    // Lit at every start: shown to the scene and its scripts, never stored.
    type.Field<&MWCTorch::isOn>("isOn").NotStored();
}

} // namespace Mirrowen::Locations
