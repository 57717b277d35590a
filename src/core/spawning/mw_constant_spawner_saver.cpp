/*
 * Fills only the empty pool and target references of the spawner found at start; with no spawner
 * found yet, a load changes nothing.
 */
#include "core/spawning/mw_constant_spawner_saver.hpp"

#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(MWConstantSpawnerSaver, MWBehaviour, poolTarget, spawnTargets);

void MWConstantSpawnerSaver::WhenStarted() {
    constantSpawner = Get<MWConstantSpawner>();
}

void MWConstantSpawnerSaver::WhenLoaded() {
    MWConstantSpawner* spawner = constantSpawner.Get();
    if (!spawner)
        return;
    if (!spawner->poolTransform && poolTarget.IsAssigned())
        spawner->poolTransform = &poolTarget.Target()->GetTransform();
    // Stops at the shorter list: with three targets and two saved references, the third target
    // stays as it is.
    for (std::size_t i = 0; i < spawner->spawnTargets.size() && i < spawnTargets.size(); ++i)
        if (!spawner->spawnTargets[i] && spawnTargets[i].IsAssigned())
            spawner->spawnTargets[i] = &spawnTargets[i].Target()->GetTransform();
}

} // namespace Mirrowen::Core
