/*
 * Start-up looks up the particle effect among the children and borrows one sound source for the
 * clip; a tap then plays whichever of the two was found.
 */
#include "locations/apartment/entrance/bush.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCApartmentBushTapper::WhenStarted() {
    inst = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (sound) {
        aud = BorrowSound(*this, sound, {.keep = true, .at = this});
        // Without looping, one tap gives one rustle.
        if (aud)
            aud->SetLoop(false);
    }
    clickableObj->OnPointerDown.Add<&MWCApartmentBushTapper::ClickableObj_OnPointerDown>(this);
}

void MWCApartmentBushTapper::ClickableObj_OnPointerDown() {
    if (inst)
        inst->Play();
    // The borrowed source is reused for each tap.
    if (aud)
        aud->Play();
}

MW_COMPONENT(MWCApartmentBushTapper, MWBehaviour, sound);

} // namespace Mirrowen::Locations
