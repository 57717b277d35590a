/*
 * Keeps a looping sound and a cone animation in step with isOn, which a tap reads as the old state
 * and flips only at its end. Start borrows the sound and resumes it if isOn is set, but leaves the
 * animation alone. A missing sound or animation is passed over and the other still works.
 */
#include "locations/police/ground_floor/loudspeaker.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCPoliceSpeaker::WhenStarted() {
    clickable = Get<MWClickableObject>();
    anim = Get<Extensions::MWEObjectAnimation>();
    if (sound) {
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (ac) {
            ac->SetLockZToCamera(true);
            // isOn alone decides whether the sound starts, not the source itself.
            if (Ref<Engine::AudioSource> source = ac->Source())
                source->SetPlayOnAwake(false);
            ac->SetLoop(true);
            if (isOn)
                ac->Play();
        }
    }
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPoliceSpeaker::SpeakerClicked>(this);
}

void MWCPoliceSpeaker::SpeakerClicked() {
    if (isOn) {
        if (ac)
            ac->Stop();
        if (anim) {
            anim->StopAnimation(true);
            anim->ResetAnimation(true);
        }
    } else {
        if (ac)
            ac->Play();
        if (anim)
            anim->PlayTheAnimation();
    }
    isOn = !isOn;
}

MW_COMPONENT(MWCPoliceSpeaker, MWBehaviour, sound, isOn);

} // namespace Mirrowen::Locations
