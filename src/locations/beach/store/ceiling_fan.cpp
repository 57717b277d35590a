/*
 * Toggles the fan on pointer up, taking the animation's own playing state as the record of whether
 * it turns. The sounds are borrowed once at the start and kept, and each is tested before use, so
 * the blades still work without them.
 */
#include "locations/beach/store/ceiling_fan.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCBeachFan::WhenStarted() {
    loopController = BorrowSound(*this, spinningSound, {.keep = true, .at = this});
    if (loopController)
        loopController->SetLoop(true);
    // On and off share a clip but not a controller: with one, a quick second tap would find the
    // first click still playing and stay silent.
    onController = BorrowSound(*this, turnOnOffSound, {.keep = true, .at = this});
    offController = BorrowSound(*this, turnOnOffSound, {.keep = true, .at = this});
    clickable->OnPointerUp.Add<&MWCBeachFan::HandleOnPointerUp>(this);
}

bool MWCBeachFan::Turning() const {
    return anim->isPlaying;
}

void MWCBeachFan::HandleOnPointerUp() {
    if (Turning()) {
        if (loopController && loopController->IsPlaying())
            loopController->Stop();
        if (offController && !offController->IsPlaying())
            offController->Play();
        anim->StopAnimation(true);
        anim->ResetAnimation(true);
        return;
    }
    if (loopController && !loopController->IsPlaying())
        loopController->Play();
    if (onController && !onController->IsPlaying())
        onController->Play();
    anim->PlayTheAnimation();
}

MW_COMPONENT(MWCBeachFan, MWBehaviour, turnOnOffSound, spinningSound);

} // namespace Mirrowen::Locations
