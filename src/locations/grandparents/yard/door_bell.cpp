/*
 * A tap starts a routine that plays the sound, lights the bell and switches off its tap collider,
 * then waits one second and calls Idle to undo the last two. Loading and saving go through Idle as
 * well, so each of these paths leaves the bell unlit and ready for a tap.
 */
#include "locations/grandparents/yard/door_bell.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {

// Only the collider is switched, so the clickable keeps its handler and needs no new hooking after
// a ring.
void Listening(const Ref<MWClickableObject>& clickable, bool on) {
    if (clickable)
        if (Ref<Engine::Collider2D> collider = clickable->Get<Engine::Collider2D>())
            collider->SetEnabled(on);
}

} // namespace

void MWCGrandparentsDoorBell::WhenStarted() {
    activeDoorbell = Get<Engine::SpriteRenderer>();
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerUp.Add<&MWCGrandparentsDoorBell::RingDoorBell>(this);
}

void MWCGrandparentsDoorBell::RingDoorBell() {
    // The slot keeps hold of the running ring, which lets a save stop it before its wait is over.
    ringing.Restart(this, Ringing());
}

Routine MWCGrandparentsDoorBell::Ringing() {
    PlayOnce(*this, bellSound, {.at = this});
    if (activeDoorbell)
        activeDoorbell->SetEnabled(true);
    Listening(clickable, false);
    co_await Seconds(RingTime);
    Idle();
}

void MWCGrandparentsDoorBell::Idle() {
    if (activeDoorbell)
        activeDoorbell->SetEnabled(false);
    Listening(clickable, true);
}

MW_REGISTER(MWCGrandparentsDoorBell, MWBehaviour) {
    MW_FIELDS(MWCGrandparentsDoorBell, bellSound);
    type.Operation<&MWCGrandparentsDoorBell::RingDoorBell>("RingDoorBell");
}

} // namespace Mirrowen::Locations
