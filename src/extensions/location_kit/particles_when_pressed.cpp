/*
 * Switches a looping sound and a particle system on and off together, with isPlaying as the one
 * record of which way they stand. Taps and presses both end in Toggle, which acts on whichever of
 * the two exists and raises the matching event. Room changes touch only the sound: it stops when
 * the camera leaves currentRoom and resumes on return if isPlaying still holds, while the
 * particles run on.
 */
#include "extensions/location_kit/particles_when_pressed.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

void MWCOnClickParticleSystemLoop::WhenStarted() {
    if (sound) {
        audioController = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (audioController) {
            audioController->SetLockZToCamera(true);
            audioController->SetLoop(true);
        }
    }
    if (!ps)
        Fill(ps);
    Fill(clickable);
    Fill(draggable);
    if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
        cameras->onRoomChanged.Add<&MWCOnClickParticleSystemLoop::RoomChanged>(this);
    // One left running when the room was saved runs on, its sound too while the camera is in its room.
    if (isPlaying) {
        // Particles already running are left alone rather than played a second time.
        if (const Ref<Engine::ParticleSystem> particles = Particles(); particles && !particles->IsPlaying())
            particles->Play();
        const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
        const Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
        // Without a known camera room the sound stays off here; RoomChanged starts it once the
        // camera enters currentRoom.
        if (audioController && room && room->RoomName == currentRoom.RoomName)
            audioController->Play();
    }
}

// A carried thing toggles on a tap, so that lifting it does not; a tappable one on the press.
void MWCOnClickParticleSystemLoop::OnTapped(Ref<MWBehaviour>, Vec2) {
    if (draggable)
        Toggle();
}

void MWCOnClickParticleSystemLoop::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (clickable)
        Toggle();
}

// An assigned ps wins; otherwise the effect component on this object is asked at each call, and
// the result may be null.
Ref<Engine::ParticleSystem> MWCOnClickParticleSystemLoop::Particles() {
    if (ps)
        return ps;
    const Ref<MWEInstantiateParticleSystem> effect = Get<MWEInstantiateParticleSystem>();
    return effect ? effect->ParticleSystem() : Ref<Engine::ParticleSystem>();
}

void MWCOnClickParticleSystemLoop::Toggle() {
    const Ref<Engine::ParticleSystem> particles = Particles();
    // The flag decides, not the particle system's own state, so the toggle also works with a sound
    // alone.
    if (isPlaying) {
        if (audioController)
            audioController->Stop();
        if (particles)
            particles->Stop();
        // Set before the event is raised, so its listeners already read the new state.
        isPlaying = false;
        OnStopParticleSystem.Raise(Ref<MWBehaviour>(this));
        return;
    }
    if (audioController)
        audioController->Play();
    if (particles)
        particles->Play();
    isPlaying = true;
    OnPlayParticleSystem.Raise(Ref<MWBehaviour>(this));
}

void MWCOnClickParticleSystemLoop::RoomChanged(const Core::RoomInformations& room) {
    if (!audioController)
        return;
    if (room.RoomName == currentRoom.RoomName) {
        // Coming back to a prop that was switched off stays silent.
        if (isPlaying)
            audioController->Play();
    } else if (audioController->IsPlaying()) {
        audioController->Stop();
    }
}

// The audio controller is not among the fields; WhenStarted borrows it anew from sound.
MW_REGISTER(MWCOnClickParticleSystemLoop, Core::MWInteractive) {
    MW_FIELDS(MWCOnClickParticleSystemLoop, sound, currentRoom, ps, isPlaying);
    type.Event<&MWCOnClickParticleSystemLoop::OnPlayParticleSystem>("OnPlayParticleSystem");
    type.Event<&MWCOnClickParticleSystemLoop::OnStopParticleSystem>("OnStopParticleSystem");
}

} // namespace Mirrowen::Extensions
