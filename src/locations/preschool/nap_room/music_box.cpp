/*
 * Borrows one sound controller at the start and keeps it, so that taps only start and stop it.
 * HandleSound is the single place where the tune is switched, both for the opening state and for
 * taps.
 */
#include "locations/preschool/nap_room/music_box.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

Routine MWCPreschoolSoundManager::Start() {
    if (sound) {
        soundController = BorrowSound(*this, sound, {.keep = true});
        if (soundController) {
            soundController->SetLoop(loopSound);
            if (is3D) {
                // The parent is set before the local position, so that zero means the box's own
                // place and not an offset from some earlier parent.
                soundController->SetParent(&GetTransform());
                soundController->GetTransform().SetLocalPosition({0, 0, 0});
                soundController->SetLockZToCamera(true);
                soundController->SetIs3D(true);
                if (const Ref<Engine::AudioSource> source = soundController->Source())
                    source->SetPlayOnAwake(playOnAwaker);
            }
        }
        if (clickable)
            clickable->OnPointerDown.Add<&MWCPreschoolSoundManager::Clickable_OnPointerDown>(this);
    }
    HandleSound(isPlaying);
    // Nothing is awaited here; the co_return is what makes this function a coroutine.
    co_return;
}

void MWCPreschoolSoundManager::HandleSound(bool playSound) {
    if (!soundController)
        return;
    // The controller is asked, not isPlaying, which stays true when an unlooped tune runs out. The
    // next tap then finds nothing playing, asks for true and starts the tune again.
    const bool playing = soundController->IsPlaying();
    if (playSound && !playing) {
        soundController->Play();
        isPlaying = true;
    } else if (playing && !playSound) {
        soundController->Stop();
        isPlaying = false;
    }
}

void MWCPreschoolSoundManager::Clickable_OnPointerDown() {
    if (soundController)
        HandleSound(!soundController->IsPlaying());
}

MW_COMPONENT(MWCPreschoolSoundManager, Engine::Behaviour, sound, loopSound, is3D, playOnAwaker, isPlaying, clickable);

} // namespace Mirrowen::Locations
