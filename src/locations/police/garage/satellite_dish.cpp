/*
 * Keeps the dish's animation looping for as long as its press sound plays. A tap only raises the
 * loop flag; each time the animation reaches its first or last frame, the sound is checked and the
 * flag dropped once it is silent.
 */
#include "locations/police/garage/satellite_dish.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCPoliceSatellite::WhenStarted() {
    anim = Owner().Get<Extensions::MWEClickObjectAnimation>();
    clickable = Owner().Get<MWClickableObject>();
    // The first idle controller of the press sound: the press itself plays on the same one.
    if (clickable)
        controller =
            Core::PrepareSound(*this, clickable->pointerDownSound, {.volume = clickable->pointerDownSoundvolume});
    if (clickable)
        clickable->OnPointerDown.Add<&MWCPoliceSatellite::Clickable_OnPointerDown>(this);
    if (anim) {
        anim->onStartAnimReached.Add<&MWCPoliceSatellite::Anim_onStartAnimReached>(this);
        anim->onEndAnimReached.Add<&MWCPoliceSatellite::Anim_onEndAnimReached>(this);
    }
}

void MWCPoliceSatellite::Clickable_OnPointerDown() {
    if (anim)
        anim->loop = true;
}

// Clearing the flag at an end frame lets the current sweep finish. Without a controller the sound
// counts as over, so the flag drops at the first end reached.
void MWCPoliceSatellite::StopUnlessSounding() {
    if (anim && !(controller && controller->IsPlaying()))
        anim->loop = false;
}

MW_COMPONENT(MWCPoliceSatellite, Engine::Behaviour);

} // namespace Mirrowen::Locations
