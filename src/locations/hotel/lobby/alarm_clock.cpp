/*
 * Keeps the sound and the shaking in step with `isOn`, the flag that is saved. A tap starts or
 * stops both by the flag's old value and then flips it; HandleAfterLoad brings both back in line
 * after a start or a load.
 */
#include "locations/hotel/lobby/alarm_clock.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCHotelAlarmSound::WhenStarted() {
    clickable = Get<MWClickableObject>();
    objAnim = Get<Extensions::MWEObjectAnimation>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCHotelAlarmSound::Clickable_OnPointerDown>(this);
    if (onLoop)
        _audio = BorrowSound(*this, onLoop, {.keep = true, .at = this});
    if (_audio)
        _audio->SetLoop(true);
    HandleAfterLoad();
}

bool MWCHotelAlarmSound::Ringing() const {
    return _audio && _audio->IsPlaying();
}

void MWCHotelAlarmSound::Clickable_OnPointerDown() {
    if (isOn) {
        if (objAnim) {
            objAnim->StopAnimation(true);
            objAnim->ResetAnimation(true);
        }
        if (_audio)
            _audio->Stop();
    } else {
        if (objAnim)
            objAnim->PlayTheAnimation();
        if (_audio)
            _audio->Play();
    }
    isOn = !isOn;
}

// Runs from both WhenStarted and WhenLoaded. Until the start has found them, the sound and the
// animation are null and skipped; a repeated call stops both first, so the ringing begins anew.
void MWCHotelAlarmSound::HandleAfterLoad() {
    if (!isOn)
        return;
    if (objAnim)
        objAnim->StopAnimation(true);
    if (_audio)
        _audio->Stop();
    if (objAnim)
        objAnim->ResetAnimation(true);
    if (_audio)
        _audio->Play();
    if (objAnim)
        objAnim->PlayTheAnimation();
}

MW_COMPONENT(MWCHotelAlarmSound, MWBehaviour, onLoop, isOn);

} // namespace Mirrowen::Locations
