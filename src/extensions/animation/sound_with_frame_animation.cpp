/*
 * Borrows one sound controller at the start, plays it at a press and stops it from the animation's
 * end and reset events, with isPlaying holding off presses in between.
 */
#include "extensions/animation/sound_with_frame_animation.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

void MWEPlaySoundWithClickObjectAnimation::WhenStarted() {
    ac = BorrowSound(*this, dancingSound, {.at = this});
    // With no controller the animation is left unsubscribed, and OnPointerDown returns on the same
    // test.
    if (!ac)
        return;
    ac->SetLoop(true);
    ac->SetLockZToCamera(true);
    animation = Get<MWEClickObjectAnimation>();
    if (animation) {
        animation->onEndAnimReached.Add<&MWEPlaySoundWithClickObjectAnimation::AnimationOver>(this);
        animation->onResetAnim.Add<&MWEPlaySoundWithClickObjectAnimation::AnimationOver>(this);
    }
}

void MWEPlaySoundWithClickObjectAnimation::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isPlaying || !ac)
        return;
    ac->Play();
    isPlaying = true;
}

void MWEPlaySoundWithClickObjectAnimation::AnimationOver(Ref<MWBehaviour>) {
    if (ac)
        ac->Stop();
    // Cleared even without a controller; the next press can then start the sound again.
    isPlaying = false;
}

MW_REGISTER(MWEPlaySoundWithClickObjectAnimation, Core::MWInteractive) {
    MW_FIELDS(MWEPlaySoundWithClickObjectAnimation, dancingSound);
}

} // namespace Mirrowen::Extensions
