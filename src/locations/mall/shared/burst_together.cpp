/*
 * Counts the bursts reported by the items of a group and, at the set count, plays all the others
 * except the one that reported last.
 */
#include "locations/mall/shared/burst_together.hpp"

#include "engine/reflect/register.hpp"
#include "extensions/effects/burst_when_tapped.hpp"

namespace Mirrowen::Locations {

void MWCMallOnClickParticleSystems::WhenStarted() {
    for (const Ref<Extensions::MWEOnClickParticleSystem>& item : items)
        if (item)
            item->OnPlayParticleSystem.Add<&MWCMallOnClickParticleSystems::Item_OnPlayParticleSystem>(this);
}

void MWCMallOnClickParticleSystems::Item_OnPlayParticleSystem(Ref<MWBehaviour> sender) {
    // With clickCountToPlay 3 the third burst sets the others off and the count starts again from
    // 0; at 1 or less every burst does.
    if (++clickCount < clickCountToPlay)
        return;
    clickCount = 0;
    // Without the event: the others' bursts are no taps of their own.
    for (const Ref<Extensions::MWEOnClickParticleSystem>& item : items)
        if (item && item != sender)
            item->PlayParticleSystem(false, 0, 0);
}

MW_COMPONENT(MWCMallOnClickParticleSystems, MWBehaviour, items, clickCountToPlay, clickCount);

} // namespace Mirrowen::Locations
