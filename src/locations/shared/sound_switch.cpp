/*
 * Keeps one borrowed sound controller and routes the start state, taps and outside calls through
 * HandleSound, which does nothing while there is no controller.
 */
#include "locations/shared/sound_switch.hpp"

#include "core/sound/sounds.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCHomeSoundController::WhenStarted() {
    if (sound) {
        soundController = Core::BorrowSound(*this, sound, {.keep = true});
        if (soundController) {
            soundController->SetLoop(loopSound);
            if (is3D) {
                soundController->SetParent(&GetTransform());
                soundController->SetLockZToCamera(true);
                soundController->SetIs3D(true);
                if (Ref<Engine::AudioSource> source = soundController->Source())
                    source->SetPlayOnAwake(playOnAwaker);
            }
        }
        if (clickable)
            clickable->OnPointerDown.Add<&MWCHomeSoundController::Clickable_OnPointerDown>(this);
    }
    // Applies the configured state last, once looping and 3D settings are in place.
    HandleSound(isPlaying);
}

// Compares with what the controller is really doing, not with isPlaying. A clip without looping
// may have run out while isPlaying is still true; the next tap then finds silence and starts it
// again. When the wanted and actual states agree, nothing changes, so a running sound is not
// restarted.
void MWCHomeSoundController::HandleSound(bool playSound) {
    if (!soundController)
        return;
    const bool playing = soundController->IsPlaying();
    if (playSound && !playing) {
        soundController->Play();
        isPlaying = true;
    } else if (playing && !playSound) {
        soundController->Stop();
        isPlaying = false;
    }
}

void MWCHomeSoundController::Clickable_OnPointerDown(Ref<Core::MWBehaviour>, Vec2) {
    if (soundController)
        HandleSound(!soundController->IsPlaying());
}

MW_COMPONENT(MWCHomeSoundController, Core::MWBehaviour, sound, loopSound, is3D, playOnAwaker, isPlaying, clickable);

} // namespace Mirrowen::Locations
