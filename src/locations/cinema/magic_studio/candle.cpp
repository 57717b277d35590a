/*
 * Keeps a particle system and a looping sound in step with isOn: WhenStarted prepares both, a tap
 * flips the flag, and Show carries it out on whichever of the two exists.
 */
#include "locations/cinema/magic_studio/candle.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCCinemaStartStopFire::WhenStarted() {
    if (sound && (crackle = BorrowSound(*this, sound, {.keep = true, .at = this}))) {
        crackle->SetIs3D(true);
        crackle->SetLoop(true);
        crackle->SetVolume(soundVolume);
    }
    if (partInst)
        ps = partInst->ParticleSystem();
    // Set before Show starts the particles, so the first ones already have the colour.
    if (ps && setColorForParticle)
        ps->startColor = colorForParticle;
    if (!firstStartSettings) {
        firstStartSettings = true;
        isOn = true;
    }
    Show();
}

void MWCCinemaStartStopFire::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    Show();
}

void MWCCinemaStartStopFire::Show() {
    if (ps) {
        if (isOn)
            ps->Play();
        else
            ps->Stop();
    }
    if (crackle) {
        // A crackle already playing is left to run on, not started again.
        if (isOn && !crackle->IsPlaying())
            crackle->Play();
        else if (!isOn)
            crackle->Stop();
    }
}

// Asks the particles, not isOn: with no particle system the answer is false even while isOn is
// true.
bool MWCCinemaStartStopFire::Burning() const {
    return ps && ps->IsEmitting();
}

MW_COMPONENT(MWCCinemaStartStopFire, Core::MWInteractive, sound, soundVolume, partInst, setColorForParticle,
             colorForParticle, isOn, firstStartSettings);

} // namespace Mirrowen::Locations
