/*
 * Borrows a sound placed at its host and held at the camera's depth, and plays or stops it.
 * Without a clip the reference is empty, which the other two functions accept, so callers need no
 * check.
 */
#include "locations/daycare/daycare_sound.hpp"

#include "core/sound/mw_audio_controller.hpp"

namespace Mirrowen::Locations {

Ref<MWAudioController> DaycareSound(const MWBehaviour& host, const Ref<Engine::AudioClip>& clip, bool loop) {
    if (!clip)
        return {};
    Ref<MWAudioController> sound = BorrowSound(host, clip, {.at = &host});
    if (sound) {
        sound->SetLockZToCamera(true);
        sound->SetLoop(loop);
    }
    return sound;
}

void PlayDaycareSound(const Ref<MWAudioController>& sound) {
    if (sound)
        sound->Play();
}

void StopDaycareSound(const Ref<MWAudioController>& sound) {
    if (sound)
        sound->Stop();
}

} // namespace Mirrowen::Locations
