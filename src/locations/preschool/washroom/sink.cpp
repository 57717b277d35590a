/*
 * Borrows one looping sound at start and keeps it for the sink's whole life; taps and the public
 * methods only play and stop it. The controller's own playing state is the single record of
 * whether the water runs, so a tap stays in step with PlaySound and StopSound.
 */
#include "locations/preschool/washroom/sink.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolSinkSound::WhenStarted() {
    clickable = Get<MWClickableObject>();
    InitSound(sound);
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPreschoolSinkSound::HandlePointerDown>(this);
}

void MWCPreschoolSinkSound::InitSound(Ref<Engine::AudioClip> audioClip) {
    // Without a clip the controller stays null, and every method that uses it checks for that
    // first.
    audioController = audioClip ? BorrowSound(*this, audioClip, {.keep = true, .at = this}) : nullptr;
    if (!audioController)
        return;
    audioController->SetLockZToCamera(true);
    // The water must wait for a tap rather than start with its source.
    if (const Ref<Engine::AudioSource> source = audioController->Source())
        source->SetPlayOnAwake(false);
    audioController->SetLoop(true);
    audioController->SetIs3D(true);
}

bool MWCPreschoolSinkSound::Running() const {
    return audioController && audioController->IsPlaying();
}

void MWCPreschoolSinkSound::PlaySound() {
    if (audioController)
        audioController->Play();
}

void MWCPreschoolSinkSound::StopSound() {
    if (audioController)
        audioController->Stop();
}

void MWCPreschoolSinkSound::HandlePointerDown() {
    // An unset basin counts as not free: the tap then does nothing.
    if (socket && socket->Count() == 0)
        StartStopSound();
}

void MWCPreschoolSinkSound::StartStopSound() {
    if (!audioController)
        return;
    if (audioController->IsPlaying())
        audioController->Stop();
    else
        audioController->Play();
}

MW_COMPONENT(MWCPreschoolSinkSound, MWBehaviour, sound, socket);

} // namespace Mirrowen::Locations
