/*
 * Switches the bulbs between two animations on each tap, with isOn telling HandleTap which comes
 * next.
 */
#include "locations/cinema/makeup_room/mirror_lights.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCinemaFlickerLights::WhenStarted() {
    animator = Get<Engine::Animator>();
    isOn = true;
    clickable->OnPointerDown.Add<&MWCCinemaFlickerLights::HandleTap>(this);
}

void MWCCinemaFlickerLights::HandleTap() {
    if (animator)
        animator->Play(isOn ? "Start" : "Default");
    // Flipped even without an animator; from true, the taps ask for Start, Default, Start and so
    // on.
    isOn = !isOn;
}

MW_COMPONENT(MWCCinemaFlickerLights, MWBehaviour);

} // namespace Mirrowen::Locations
