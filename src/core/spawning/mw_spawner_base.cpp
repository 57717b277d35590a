/*
 * Takes objects back into a pool transform and keeps a cached count of those left, raising events
 * when the count comes back from zero or reaches it. WhenCreated hooks the spawner to two sources:
 * the pool manager's destroy requests and items restored through the sharing hooks. Both paths
 * match the object's identifier number against prefabsToSpawn and then go through TakeIntoPool. A
 * spawner with no kinds listed matches nothing until SetUpPool has filled that list from the pool.
 */
#include "core/spawning/mw_spawner_base.hpp"

#include <algorithm>

#include <optional>
#include <stdexcept>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/draggable.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/pools/returns_to_place.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

using namespace Engine;

MW_REGISTER(MWSpawnerBase, MWBehaviour) {
    type.Event<&MWSpawnerBase::OnDraggableSpawned>("OnDraggableSpawned");
    type.Event<&MWSpawnerBase::OnDraggableAdded>("OnDraggableAdded");
    type.Event<&MWSpawnerBase::OnRanOutOfItems>("OnRanOutOfItems");
    type.Event<&MWSpawnerBase::OnHaveItemsAgain>("OnHaveItemsAgain");
    type.Fields<&MWSpawnerBase::poolTransform, &MWSpawnerBase::prefabsToSpawn, &MWSpawnerBase::availItemsCount>(
        "poolTransform", "prefabsToSpawn", "availItemsCount");
}

void MWSpawnerBase::WhenCreated() {
    MWSharingHooks::onLoadedFromRestore.Add<&MWSpawnerBase::HandleRestored>(this);
    if (MWPoolManager::Instance)
        MWPoolManager::Instance->StartListenToDestroy<&MWSpawnerBase::HandleDestroy>(this);
}

std::vector<Ref<Transform>> MWSpawnerBase::SetUpPool() {
    if (!poolTransform) {
        if (GetTransform().ChildCount() == 0)
            throw std::runtime_error("prefabsTransform could not be auttomaticaly assigned");
        poolTransform = GetTransform().Children().front();
    }
    if (!poolTransform)
        throw std::runtime_error("prefabsTransform was not assigned and could not be auttomaticaly assigned");
    // Children without an identifier are returned too but add no kind. Repeated numbers are kept:
    // children numbered 4, 4 and 9 give the list 4, 4, 9.
    std::vector<Ref<Transform>> children;
    for (Transform* child : poolTransform->Children())
        children.emplace_back(child);
    if (prefabsToSpawn.empty())
        for (const Ref<Transform>& child : children)
            if (Ref<MWIdentifier> id = child->Owner().Get<MWIdentifier>())
                prefabsToSpawn.push_back(id->ID);
    return children;
}

void MWSpawnerBase::SortSpawned(IRequireOrderAndLayerUpdate& spawned, int sortOrder, SpriteLayer layer) const {
    if (!GetInParent<MWSprites>(true))
        spawned.UpdateSorting(sortOrder, layer);
}

void MWSpawnerBase::GiveToSocket(MWSocket& socket, Transform& target, MWDraggableObject& d, bool playSound) {
    // The tag is a local copy that lives until the end of this if statement, so the pointer given
    // to Receive is good for the call alone.
    if (const std::optional<MWSocketTag> tag = d.ContainsSocketTag(socket.socketTag))
        socket.Receive(d, &*tag, playSound, nullptr, false);
    else
        Log(LogLevel::Warning,
            target.Owner().Name() + " can not go in this socket because it dosen't have " + socket.socketTag.name,
            &target);
}

bool MWSpawnerBase::Spawns(int id) const {
    return std::find(prefabsToSpawn.begin(), prefabsToSpawn.end(), id) != prefabsToSpawn.end();
}

std::vector<SceneObject*> MWSpawnerBase::PoolChildrenOfKinds(int maxCount) const {
    std::vector<SceneObject*> out;
    PoolChildrenOfKinds(maxCount, out);
    return out;
}

void MWSpawnerBase::PoolChildrenOfKinds(int maxCount, std::vector<SceneObject*>& out) const {
    // Cleared before the check, so that without a pool or a pool manager a reused list comes back
    // empty, not with the results of an earlier call.
    out.clear();
    if (poolTransform && MWPoolManager::Instance)
        MWPoolManager::Instance->GetObjectsFromChild(prefabsToSpawn, *poolTransform, maxCount, out);
}

