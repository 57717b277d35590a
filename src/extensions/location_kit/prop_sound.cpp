/*
 * Configures one borrowed audio controller at start and then drives it. Play and Stop do not touch
 * the controller themselves: they put a delayed routine into the single pending slot, where a
 * newer request replaces an older one, and pendingPlay remembers which kind is waiting. Muting and
 * pausing act on the controller at once. Without a controller the requests have no audible effect.
 */
#include "extensions/location_kit/prop_sound.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Extensions {

namespace {
// The controller numbers its roll-offs its own way.
int ControllerRolloff(Engine::AudioRolloffMode mode) {
    switch (mode) {
    case Engine::AudioRolloffMode::Logarithmic:
        return 1;
    case Engine::AudioRolloffMode::Linear:
        return 2;
    default:
        return 0;
    }
}
} // namespace

void MWCMallSoundManager::WhenStarted() {
    // The minimum gives way to the maximum: 10 and 7 become 7 and 7.
    if (minDistance > maxDistance)
        minDistance = maxDistance;
    if (!target && setSelfTarget)
        target = Ref<Engine::Transform>(&GetTransform());
    if (sound) {
        ac = BorrowSound(*this, sound, {.keep = lockController, .at = is3D ? target.Get() : nullptr});
        // A 3D sound with nothing to follow stays where the pool keeps it, at the listener's depth.
        if (ac && is3D && !target) {
            ac->SetIs3D(true);
            if (Ref<Engine::AudioListener> listener = Core::SoundListener())
                ac->SetWorldPositionZ(listener->GetTransform().Position().z);
        }
        if (ac) {
            ac->SetVolume(volume);
            ac->SetDistance(minDistance);
            ac->SetMaxDistance(maxDistance);
            ac->SetLoop(loop);
            ac->SetLockZToCamera(is3D);
            // A value of 0 or more set beforehand is kept, so UnMute can restore a volume other
            // than the starting one.
            if (defaultVolume < 0)
                defaultVolume = volume;
            ac->SetRolloff(ControllerRolloff(volumeRoloff));
        }
    }
    if (playOnStart)
        Play(0);
}

void MWCMallSoundManager::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Play refuses when the sound is playing on with no stop pending, and that refusal is what
    // turns the press into a stop.
    if (handleClickable && !Play(0))
        Stop(0);
}

bool MWCMallSoundManager::Play(float delay) {
    if (IsPlaying() && !interuptable) {
        // Playing on is what the last request wants: a stop still pending is called off.
        if (!pending.IsRunning() || pendingPlay)
            return false;
        pending.Stop();
        return true;
    }
    pendingPlay = true;
    // Restarting the slot also restarts the delay: Play(2) asked again after one second starts the
    // sound three seconds after the first request.
    pending.Restart(this, Later(delay, true));
    return true;
}

void MWCMallSoundManager::Stop(float delay) {
    // Set along with the slot, because Play reads it to tell a pending stop, which it may call
    // off, from a pending play.
    pendingPlay = false;
    pending.Restart(this, Later(delay, false));
}

Engine::Routine MWCMallSoundManager::Later(float delay, bool play) {
    co_await Engine::Seconds(delay);
    // Checked after the wait, since the controller may have gone in the meantime.
    if (!ac)
        co_return;
    if (play)
        ac->Play();
    else
        ac->Stop();
}

bool MWCMallSoundManager::IsPlaying() {
    return ac && ac->IsPlaying();
}

void MWCMallSoundManager::Mute() {
    // Only the volume drops; playback runs on, so UnMute without playSound comes back in the
    // middle of the sound.
    if (ac)
        ac->SetVolume(0);
}

void MWCMallSoundManager::UnMute(bool playSound) {
    if (!ac)
        return;
    ac->SetVolume(defaultVolume);
    if (playSound)
        Play(0);
}

void MWCMallSoundManager::Pause() {
    if (ac && ac->Source())
        ac->Source()->Pause();
}

void MWCMallSoundManager::UnPause(bool playSound) {
    if (!ac)
        return;
    if (ac->Source())
        ac->Source()->UnPause();
    if (playSound)
        Play(0);
}

MW_REGISTER(MWCMallSoundManager, Core::MWInteractive) {
    MW_FIELDS(MWCMallSoundManager, sound, target, setSelfTarget, handleClickable, volume, volumeRoloff, minDistance,
              maxDistance, lockController, is3D, loop, interuptable, playOnStart, defaultVolume);
    type.Operation<&MWCMallSoundManager::Play>("Play");
    type.Operation<&MWCMallSoundManager::Stop>("Stop");
    type.Operation<&MWCMallSoundManager::Mute>("Mute");
    type.Operation<&MWCMallSoundManager::UnMute>("UnMute");
    type.Operation<&MWCMallSoundManager::Pause>("Pause");
    type.Operation<&MWCMallSoundManager::UnPause>("UnPause");
}

} // namespace Mirrowen::Extensions
