/*
 * Keeps the stand supplied through its click spawner's two events and a timed retry. SpawnNew asks
 * the spawner for a cake, or tries again after waitTime if the pooled one is missing or
 * incomplete. HandleSpawned checks a cake as it goes out, and HandleAdded schedules the next
 * attempt when one comes in. Both are hooked up in YStart, so the stand reacts to neither until
 * that routine has found a spawner. Cakes that fail the check are parked in missingSlice, which
 * DoAfterLoad goes through again.
 */
#include "extensions/cooking/cake_stand.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/time/timed_calls.hpp"

namespace Mirrowen::Custom {

namespace {
// A spawner counts only if its own upward search for a draggable ends at this cake, so one that
// belongs to another draggable nested beneath the cake is passed over. Empty when there is none.
Ref<MWClickSpawner> SlicesOf(const MWDraggableObject& cake) {
    for (const Ref<MWClickSpawner>& s : cake.Owner().GetAllInChildren<MWClickSpawner>(true))
        if (s->GetInParent<MWDraggableObject>(true).Get() == &cake)
            return s;
    return {};
}
} // namespace

// Counts what is in the slice pool, not itemsLeft: with one slice still out the pool holds four
// and the cake fails. A cake with no slice spawner or no pool is never complete.
bool MWCCakeRespawnFull::IsComplete(const MWDraggableObject& cake) {
    Ref<MWClickSpawner> slices = SlicesOf(cake);
    return slices && slices->poolTransform && slices->poolTransform->ChildCount() == Slices;
}

void MWCCakeRespawnFull::WhenStarted() {
    Engine::StartRoutine(*this, YStart());
}

Engine::Routine MWCCakeRespawnFull::YStart() {
    co_await Engine::EndOfFrame();
    spawner = Get<MWClickSpawner>();
    if (!spawner)
        co_return;
    if (spawner->spawnTarget)
        spwnTarSocket = spawner->spawnTarget->Owner().Get<Core::MWSocket>();
    spawner->OnDraggableSpawned.Add<&MWCCakeRespawnFull::HandleSpawned>(this);
    spawner->OnDraggableAdded.Add<&MWCCakeRespawnFull::HandleAdded>(this);
    listening = true;
    if (spawner->spawnTarget && spawner->spawnTarget->ChildCount() == 0)
        SpawnNew();
}

Ref<MWDraggableObject> MWCCakeRespawnFull::PooledCake() const {
    return spawner && spawner->poolTransform ? spawner->poolTransform->Owner().GetInChildren<MWDraggableObject>(true)
                                             : nullptr;
}

void MWCCakeRespawnFull::SpawnNew() {
    if (Ref<MWDraggableObject> cake = PooledCake(); cake && spawner && IsComplete(*cake)) {
        spawner->GenerateNewItem();
        return;
    }
    // Pending calls are dropped first so that repeated attempts do not pile up several timers.
    Engine::CancelInvoke(*this);
    Engine::Invoke(*this, "SpawnNew", waitTime);
}

// Slices of this cake still in the room, and whatever lies on them, go back to their pools.
void MWCCakeRespawnFull::GatherSlices(MWClickSpawner& slices) {
    // Slices are collected before any is destroyed, so the identifier dictionary is not walked
    // while DestroyMe runs.
    std::vector<Ref<MWDraggableObject>> loose;
    for (const Ref<Core::MWIdentifier>& id : Core::MWIdentifier::GetIdentifierDictionary().Values()) {
        if (!id || !id->Owner().ActiveInHierarchy() ||
            std::find(slices.prefabsToSpawn.begin(), slices.prefabsToSpawn.end(), id->ID) ==
                slices.prefabsToSpawn.end())
            continue;
        if (Ref<MWDraggableObject> d = id->Get<MWDraggableObject>())
            loose.push_back(d);
    }
    for (const Ref<MWDraggableObject>& slice : loose) {
        // Checked again because destroying an earlier slice's load may have put this one away too.
        if (!slice || !slice->Owner().ActiveInHierarchy())
            continue;
        if (slice->GetTransform().ChildCount() > 0)
            for (const Ref<MWDraggableObject>& on :
                 slice->GetTransform().Children().front()->Owner().GetAllInChildren<MWDraggableObject>())
                if (on)
                    on->DestroyMe();
        slice->DestroyMe();
    }
}

void MWCCakeRespawnFull::HandleSpawned(Ref<MWDraggableObject> cake) {
    lastSpawned = cake;
    if (!cake)
        return;
    Ref<MWClickSpawner> slices = SlicesOf(*cake);
    if (slices) {
        // Gathering has to come before the IsComplete check below, since the slices it returns can
        // be what brings the pool up to five.
        slices->canSpawn = false;
        GatherSlices(*slices);
    }
    if (IsComplete(*cake)) {
        if (slices)
            slices->itemsLeft = Slices;
        return;
    }
    if (spwnTarSocket)
        spwnTarSocket->Discard(*cake);
    missingSlice.push_back(cake);
    cake->Owner().SetActive(false);
    Engine::CancelInvoke(*this);
}

void MWCCakeRespawnFull::HandleAdded(Ref<MWBehaviour>) {
    // A negative itemsLeft is left as it is; from zero up, the returned cake is counted back in.
    if (spawner && spawner->itemsLeft >= 0)
        ++spawner->itemsLeft;
    Engine::CancelInvoke(*this);
    Engine::Invoke(*this, "SpawnNew", waitTime);
}

void MWCCakeRespawnFull::WhenLoaded() {
    if (!listening)
        return;
    Engine::Invoke(*this, "DoAfterLoad", AfterLoadDelay);
}

void MWCCakeRespawnFull::DoAfterLoad() {
    std::vector<Ref<MWDraggableObject>> waiting;
    for (const Ref<MWDraggableObject>& cake : missingSlice) {
        if (!cake)
            continue;
        // Cakes still short of slices are carried over to the next load, in their old order.
        if (!IsComplete(*cake)) {
            waiting.push_back(cake);
            continue;
        }
        cake->Owner().SetActive(true);
        cake->DestroyMe();
    }
    missingSlice = std::move(waiting);
    // A cake already on the target is adopted as lastSpawned, and no second one is put out.
    if (spawner && spawner->spawnTarget)
        if (Ref<MWDraggableObject> standing = spawner->spawnTarget->Owner().GetInChildren<MWDraggableObject>()) {
            lastSpawned = standing;
            return;
        }
    SpawnNew();
}

// The operation names are the same strings that Engine::Invoke is given above, so a rename has to
// change both.
MW_REGISTER(MWCCakeRespawnFull, Core::MWBehaviour) {
    using C = MWCCakeRespawnFull;
    MW_FIELDS(C, waitTime, missingSlice, spawner, lastSpawned, spwnTarSocket)
    type.Operation<&C::SpawnNew>("SpawnNew");
    type.Operation<&C::DoAfterLoad>("DoAfterLoad");
}

} // namespace Mirrowen::Custom
