// The common part of the spawners, which put pooled draggables into play: a toy box that hands out a toy per tap, a
// shelf that keeps itself stocked. The objects exist in the scene, inactive, as children of the pool transform, each
// with an identifier; spawning activates one and moves it out. When one is taken out of play (DestroyMe), the
// spawner's destroy hook takes it back into the pool; so does one of its kinds that comes home from another game of
// the family. The spawner keeps the count of objects left, with an event when it runs out and one when it has
// objects again.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/require_order_and_layer_update.hpp"

namespace Mirrowen::Core {

class MWShareItem;

class MWSpawnerBase : public MWBehaviour {
public:
    DelegateDraggable OnDraggableSpawned; // with each object put out
    DelegateObject OnDraggableAdded;      // with each object taken back into the pool
    Delegate OnRanOutOfItems;
    Delegate OnHaveItemsAgain;

    Ref<Engine::Transform> poolTransform;
    // Identifier numbers of the kinds this spawner hands out.
    std::vector<int> prefabsToSpawn;
    // The cached number of objects left; -1 until known.
    int availItemsCount = -1;

    // The objects left: the cache when it holds a count; otherwise the unused registered instances, or when there
    // are none the pool's children of the spawner's kinds.
    int AvailItemsCount();
    // Raises OnHaveItemsAgain on a change from 0 to one or more, OnRanOutOfItems on a change to 0.
    void SetAvailItemsCount(int value);
    // The pool manager's unused registered instances of the spawner's kinds; their number.
    int GetAvailItems(std::vector<Engine::SceneObject*>& out) const;
    void ForceUpdateAvailItemsCount();

    void CallOnDraggableSpawned(Ref<MWDraggableObject> draggable) { OnDraggableSpawned.Raise(Self(), draggable); }
    void CallOnRanOutOfItems() { OnRanOutOfItems.Raise(Self()); }
    void CallOnHaveItemsAgain() { OnHaveItemsAgain.Raise(Self()); }

    // Puts out one object at position p (world units); false when none could be.
    virtual bool GeneratePrefab(Vec2 p, Ref<MWDraggableObject>& spawned) = 0;

protected:
    // Subclasses that override it call it.
    void WhenCreated() override;

    bool Spawns(int id) const;
    // The pool's children of the spawner's kinds; maxCount 0 means all.
    std::vector<Engine::SceneObject*> PoolChildrenOfKinds(int maxCount) const;
    void PoolChildrenOfKinds(int maxCount, std::vector<Engine::SceneObject*>& out) const;
    // What a spawn chooses from, kept so that a spawn in steady play allocates nothing; read only before the chosen
    // one is switched on.
    std::vector<Engine::SceneObject*> candidates;
    // The pool is the first child when none is set; an empty kind list becomes the identifiers of the pool's
    // children, in child order. Throws when there is no pool. Returns the pool's children.
    std::vector<Ref<Engine::Transform>> SetUpPool();
    // Puts a spawned object at the given sorting, unless the spawner sits under sprites that sort what it holds.
    void SortSpawned(IRequireOrderAndLayerUpdate& spawned, int sortOrder, SpriteLayer layer) const;
    // The socket on target receives d when d has a tag for it; otherwise the mismatch is logged and d stays there.
    static void GiveToSocket(MWSocket& socket, Engine::Transform& target, MWDraggableObject& d, bool playSound);

    // Set once creation went through; a spawner whose set-up failed stays idle.
    bool setUp = false;

private:
    Ref<MWBehaviour> Self() { return Ref<MWBehaviour>(this); }
    // Takes an object of its kinds back into the pool; false tells the pool manager it has been taken care of.
    bool HandleDestroy(MWBehaviour& o);
    // Takes in an object of its kinds that came home from another game of the family.
    void HandleRestored(Ref<MWShareItem> item);
    // Into the pool, counted: the count is read first, or a pool that was empty would be recounted with the newcomer.
    void TakeIntoPool(MWBehaviour& o);
};

} // namespace Mirrowen::Core
