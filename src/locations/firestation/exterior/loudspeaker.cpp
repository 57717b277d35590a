/*
 * Four buttons feed one toggle, which flips isOn and drives a looping sound and an animation
 * together. Toggle and the start-up restore both go through SetSpeaker, so the flag, the sound and
 * the cone change in one place. Announcing asks the sound itself rather than isOn, so a speaker
 * without a clip can be on and still not announce.
 */
#include "locations/firestation/exterior/loudspeaker.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCFireStationSpeakerSound::WhenStarted() {
    if (sound) {
        loop = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (loop) {
            loop->SetLockZToCamera(true);
            loop->SetLoop(true);
        }
    }
    for (const Core::RComponent* button : {&alarmButton1, &alarmButton2, &alarmButton3, &alarmButton4})
        if (Ref<MWClickableObject> click = button->GetTarget<MWClickableObject>())
            click->OnPointerDown.Add<&MWCFireStationSpeakerSound::Toggle>(this);
    anim = RAnim.GetTarget<Extensions::MWEObjectAnimation>();
    // This comes last because SetSpeaker skips a missing loop or anim without a word; run earlier,
    // it would restore the flag but start nothing.
    if (isOn) // saved while calling: it goes on calling
        SetSpeaker(true);
}

void MWCFireStationSpeakerSound::SetSpeaker(bool seton) {
    isOn = seton;
    if (seton) {
        if (loop)
            loop->Play();
        if (anim)
            anim->PlayTheAnimation();
        return;
    }
    if (loop)
        loop->Stop();
    if (anim) {
        anim->StopAnimation(true);
        anim->ResetAnimation(true);
    }
}

void MWCFireStationSpeakerSound::Toggle() {
    SetSpeaker(!isOn);
}

bool MWCFireStationSpeakerSound::Announcing() const {
    return loop && loop->IsPlaying();
}

MW_COMPONENT(MWCFireStationSpeakerSound, MWBehaviour, alarmButton1, alarmButton2, alarmButton3, alarmButton4, RAnim,
             sound, isOn);

} // namespace Mirrowen::Locations
