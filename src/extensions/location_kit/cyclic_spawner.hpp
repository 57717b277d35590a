// Keeps a spawner giving: when the spawner below it puts out its last object, the oldest one it put out goes back to
// the pool, so the next tap has something to give. An object taken out of play another way leaves the list.
#pragma once

#include <algorithm>
#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "core/spawning/mw_spawner_base.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWCMallCyclicSpawner : public MWBehaviour {
public:
    Ref<Core::MWSpawnerBase> spawner;
    std::vector<Ref<MWDraggableObject>> items; // oldest first
    std::vector<Ref<MWDraggableObject>> itemsArray;

    std::vector<Ref<MWDraggableObject>> getItems() const { return items; }

private:
    MW_REFLECTED(MWCMallCyclicSpawner);

    void WhenStarted() override {
        spawner = GetInChildren<Core::MWSpawnerBase>(true);
        if (spawner)
            spawner->OnDraggableSpawned.Add<&MWCMallCyclicSpawner::Spawned>(this);
    }

    void Spawned(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
        // The list is not saved: after a load, or with a pool of one, there may be nothing to take back.
        if (spawner->AvailItemsCount() < 1 && !items.empty()) {
            Ref<MWDraggableObject> oldest = items.front();
            items.erase(items.begin());
            if (oldest) {
                oldest->OnDestroyEvent.Remove<&MWCMallCyclicSpawner::ItemGone>(this);
                oldest->DestroyMe();
            }
        }
        if (draggable) {
            items.push_back(draggable);
            draggable->OnDestroyEvent.Remove<&MWCMallCyclicSpawner::ItemGone>(this);
            draggable->OnDestroyEvent.Add<&MWCMallCyclicSpawner::ItemGone>(this);
        }
        itemsArray = items;
    }

    void ItemGone(Ref<MWBehaviour> sender) {
        Ref<MWDraggableObject> d = sender ? sender->Get<MWDraggableObject>() : nullptr;
        if (!d)
            return;
        d->OnDestroyEvent.Remove<&MWCMallCyclicSpawner::ItemGone>(this);
        items.erase(std::remove(items.begin(), items.end(), d), items.end());
    }
};
} // namespace Mirrowen::Extensions
