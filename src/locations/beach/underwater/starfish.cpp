/*
 * Plays the click animation and its sound together on a tap, unless the animator is missing or
 * still in the click state, in which case neither starts.
 */
#include "locations/beach/underwater/starfish.hpp"

#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCClickAnimateOnce::HandleClick() {
    if (!anim || anim->IsInState(CLICK_STATE))
        return;
    PlayOnSound();
    anim->Play(CLICK_STATE, 0);
}

void MWCClickAnimateOnce::PlayOnSound() {
    if (onSound)
        aud = PlayOnce(*this, onSound, {.volume = onSoundVolume});
}

MW_COMPONENT(MWCClickAnimateOnce, MWInteractive, onSound, onSoundVolume);

} // namespace Mirrowen::Locations