int MWSpawnerBase::GetAvailItems(std::vector<SceneObject*>& out) const {
    out = MWPoolManager::Instance ? MWPoolManager::Instance->GetObjectsFromList(prefabsToSpawn, 0)
                                  : std::vector<SceneObject*>{};
    return static_cast<int>(out.size());
}

int MWSpawnerBase::AvailItemsCount() {
    // Three cases: a cached 5 is returned as it is; -1 asks the pool manager first and then the
    // pool's children; a cached 0 recounts the pool's children only. The result is written
    // straight to the cache, so no event is raised here.
    if (availItemsCount != 0 && availItemsCount != -1)
        return availItemsCount;
    if (availItemsCount == -1) {
        std::vector<SceneObject*> items;
        availItemsCount = GetAvailItems(items);
        if (availItemsCount != 0)
            return availItemsCount;
    }
    availItemsCount = static_cast<int>(PoolChildrenOfKinds(0).size());
    return availItemsCount;
}

void MWSpawnerBase::SetAvailItemsCount(int value) {
    // The new value is stored before the events, so a listener that reads availItemsCount sees it.
    // From -1 to 3 raises nothing, from -1 to 0 raises OnRanOutOfItems, and from 0 to 2 raises
    // OnHaveItemsAgain.
    const int old = availItemsCount;
    availItemsCount = value;
    if (old == 0 && value >= 1)
        CallOnHaveItemsAgain();
    else if (value == 0 && old != 0)
        CallOnRanOutOfItems();
}

void MWSpawnerBase::ForceUpdateAvailItemsCount() {
    std::vector<SceneObject*> items;
    // Counts registered instances only, without falling back to the pool's children, and goes
    // through the setter so that a change can raise its event.
    SetAvailItemsCount(GetAvailItems(items));
}

void MWSpawnerBase::TakeIntoPool(MWBehaviour& o) {
    if (IDraggable* d = CarriedOn(o.Owner()))
        if (Ref<MWPhysics> physics = d->Physics()) {
            // An object can arrive with its simulation or colliders switched off; they are put
            // back on here so that it does not carry that state into its next spawn.
            physics->SetSimulated(true);
            if (Ref<Collider2D> c = physics->SupportCollider())
                c->SetEnabled(true);
            if (Ref<Collider2D> c = physics->DraggableCollider())
                c->SetEnabled(true);
        }
    // For an empty pool this reads 0, and the setter then stores 1 and raises OnHaveItemsAgain. A
    // recount after the move could already find the newcomer, and 2 would be stored.
    const int before = AvailItemsCount();
    o.GetTransform().SetParent(poolTransform.Get());
    SetAvailItemsCount(before + 1);
}

bool MWSpawnerBase::HandleDestroy(MWBehaviour& o) {
    Ref<MWIdentifier> id;
    if (!MWUtilities::GetIdentifier(o, id)) {
        Log(LogLevel::Warning, "Could not find identifier on ", &o);
        return true;
    }
    // Returning true leaves an object of another kind, like one without an identifier, to the pool
    // manager.
    if (!Spawns(id->ID))
        return true;
    TakeIntoPool(o);
    // Listeners run before the object is switched off, but after it has been moved and counted.
    OnDraggableAdded.Raise(Ref<MWBehaviour>(this), Ref<MWBehaviour>(&o));
    o.Owner().SetActive(false);
    return false;
}

void MWSpawnerBase::HandleRestored(Ref<MWShareItem> item) {
    if (!item || !Spawns(item->shareInformations.objectID))
        return;
    MWShareItem& s = *item;
    TakeIntoPool(s);
    // Sent back to its start place only where it can be woken; in a hidden pool it waits as it came.
    s.Owner().SetActive(true);
    if (s.Owner().ActiveInHierarchy())
        if (IReturnsToPlace* d = MWUtilities::FindInterface<IReturnsToPlace>(s.Owner()))
            d->ResetToInitialPosition(true);
    s.Owner().SetActive(false);
    std::vector<SceneObject*> items;
    // Replaces the count from TakeIntoPool with a fresh one, taken once the item is inactive. It
    // is written directly to the cache, so the events that TakeIntoPool may have raised are not
    // raised a second time.
    availItemsCount = GetAvailItems(items);
    if (availItemsCount == 0)
        availItemsCount = static_cast<int>(PoolChildrenOfKinds(0).size());
    OnDraggableAdded.Raise(Ref<MWBehaviour>(this), Ref<MWBehaviour>(item));
}

} // namespace Mirrowen::Core
