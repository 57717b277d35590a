/*
 * Plays the tap's animation on each press, looking its target up at that moment, so a reference
 * that yields no animation simply does nothing.
 */
#include "locations/firestation/bathroom/basin_tap.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCFirestationTap::WhenStarted() {
    // The clickable is a Required member, so it is used without the null check that the animation
    // gets.
    clickable->OnPointerDown.Add<&MWCFirestationTap::Pressed>(this);
}

void MWCFirestationTap::Pressed() {
    if (const Ref<Extensions::MWEObjectAnimation> anim = tapanim.GetTarget<Extensions::MWEObjectAnimation>())
        anim->PlayTheAnimation();
}

MW_REGISTER(MWCFirestationTap, MWBehaviour) {
    MW_FIELDS(MWCFirestationTap, tapanim)
}

} // namespace Mirrowen::Locations
