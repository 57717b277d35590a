/*
 * Plays a particle effect when the tray receives something and, if a delay is set, stops it
 * afterwards. Each new thing plays the effect again and starts the delay anew.
 */
#include "locations/bakery/selling_room/sparkle_tray.hpp"

#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBakeryPlayParticleSystemOnReceive::OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject>) {
    if (!partInst || !partInst->ParticleSystem())
        return;
    partInst->Play();
    if (stopDelay != -1) {
        // The earlier timer must go first: with a delay of 3, things put down at 0 and 2 seconds
        // stop the effect at 5, not at 3.
        stop.Cancel();
        stop = After(*this, stopDelay, &MWCBakeryPlayParticleSystemOnReceive::StopPS);
    }
}

void MWCBakeryPlayParticleSystemOnReceive::StopPS() {
    if (partInst)
        partInst->Stop();
}

MW_REGISTER(MWCBakeryPlayParticleSystemOnReceive, MWResponse) {
    type.Field<&MWCBakeryPlayParticleSystemOnReceive::partInst>("partInst");
    type.Field<&MWCBakeryPlayParticleSystemOnReceive::stopDelay>("stopDelay");
    type.Operation<&MWCBakeryPlayParticleSystemOnReceive::StopPS>("StopPS");
}

} // namespace Mirrowen::Locations
