/*
 * Starts a routine for each spawned toy that waits waitTime seconds and then plays dropSound.
 */
#include "locations/petstore/front/drop_sound.hpp"

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCPetstorePlayDropSound::WhenStarted() {
    spwner->OnDraggableSpawned.Add<&MWCPetstorePlayDropSound::HandleSpawned>(this);
}

void MWCPetstorePlayDropSound::HandleSpawned() {
    // The routine is not kept in a slot, so a second toy does not restart the first one's wait.
    Engine::StartRoutine(*this, Land());
}

Routine MWCPetstorePlayDropSound::Land() {
    co_await Seconds(waitTime);
    PlayOnce(*this, dropSound, {.volume = 1});
}

MW_COMPONENT(MWCPetstorePlayDropSound, MWBehaviour, dropSound, waitTime);

} // namespace Mirrowen::Locations
