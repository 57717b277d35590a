/*
 * Starts the duck's animation on a tap and offers a sound that can be played by name.
 */
#include "locations/grandparents/bathroom/rubber_duck.hpp"

#include "engine/animation/animator.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsPlayAnimation::WhenStarted() {
    clickable->OnPointerUp.Add<&MWCGrandparentsPlayAnimation::Tapped>(this);
}

void MWCGrandparentsPlayAnimation::Tapped() {
    // This class only reads the flag, so a tap does not set it.
    if (isPlaying)
        return;
    if (Ref<Engine::Animator> animator = Get<Engine::Animator>())
        animator->Play("Play");
}

void MWCPlaySound::PlaySound() {
    PlayOnce(*this, sound);
}

MW_COMPONENT(MWCGrandparentsPlayAnimation, MWBehaviour, isPlaying);
MW_REGISTER(MWCPlaySound, Engine::Behaviour) {
    MW_FIELDS(MWCPlaySound, sound);
    // The text is the name the scene calls, so it must stay the same even if the method is
    // renamed.
    type.Operation<&MWCPlaySound::PlaySound>("PlaySound");
}

} // namespace Mirrowen::Locations
