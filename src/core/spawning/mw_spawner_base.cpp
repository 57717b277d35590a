#include "core/spawning/mw_spawner_base.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/draggable.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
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
    if (MWPoolManager::Instance)
        MWPoolManager::Instance->StartListenToDestroy<&MWSpawnerBase::HandleDestroy>(this);
}

void MWSpawnerBase::WhenDestroyed() {
    if (MWPoolManager::Instance)
        MWPoolManager::Instance->StopListenToDestroy<&MWSpawnerBase::HandleDestroy>(this);
}

bool MWSpawnerBase::Spawns(int id) const {
    return std::find(prefabsToSpawn.begin(), prefabsToSpawn.end(), id) != prefabsToSpawn.end();
}

std::vector<SceneObject*> MWSpawnerBase::PoolChildrenOfKinds(int maxCount) const {
    if (!poolTransform || !MWPoolManager::Instance)
        return {};
    return MWPoolManager::Instance->GetObjectsFromChild(prefabsToSpawn, *poolTransform, maxCount);
}

int MWSpawnerBase::GetAvailItems(std::vector<SceneObject*>& out) const {
    out = MWPoolManager::Instance ? MWPoolManager::Instance->GetObjectsFromList(prefabsToSpawn, 0)
                                  : std::vector<SceneObject*>{};
    return static_cast<int>(out.size());
}

int MWSpawnerBase::AvailItemsCount() {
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
    const int old = availItemsCount;
    availItemsCount = value;
    if (old == 0 && value >= 1)
        CallOnHaveItemsAgain();
    else if (value == 0 && old != 0)
        CallOnRanOutOfItems();
}

void MWSpawnerBase::ForceUpdateAvailItemsCount() {
    std::vector<SceneObject*> items;
    SetAvailItemsCount(GetAvailItems(items));
}

bool MWSpawnerBase::HandleDestroy(MWBehaviour& o) {
    Ref<MWIdentifier> id;
    if (!MWUtilities::GetIdentifier(o, id)) {
        Log(LogLevel::Warning, "Could not find identifier on ", &o);
        return true;
    }
    if (!Spawns(id->ID))
        return true;
    if (IDraggable* d = CarriedOn(o.Owner()))
        if (Ref<MWPhysics> physics = d->Physics()) {
            physics->SetSimulated(true);
            if (Ref<Collider2D> c = physics->SupportCollider())
                c->SetEnabled(true);
            if (Ref<Collider2D> c = physics->DraggableCollider())
                c->SetEnabled(true);
        }
    // Counted before the object joins the pool, or a count of 0 would be recounted with it and never seen to end.
    const int before = AvailItemsCount();
    o.GetTransform().SetParent(poolTransform.Get());
    SetAvailItemsCount(before + 1);
    OnDraggableAdded.Raise(Ref<MWBehaviour>(this), Ref<MWBehaviour>(&o));
    o.Owner().SetActive(false);
    return false;
}

} // namespace Mirrowen::Core
