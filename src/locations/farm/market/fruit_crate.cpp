/*
 * Acts when a click spawner runs dry: after a spawn that leaves no item available, it calls
 * DestroyMe on the first live object in spawnedList and moves that object to the back, so that the
 * objects take turns.
 */
#include "locations/farm/market/fruit_crate.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCFarmHouseConveyorBeltFixer::WhenStarted() {
    beginning.Restart(this, Begin());
}

Routine MWCFarmHouseConveyorBeltFixer::Begin() {
    ckSpawner = Get<Core::MWClickSpawner>();
    if (!ckSpawner)
        co_return;
    // A first start lists what the spawner holds, once it has hidden its pool; a restored list is taken over.
    if (spawnedList.empty()) {
        co_await Until([this] {
            return !ckSpawner || !ckSpawner->poolTransform || !ckSpawner->poolTransform->Owner().ActiveSelf();
        });
        // The wait also ends when the spawner has gone, so it is tested again before use.
        if (!ckSpawner)
            co_return;
        std::vector<Engine::SceneObject*> available;
        ckSpawner->GetAvailItems(available);
        for (Engine::SceneObject* o : available)
            spawnedList.emplace_back(o);
    }
    // Subscribing comes last, so Spawned never meets a half-filled list.
    ckSpawner->OnDraggableSpawned.Add<&MWCFarmHouseConveyorBeltFixer::Spawned>(this);
}

void MWCFarmHouseConveyorBeltFixer::Spawned() {
    if (!ckSpawner || ckSpawner->AvailItemsCount() > 0)
        return;
    for (auto it = spawnedList.begin(); it != spawnedList.end(); ++it) {
        Ref<Engine::SceneObject> target = it->Target();
        if (!target)
            continue;
        // Erasing invalidates the iterator, so the target was copied out before and the loop ends
        // by returning. From A, B, C, the first call leaves B, C, A.
        spawnedList.erase(it);
        if (Ref<MWDraggableObject> d = target->Get<MWDraggableObject>())
            d->DestroyMe();
        spawnedList.emplace_back(target.Get());
        return;
    }
}

MW_COMPONENT(MWCFarmHouseConveyorBeltFixer, MWBehaviour, spawnedList);

} // namespace Mirrowen::Locations
