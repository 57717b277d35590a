/*
 * Flips the lamp's state when a touch is lifted, then brings the glow and the click sound in line
 * with it.
 */
#include "locations/preschool/nap_room/bedside_lamp.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolLampController::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    isOn = !isOn;
    if (light)
        light->Owner().SetActive(isOn);
    // The dimming click is not kept in ac, so it never holds back the next lighting click.
    if (!isOn)
        PlayOnce(*this, audioOff);
    else if (!ac || !ac->IsPlaying())
        ac = PlayOnce(*this, audio);
}

MW_COMPONENT(MWCPreschoolLampController, MWInteractive, light, audio, audioOff);

} // namespace Mirrowen::Locations
