#include "locations/garage/workshop/air_conditioner.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCGarageAC::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCGarageAC::Pressed>(this);
    if (Sound)
        SoundCtrl = BorrowSound(*this, Sound, {.keep = true, .at = this});
    if (SoundCtrl)
        SoundCtrl->SetLoop(true);
}

void MWCGarageAC::Pressed() {
    isOn = !isOn;
    if (SoundCtrl) {
        if (isOn)
            SoundCtrl->Play();
        else
            SoundCtrl->Stop();
    }
    if (ps) {
        if (isOn)
            ps->Play();
        else
            ps->Stop();
    }
}

// Whether it blows starts again from off: the hum and the air are not kept with the room.
MW_REGISTER(MWCGarageAC, MWBehaviour) {
    using C = MWCGarageAC;
    type.Field<&C::isOn>("isOn").NotStored();
    type.Field<&C::ps>("ps");
    type.Field<&C::Sound>("Sound");
}

} // namespace Mirrowen::Locations
