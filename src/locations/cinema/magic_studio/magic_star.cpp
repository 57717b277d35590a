/*
 * A press plays both particle systems and the sound once; holding adds a looping sound, and
 * letting go stops the loop and the particles. The pair held and soundWasStarted tracks that loop,
 * and StopHeldSound resets both together.
 */
#include "locations/cinema/magic_studio/magic_star.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCCinemaStar::WhenStarted() {
    if (psInst)
        ps1 = psInst->ParticleSystem();
    if (psInst2)
        ps2 = psInst2->ParticleSystem();
}

// Clears a loop left from before the star was switched off, so that the next hold can start a new
// one.
void MWCCinemaStar::WhenEnabled() {
    StopHeldSound();
}

void MWCCinemaStar::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (ps1)
        ps1->Play();
    PlayOnce(*this, sound);
    if (ps2)
        ps2->Play();
}

void MWCCinemaStar::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    // A hold can be reported many times in one press; the flag lets only the first report start a
    // loop.
    if (soundWasStarted)
        return;
    held = PlayOnce(*this, sound, {.loop = true, .at = this});
    soundWasStarted = true;
}

void MWCCinemaStar::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    StopHeldSound();
    if (ps1)
        ps1->Stop();
    if (ps2)
        ps2->Stop();
}

void MWCCinemaStar::StopHeldSound() {
    if (held)
        held->Stop();
    held = {};
    soundWasStarted = false;
}

bool MWCCinemaStar::HeldSoundPlays() const {
    return held && held->IsPlaying();
}

MW_COMPONENT(MWCCinemaStar, Core::MWInteractive, psInst, psInst2, sound);

} // namespace Mirrowen::Locations
