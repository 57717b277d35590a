/*
 * Gets one sound controller at the start, plays it at a press and stops it when the click
 * animation reports its end or a reset. A press sets isPlaying and AnimationOver clears it, so
 * presses in between do nothing.
 */
#include "extensions/animation/mwe_play_sound_with_click_object_animation.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "extensions/animation/mwe_object_animation.hpp"

namespace Mirrowen::Extensions {

void MWEPlaySoundWithClickObjectAnimation::WhenStarted() {
    if (Core::MWSoundManager::Instance)
        ac = Core::MWSoundManager::Instance->AllocForCustomUse(dancingSound, false, true, &GetTransform());
    // Without a controller the animation is not subscribed to either, as there would be no sound
    // to stop.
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

void MWEPlaySoundWithClickObjectAnimation::WhenDestroyed() {
    MWInteractive::WhenDestroyed();
    // Both handlers come off here so that the animation's events do not call an object that is
    // gone.
    if (animation) {
        animation->onEndAnimReached.Remove<&MWEPlaySoundWithClickObjectAnimation::AnimationOver>(this);
        animation->onResetAnim.Remove<&MWEPlaySoundWithClickObjectAnimation::AnimationOver>(this);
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
    isPlaying = false;
}

MW_REGISTER(MWEPlaySoundWithClickObjectAnimation, Core::MWInteractive) {
    MW_FIELDS(MWEPlaySoundWithClickObjectAnimation, dancingSound);
}

} // namespace Mirrowen::Extensions
