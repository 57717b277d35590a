/*
 * Plays a particle effect for as long as the linked filler runs, by hooking two handlers to its
 * start and stop events when the component starts.
 */
#include "locations/beautycontest/hallway/water_cooler.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/liquids/tap.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestWaterFillerBubbles::WhenStarted() {
    particleSys = Owner().GetInChildren<Engine::ParticleSystem>();
    // Without an effect or a filler nothing is subscribed, so the two handlers are not reached
    // through these events.
    if (!particleSys || !waterFiller)
        return;
    waterFiller->OnStartParticle.Add<&MWCBeautyContestWaterFillerBubbles::HandleStartFill>(this);
    waterFiller->OnStopParticle.Add<&MWCBeautyContestWaterFillerBubbles::HandleStopFill>(this);
}

void MWCBeautyContestWaterFillerBubbles::HandleStartFill() {
    if (particleSys)
        particleSys->Play();
}

void MWCBeautyContestWaterFillerBubbles::HandleStopFill() {
    if (particleSys)
        particleSys->Stop();
}

MW_COMPONENT(MWCBeautyContestWaterFillerBubbles, MWBehaviour, waterFiller);

} // namespace Mirrowen::Locations
