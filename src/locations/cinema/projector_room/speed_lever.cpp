/*
 * Steps the lever through its places and, while the projector runs, sets or clears a timed fuse
 * that ends in the explosion. A tap changes stateNr first, since both the animation and the fuse
 * are chosen from it.
 */
#include "locations/cinema/projector_room/speed_lever.hpp"

#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "locations/cinema/projector_room/projector.hpp"

namespace Mirrowen::Locations {

void MWCCinemaSetSpeed::WhenStarted() {
    MWInteractive::WhenStarted();
    animator = Get<Engine::Animator>();
    if (stateNr < 1 || stateNr > 3)
        stateNr = 1;
    if (animator)
        animator->Play(stateNr == 1 ? "Right" : stateNr == 2 ? "Left" : "Middle", 1);
}

void MWCCinemaSetSpeed::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Goes round 1, 2, 3 and back: 3 % 3 + 1 gives 1.
    stateNr = stateNr % 3 + 1;
    PullTheLever();
}

void MWCCinemaSetSpeed::PullTheLever() {
    if (animator)
        animator->Play(stateNr == 1 ? "Right" : stateNr == 2 ? "Left" : "Middle");
    if (tp && tp->isOn)
        StartProjecting();
}

// Only the fastest place lights the fuse; the others put it out.
void MWCCinemaSetSpeed::StartProjecting() {
    // A fuse already burning is dropped first, so lighting it again starts the three seconds anew.
    fuse.Cancel();
    if (stateNr == 3)
        fuse = After(*this, FuseSeconds, &MWCCinemaSetSpeed::ProjectorExplosion);
}

void MWCCinemaSetSpeed::ProjectorExplosion() {
    // The projector may have been switched off while the fuse burned; then nothing happens.
    if (!tp || !tp->isOn)
        return;
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& smoke : smokes)
        if (smoke)
            smoke->Play();
    fireIsOn = true;
    if (fire)
        fire->FireUp();
    tp->ShutDownProjector();
}

MW_COMPONENT(MWCCinemaSetSpeed, MWInteractive, tp, fire, smokes, stateNr, fireIsOn);

} // namespace Mirrowen::Locations
