/*
 * Runs one timed loop beside the base spawner's own start, which ends at the first GenerateNewItem
 * that returns false.
 */
#include "locations/mall/first_floor/filling_tray.hpp"

#include "engine/math/random.hpp"

namespace Mirrowen::Locations {

void MWCMallSpawnAfterDestroy::WhenStarted() {
    MWClickSpawner::WhenStarted();
    byTime.Restart(this, GenerateByTime());
}

Routine MWCMallSpawnAfterDestroy::GenerateByTime() {
    // The pause comes first, so nothing is given at the moment of starting.
    do
        co_await Seconds(Engine::GameRandom().Range(TimeBetweenSpawnsStart, TimeBetweenSpawnsEnd));
    while (GenerateNewItem());
}

MW_REGISTER(MWCMallSpawnAfterDestroy, Core::MWClickSpawner) {}

} // namespace Mirrowen::Locations
