/*
 * Switches an animation, a looping sound and a pair of state objects together. WhenStarted finds
 * the animation, adds the tap handler and borrows the sound; each tap then flips isOn and brings
 * the rest in line with it.
 */
#include "locations/grandparents/bedroom/fan.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsVentilator::WhenStarted() {
    anim = GetInChildren<Extensions::MWEObjectAnimation>(true);
    clickable->OnPointerUp.Add<&MWCGrandparentsVentilator::Tapped>(this);
    if (loopSound && !ac) {
        ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetVolume(1);
        }
    }
}

void MWCGrandparentsVentilator::Tapped() {
    isOn = !isOn;
    if (isOn) {
        if (anim)
            anim->PlayTheAnimation();
        if (ac)
            ac->Play();
    } else {
        if (anim)
            anim->StopAnimation(true);
        if (ac)
            ac->Stop();
    }
    // The first object follows isOn and the second its opposite; a shorter list is allowed, and
    // entries past the second are left alone.
    for (std::size_t i = 0; i < states.size() && i < 2; ++i)
        if (states[i])
            states[i]->SetActive(i == 0 ? isOn : !isOn);
}

MW_COMPONENT(MWCGrandparentsVentilator, MWBehaviour, states, loopSound, isOn);

} // namespace Mirrowen::Locations
