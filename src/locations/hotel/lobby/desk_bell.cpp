/*
 * Plays one animation state when a tap is released: "bell" for the bell, "ring" for the alarm. The
 * animator is looked up once at start; without one a tap does nothing.
 */
#include "locations/hotel/lobby/desk_bell.hpp"

#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBell::WhenStarted() {
    anim = Get<Engine::Animator>();
}

void MWCBell::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (anim)
        anim->Play("bell");
}

void MWCAlarm::WhenStarted() {
    anim = Get<Engine::Animator>();
}

void MWCAlarm::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (anim)
        anim->Play("ring");
}

MW_COMPONENT(MWCBell, MWInteractive, bellSound);
MW_COMPONENT(MWCAlarm, MWInteractive);

} // namespace Mirrowen::Locations
