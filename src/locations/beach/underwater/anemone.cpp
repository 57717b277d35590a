/*
 * Runs a press through one cycle: close, wait, open. Each step subscribes to the animation event
 * that leads to the next, and isClosed blocks new presses for the whole cycle.
 */
#include "locations/beach/underwater/anemone.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCBeachAnemone::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCBeachAnemone::HandleOnPointerDown>(this);
}

void MWCBeachAnemone::HandleOnPointerDown() {
    if (isClosed)
        return;
    PlayOnce(*this, closeSound, {.at = this});
    isClosed = true;
    anim->PlayTheAnimation();
    anim->onEndAnimReached.Add<&MWCBeachAnemone::HandleEndAnimationReached>(this);
}

// Unsubscribes first, since every press adds this handler anew and a leftover one would start
// extra waits.
void MWCBeachAnemone::HandleEndAnimationReached() {
    anim->onEndAnimReached.Remove<&MWCBeachAnemone::HandleEndAnimationReached>(this);
    reverse.Restart(this, WaitAndReverse());
}

Routine MWCBeachAnemone::WaitAndReverse() {
    // The wait begins when the closing frames have ended, so the time between accepted presses is
    // three seconds plus both animations.
    co_await Seconds(SHUT_TIME);
    PlayOnce(*this, openSound, {.at = this});
    anim->PlayTheAnimation();
    anim->onStartAnimReached.Add<&MWCBeachAnemone::HandleStartAnimationReached>(this);
}

// Heard once per opening: the handler leaves with the event that called it.
void MWCBeachAnemone::HandleStartAnimationReached() {
    anim->onStartAnimReached.Remove<&MWCBeachAnemone::HandleStartAnimationReached>(this);
    isClosed = false;
}

MW_COMPONENT(MWCBeachAnemone, MWBehaviour, openSound, closeSound);

} // namespace Mirrowen::Locations
