/*
 * Taps move currentState on, while room changes only read it, so the prop can rest while the
 * camera is away and still find its pose again.
 */
#include "locations/airport/shared/tap_through_prop.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/location_kit/animated_prop.hpp"

namespace Mirrowen::Locations {

void MWCAiportSequenceAnimations::WhenStarted() {
    if (anim && anim->loop)
        if (Ref<Core::MWCameraManager> cameras = Core::MWCameraManager::Instance)
            cameras->onRoomChanged.Add<&MWCAiportSequenceAnimations::RoomChanged>(this);
}

void MWCAiportSequenceAnimations::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (states.empty())
        return;
    // With three states taps show 1, 2, 0, 1; from the default 0, the first tap already leaves the
    // resting pose.
    currentState = (currentState + 1) % static_cast<int>(states.size());
    if (currentState < static_cast<int>(stateSounds.size()))
        PlayOnce(*this, stateSounds[currentState]);
    if (anim)
        anim->Play(states[currentState]);
}

void MWCAiportSequenceAnimations::RoomChanged(const Core::RoomInformations& room) {
    if (!anim || states.empty())
        return;
    const bool home = room.RoomName == anim->room.RoomName;
    // currentState can also be set from the scene, so an index past the last state falls back to
    // the resting pose.
    anim->Play(states[home && currentState < static_cast<int>(states.size()) ? currentState : 0]);
}

MW_COMPONENT(MWCAiportSequenceAnimations, Core::MWInteractive, anim, states, stateSounds, currentState);

} // namespace Mirrowen::Locations
