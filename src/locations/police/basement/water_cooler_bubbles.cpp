/*
 * Ties a particle system to a water filler's start and stop events, so that the one plays while
 * the other pours.
 */
#include "locations/police/basement/water_cooler_bubbles.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/liquids/tap.hpp"

namespace Mirrowen::Locations {

void MWCPoliceWaterFillerBubbles::WhenStarted() {
    particleSys = GetInChildren<Engine::ParticleSystem>(true);
    // The handlers use particleSys without testing it, so they are added only once both objects
    // are known to exist.
    if (!particleSys || !waterFiller)
        return;
    waterFiller->OnStartParticle.Add<&MWCPoliceWaterFillerBubbles::HandleStartFill>(this);
    waterFiller->OnStopParticle.Add<&MWCPoliceWaterFillerBubbles::HandleStopFill>(this);
}

void MWCPoliceWaterFillerBubbles::HandleStartFill() {
    particleSys->Play();
}

void MWCPoliceWaterFillerBubbles::HandleStopFill() {
    particleSys->Stop();
}

MW_COMPONENT(MWCPoliceWaterFillerBubbles, MWBehaviour, waterFiller);

} // namespace Mirrowen::Locations
