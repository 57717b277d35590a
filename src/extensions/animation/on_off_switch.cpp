/*
 * Keeps a two-state switch: a release flips isOn, then On or Off plays the sound and the animator
 * follows. The start applies the initial state without a flip.
 */
#include "extensions/animation/on_off_switch.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWEClick::WhenStarted() {
    Fill(anim);
    // A switch that starts off says so with its off sound.
    if (isOn) {
        On();
        if (anim)
            anim->Play("click");
    } else {
        Off();
        if (anim)
            anim->Play("Default");
    }
}

void MWEClick::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    const bool was = isOn;
    isOn = !isOn;
    if (was) {
        Off();
        if (anim)
            anim->Play("Default");
    } else {
        On();
        if (anim)
            anim->Play("click");
    }
}

void MWEClick::On() {
    if (!onSound)
        return;
    // Only a looping sound gets this object as its place; a single one gets null. The result stays
    // in aud for Off to stop.
    aud = PlayOnce(*this, onSound, {.volume = onSoundVolume, .loop = isLoop, .at = isLoop ? this : nullptr});
}

void MWEClick::Off() {
    // Stopped before the offSound test, so the on sound ends even without an off clip.
    if (aud)
        aud->Stop();
    if (!offSound)
        return;
    PlayOnce(*this, offSound, {.volume = offSoundVolume, .at = this});
}

MW_REGISTER(MWEClick, Core::MWInteractive) {
    using C = MWEClick;
    MW_FIELDS(C, onSound, onSoundVolume, isLoop, offSound, offSoundVolume, isOn);
}

} // namespace Mirrowen::Extensions
