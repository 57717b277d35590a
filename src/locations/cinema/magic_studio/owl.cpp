/*
 * A tap plays the animation and two sounds, then canPlay turns further taps away until StopAnim
 * runs 2.2 seconds later and restores the default animation.
 */
#include "locations/cinema/magic_studio/owl.hpp"

#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCCinemaOwl::WhenStarted() {
    animator = Get<Engine::Animator>();
}

void MWCCinemaOwl::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!canPlay)
        return;
    canPlay = false;
    if (animator)
        animator->Play("Owl");
    PlayOnce(*this, wingsClapping, {.at = this});
    // A draw of 1 picks onClick2 and any other draw onClick1; the wing sound plays with either.
    PlayOnce(*this, Engine::GameRandom().Range(0, 2) == 1 ? onClick2 : onClick1, {.at = this});
    rest = After(*this, 2.2f, &MWCCinemaOwl::StopAnim);
}

void MWCCinemaOwl::StopAnim() {
    if (animator)
        animator->Play("Default");
    // Set even without an animator, or the owl would answer only one tap.
    canPlay = true;
}

MW_REGISTER(MWCCinemaOwl, Core::MWInteractive) {
    MW_FIELDS(MWCCinemaOwl, onClick1, onClick2, wingsClapping);
    type.Operation<&MWCCinemaOwl::StopAnim>("StopAnim");
}

} // namespace Mirrowen::Locations
