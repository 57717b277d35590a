/*
 * After a load, fills the neighbouring tap spawner's pool and target from the saved references,
 * but only where they are empty; the spawner is looked up at the start, and without one nothing is
 * done.
 */
#include "core/spawning/mw_click_spawner_saver.hpp"

#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

MW_COMPONENT(MWClickSpawnerSaver, MWBehaviour, poolTarget, spawnTarget);

void MWClickSpawnerSaver::WhenStarted() {
    clickSpawner = Get<MWClickSpawner>();
}

void MWClickSpawnerSaver::WhenLoaded() {
    MWClickSpawner* spawner = clickSpawner.Get();
    if (!spawner)
        return;
    if (!spawner->poolTransform && poolTarget.IsAssigned())
        spawner->poolTransform = &poolTarget.Target()->GetTransform();
    if (!spawner->spawnTarget && spawnTarget.IsAssigned())
        spawner->spawnTarget = &spawnTarget.Target()->GetTransform();
}

} // namespace Mirrowen::Core
