#include "locations/beach/underwater/shells.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

Routine MWCBeachConstantSpawnerRecycler::StartUp() {
    // The first run lists the pool; later runs find the list in the saved room.
    if (spawnedList.empty()) {
        co_await Until([this] { return cSpawner->poolTransform && !cSpawner->poolTransform->Owner().ActiveSelf(); });
        std::vector<Engine::SceneObject*> available;
        cSpawner->GetAvailItems(available);
        for (Engine::SceneObject* item : available)
            spawnedList.emplace_back(item);
    }
    cSpawner->OnDraggableSpawned.Add<&MWCBeachConstantSpawnerRecycler::HandleDraggableSpawned>(this);
    ready = true;
}

// Only the spawn that empties the pool brings one back; a shell that is gone for good keeps its place in the list.
void MWCBeachConstantSpawnerRecycler::HandleDraggableSpawned() {
    if (!cSpawner->poolTransform || cSpawner->poolTransform->ChildCount() > 0)
        return;
    for (auto entry = spawnedList.begin(); entry != spawnedList.end(); ++entry) {
        Engine::SceneObject* shell = *entry;
        if (!shell)
            continue;
        spawnedList.erase(entry);
        if (const Ref<MWDraggableObject> draggable = shell->Get<MWDraggableObject>())
            draggable->DestroyMe(true);
        spawnedList.emplace_back(shell);
        return;
    }
}

MW_COMPONENT(MWCBeachConstantSpawnerRecycler, MWBehaviour, spawnedList);

} // namespace Mirrowen::Locations
