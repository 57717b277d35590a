/*
 * Flips isOn at each pointer release and plays the matching sound and animator state; the start
 * does the same for the initial isOn without flipping it. On keeps its sound controller in aud so
 * that Off can stop it.
 */
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/mwe_tap_reactions.hpp"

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
    // The old value picks the branch: from false, isOn becomes true and On runs.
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
    if (Ref<Core::MWSoundManager> sound = Core::MWSoundManager::Instance)
        aud = sound->Play(onSound, onSoundVolume, 0, isLoop, isLoop, &GetTransform(), false, false, 1);
}

void MWEClick::Off() {
    // The stop comes before the offSound test, so a looping on sound ends even when no off clip is
    // set.
    if (aud)
        aud->Stop();
    if (!offSound)
        return;
    if (Ref<Core::MWSoundManager> sound = Core::MWSoundManager::Instance)
        sound->Play(offSound, offSoundVolume, 0, false, true, &GetTransform(), false, false, 1);
}

MW_REGISTER(MWEClick, Core::MWInteractive) {
    using C = MWEClick;
    type.Fields<&C::onSound, &C::onSoundVolume, &C::isLoop, &C::offSound, &C::offSoundVolume, &C::isOn>(
        "onSound", "onSoundVolume", "isLoop", "offSound", "offSoundVolume", "isOn");
}

} // namespace Mirrowen::Extensions
