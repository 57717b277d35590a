/*
 * Flips music and notes together at each tap, with `isOn` telling which way; the looping sound is
 * borrowed once at the start and reused.
 */
#include "locations/spa/bathroom/radio.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCSpaRadio::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCSpaRadio::HandleTap>(this);
    if (loop)
        loopContr = BorrowSound(*this, loop, {.keep = true, .at = this});
    if (loopContr)
        loopContr->SetLoop(true);
}

void MWCSpaRadio::HandleTap() {
    Held deaf = Hold(Ref<Engine::Collider2D>(Get<Engine::BoxCollider2D>()));
    if (!isOn) {
        if (part)
            part->Play();
        if (loopContr) {
            // Switching off leaves the volume at 0, so it has to be raised again before playing or
            // the second round would be silent.
            loopContr->SetVolume(1);
            loopContr->Play();
        }
    } else {
        if (part)
            part->Stop();
        if (loopContr) {
            loopContr->SetVolume(0);
            loopContr->Stop();
        }
    }
    // Flipped last, since the branch above needs the state before the tap.
    isOn = !isOn;
}

MW_COMPONENT(MWCSpaRadio, MWBehaviour, part, loop);

} // namespace Mirrowen::Locations
