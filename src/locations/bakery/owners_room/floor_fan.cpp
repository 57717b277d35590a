/*
 * Toggles a fan between a still picture and a running animation with looped sound and particles.
 * Pressed flips isOn and picks SwitchOn or SwitchOff, which swap the two pictures and start or
 * stop the effects. The sound handle ac passes from one to the other.
 */
#include "locations/bakery/owners_room/floor_fan.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBakeryFloorFan::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCBakeryFloorFan::Pressed>(this);
    isOn = false;
    // Clearing the flag changes nothing on screen, so this call brings the pictures, sound and
    // particles in line with it.
    SwitchOff();
}

void MWCBakeryFloorFan::Pressed() {
    isOn = !isOn;
    if (isOn)
        SwitchOn();
    else
        SwitchOff();
}

void MWCBakeryFloorFan::SwitchOn() {
    ac = PlayOnce(*this, fanLoop, {.loop = true, .at = this});
    if (fan)
        fan->SetActive(false);
    if (anim) {
        anim->Owner().SetActive(true);
        anim->PlayTheAnimation();
    }
    if (psInt)
        psInt->Play();
}

void MWCBakeryFloorFan::SwitchOff() {
    if (fan)
        fan->SetActive(true);
    if (anim) {
        // Stopped and reset before its object is switched off, so the next start begins from a
        // reset animation.
        anim->StopAnimation(true);
        anim->ResetAnimation(true);
        anim->Owner().SetActive(false);
    }
    // The loop has no end of its own and is stopped through this handle; on the call from
    // WhenStarted there is none yet.
    if (ac) {
        ac->Stop();
        ac = nullptr;
    }
    if (psInt)
        psInt->Stop();
}

MW_REGISTER(MWCBakeryFloorFan, MWBehaviour) {
    MW_FIELDS(MWCBakeryFloorFan, fan, psInt, anim, fanLoop);
    // Off at every start.
    type.Field<&MWCBakeryFloorFan::isOn>("isOn").NotStored();
}

} // namespace Mirrowen::Locations
