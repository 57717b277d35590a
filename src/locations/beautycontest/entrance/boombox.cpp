/*
 * Sets up one looping sound at the start and keeps its controller, so that a pointer press only
 * switches it between playing and stopped. With playOnAwake it is already running, and the first
 * press stops it.
 */
#include "locations/beautycontest/entrance/boombox.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestPlaySoundLoopOnClick::WhenStarted() {
    if (sound)
        InitSound(sound, soundAC);
    if (playOnAwake && soundAC)
        soundAC->Play();
    clickable = Owner().GetInChildren<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCBeautyContestPlaySoundLoopOnClick::HandlePointerDown>(this);
}

// Hands the controller back through the reference; it is null when no sound could be borrowed,
// which is why soundAC is tested before use. Volume and pitch are applied once here.
void MWCBeautyContestPlaySoundLoopOnClick::InitSound(Ref<Engine::AudioClip> clip, Ref<MWAudioController>& controller) {
    controller = BorrowSound(*this, clip, {.keep = true, .at = this});
    if (!controller)
        return;
    controller->SetLockZToCamera(true);
    controller->SetLoop(true);
    controller->SetVolume(volume);
    controller->SetPitch(pitch);
}

void MWCBeautyContestPlaySoundLoopOnClick::HandlePointerDown() {
    if (!soundAC)
        return;
    if (soundAC->IsPlaying())
        soundAC->Stop();
    else
        soundAC->Play();
}

MW_COMPONENT(MWCBeautyContestPlaySoundLoopOnClick, MWBehaviour, sound, volume, pitch, playOnAwake);

} // namespace Mirrowen::Locations
