/*
 * Flips isOn on each tap and starts or stops the looped ring and the frame animation together. The
 * ring is borrowed once at the start and may be absent; the clock then shakes in silence.
 */
#include "locations/grandparents/kids_room/alarm_clock.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsClock::WhenStarted() {
    clickable->OnPointerUp.Add<&MWCGrandparentsClock::Tapped>(this);
    if (ring && !ac) {
        ac = BorrowSound(*this, ring, {.keep = true, .at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetVolume(1);
            ac->SetLockZToCamera(true);
        }
    }
}

void MWCGrandparentsClock::Tapped() {
    isOn = !isOn;
    if (isOn) {
        if (ac)
            ac->Play();
        anim->PlayTheAnimation();
    } else {
        if (ac)
            ac->Stop();
        // Stopping alone could leave the clock on a middle frame, so the animation is also reset.
        anim->StopAnimation(true);
        anim->ResetAnimation(true);
    }
}

MW_COMPONENT(MWCGrandparentsClock, MWBehaviour, ring);

} // namespace Mirrowen::Locations
