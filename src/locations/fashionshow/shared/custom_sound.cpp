/*
 * Sets up a borrowed sound controller for a machine and gives null-tolerant calls to run it, so
 * callers can keep an empty reference and need no checks.
 */
#include "locations/fashionshow/shared/custom_sound.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"

namespace Mirrowen::Locations::FashionShow {

Ref<MWAudioController> CustomSound(const MWBehaviour& host, const Ref<Engine::AudioClip>& clip, bool loop) {
    if (!clip)
        return {};
    Ref<MWAudioController> sound = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (!sound)
        return {};
    sound->SetLockZToCamera(true);
    if (const Ref<Engine::AudioSource> source = sound->Source())
        source->SetPlayOnAwake(false);
    sound->SetLoop(loop);
    sound->SetIs3D(true);
    return sound;
}

void Play(const Ref<MWAudioController>& sound) {
    if (sound)
        sound->Play();
}

void Stop(const Ref<MWAudioController>& sound) {
    if (sound)
        sound->Stop();
}

void Switch(const Ref<MWAudioController>& from, const Ref<MWAudioController>& to) {
    Stop(from);
    if (to) {
        // Stopping first makes a sound that is already playing start over, even when both
        // arguments are the same controller.
        to->Stop();
        to->Play();
    }
}

} // namespace Mirrowen::Locations::FashionShow
