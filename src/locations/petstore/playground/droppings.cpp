/*
 * Keeps the droppings in a queue so that the spawner does not run dry. SetUp fills spawnedList
 * from the spawner's waiting items, then subscribes HandleSpawned. When a spawn leaves the pool
 * empty, that handler calls DestroyMe on the first living entry and moves it to the back.
 */
#include "locations/petstore/playground/droppings.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

Routine MWCPetStoreShitManager::SetUp() {
    ckSpawner = Get<Core::MWClickSpawner>();
    // A list that already has entries is kept, and with it the order of the queue.
    if (spawnedList.empty() && ckSpawner) {
        // The spawner hides its pool as it starts; what waits there then is every dropping.
        co_await Until([this] {
            // A missing spawner or pool ends the wait too, hence the fresh lookup and test after
            // it.
            return !ckSpawner || !ckSpawner->poolTransform || !ckSpawner->poolTransform->Owner().ActiveSelf();
        });
        ckSpawner = Get<Core::MWClickSpawner>();
        if (ckSpawner) {
            std::vector<Engine::SceneObject*> waiting;
            ckSpawner->GetAvailItems(waiting);
            for (Engine::SceneObject* o : waiting)
                spawnedList.emplace_back(o);
        }
    }
    if (ckSpawner)
        ckSpawner->OnDraggableSpawned.Add<&MWCPetStoreShitManager::HandleSpawned>(this);
}

void MWCPetStoreShitManager::HandleSpawned() {
    if (!ckSpawner || !ckSpawner->poolTransform || ckSpawner->poolTransform->ChildCount() > 0)
        return;
    for (auto it = spawnedList.begin(); it != spawnedList.end(); ++it) {
        if (!*it)
            continue; // gone for good: passed over, and it keeps its place
        const Ref<Engine::SceneObject> oldest = *it;
        // The erase invalidates the iterator, so the entry was copied first and the loop is left
        // by return. A, B, C becomes B, C, A.
        spawnedList.erase(it);
        if (const Ref<MWDraggableObject> dropping = oldest->Get<MWDraggableObject>())
            dropping->DestroyMe(true);
        spawnedList.push_back(oldest);
        return;
    }
}

MW_COMPONENT(MWCPetStoreShitManager, MWBehaviour, spawnedList);

} // namespace Mirrowen::Locations
