/*
 * Runs the bird by counting animation events. HandleTap holds the clock's collider and starts the
 * animation; from then on its two ends drive the run, BirdOut sounding at the far end and BirdIn
 * counting the returns. Done ends the run and readies the count and the collider for the next tap.
 */
#include "locations/grandparents/hallway/cuckoo_clock.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsCuckooClock::WhenStarted() {
    clickable = Get<MWClickableObject>();
    anim = Get<Extensions::MWEObjectAnimation>();
    if (clickable)
        clickable->OnPointerUp.Add<&MWCGrandparentsCuckooClock::HandleTap>(this);
    if (anim) {
        anim->onStartAnimReached.Add<&MWCGrandparentsCuckooClock::BirdIn>(this);
        anim->onEndAnimReached.Add<&MWCGrandparentsCuckooClock::BirdOut>(this);
    }
}

void MWCGrandparentsCuckooClock::HandleTap() {
    if (!anim || locked.Holding())
        return;
    if (const Ref<Engine::Collider2D> collider = Get<Engine::Collider2D>())
        locked = Hold(*collider);
    PlayOnce(*this, startSound, {.at = this});
    anim->PlayTheAnimation();
}

void MWCGrandparentsCuckooClock::BirdOut() {
    PlayOnce(*this, endSound, {.at = this});
}

void MWCGrandparentsCuckooClock::BirdIn() {
    // rounds goes from 3 to 2, 1 and 0 over the first three returns, each of which plays
    // startSound for the next outing; the fourth makes it -1 and ends the run.
    if (--rounds < 0) {
        Done();
        return;
    }
    PlayOnce(*this, startSound, {.at = this});
}

void MWCGrandparentsCuckooClock::Done() {
    anim->StopAnimation(true);
    rounds = Returns;
    locked.Release();
}

// A save mid-call would store the bird half out: it goes in and the clock is free.
void MWCGrandparentsCuckooClock::WhenSaving() {
    if (!locked.Holding() || !anim)
        return;
    // Done also puts rounds back to 3, so a run cut short leaves no part count for the next tap.
    Done();
    anim->ResetAnimation(true);
}

MW_COMPONENT(MWCGrandparentsCuckooClock, MWBehaviour, startSound, endSound);

} // namespace Mirrowen::Locations
