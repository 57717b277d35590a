/*
 * Every request, from a tap or from a caller, ends in the one pending slot, and the controller is
 * touched only when that request's delay has run out. Start may end with no controller, for want
 * of a clip, a target or a controller to borrow; requests are then still accepted, and do nothing.
 */
#include "locations/airport/shared/prop_sound.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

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

void MWCAirportSoundsManager::WhenStarted() {
    // The upper limit wins: 10 and 7 become 7 and 7.
    if (minDistance > maxDistance)
        minDistance = maxDistance;
    if (!target && setSelfTarget)
        target = Ref<Engine::Transform>(&GetTransform());
    // A target is required even for a flat sound, though only a 3D one is placed at it.
    if (!sound || !target)
        return;
    ac = BorrowSound(*this, sound, {.keep = lockController, .at = is3D ? target.Get() : nullptr});
    if (!ac)
        return;
    ac->SetIs3D(is3D);
    ac->SetLockZToCamera(is3D);
    ac->SetVolume(volume);
    ac->SetDistance(minDistance);
    ac->SetMaxDistance(maxDistance);
    ac->SetLoop(loop);
    ac->SetRolloff(ControllerRolloff(volumeRoloff));
}

void MWCAirportSoundsManager::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (handleClickable && !Play(0))
        Stop(0);
}

bool MWCAirportSoundsManager::Play(float delay) {
    // Judged when the request is made, not when its delay ends. Play(3) followed by Play(1) on a
    // silent prop are both accepted, and only the second is carried out.
    if (IsPlaying() && !interuptable)
        return false;
    pending.Restart(this, Later(delay, true));
    return true;
}

void MWCAirportSoundsManager::Stop(float delay) {
    pending.Restart(this, Later(delay, false));
}

bool MWCAirportSoundsManager::IsPlaying() {
    return ac && ac->IsPlaying();
}

Routine MWCAirportSoundsManager::Later(float delay, bool play) {
    co_await Seconds(delay);
    // Looked at after the wait, because the reference may have emptied meanwhile.
    if (!ac)
        co_return;
    if (play)
        ac->Play();
    else
        ac->Stop();
}

MW_REGISTER(MWCAirportSoundsManager, Core::MWInteractive) {
    MW_FIELDS(MWCAirportSoundsManager, sound, target, setSelfTarget, handleClickable, volume, volumeRoloff, minDistance,
              maxDistance, lockController, is3D, loop, interuptable);
    type.Operation<&MWCAirportSoundsManager::Play>("Play");
    type.Operation<&MWCAirportSoundsManager::Stop>("Stop");
}

} // namespace Mirrowen::Locations
