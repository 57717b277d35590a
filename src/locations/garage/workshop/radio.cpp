/*
 * Switches the radio's notes, light and looped music together from one flag, `isOn`, which each
 * press flips; a part that is not set is skipped. WhenStarted borrows the sound before it replays
 * a saved state, since Pressed needs the controller to start the music.
 */
#include "locations/garage/workshop/radio.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCGarageRadio::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCGarageRadio::Pressed>(this);
    if (loop)
        loopContr = BorrowSound(*this, loop, {.keep = true, .at = this});
    if (loopContr)
        loopContr->SetLoop(true);
    // A radio saved playing plays again: its light and its switch say so.
    if (isOn) {
        // Pressed flips the flag, so it is cleared first: true becomes false here and true again
        // there.
        isOn = false;
        Pressed();
    }
}

void MWCGarageRadio::Pressed() {
    isOn = !isOn;
    if (ps) {
        if (isOn)
            ps->Play();
        else
            ps->Stop();
    }
    if (LED)
        LED->SetActive(isOn);
    if (loopContr) {
        if (isOn)
            loopContr->Play();
        else
            loopContr->Stop();
    }
}

MW_COMPONENT(MWCGarageRadio, MWBehaviour, ps, loop, isOn, LED);

} // namespace Mirrowen::Locations
