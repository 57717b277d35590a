/*
 * Keeps a cake on the counter, and accepts a new one only when its pile of slices is complete.
 * `SpawnNew` asks the click spawner for a cake, and `CheckIfSpawnedAny` tries again later if none
 * arrived. A spawned cake passes through `SetSlicesBack`, which calls stray slices home and either
 * keeps the cake or puts it in `missingSlice`. After a load, `DoAfterLoad` releases the cakes
 * whose piles have filled up. The steps are chained by delayed calls, which are usually cancelled
 * before a new one is set so that rounds do not pile up. `MWCCakeSpawnNext` clears a cake that
 * returns to its spawner.
 */
#include "locations/weddinghall/cake_store/cake_counter.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "extensions/sockets/spawner_fill_pictures.hpp"

namespace Mirrowen::Locations {

namespace {

// A cake carries its own click spawner for its slices, separate from the counter's `spawner`; the
// result is null for a cake without one.
Ref<Core::MWClickSpawner> SlicesOf(const MWDraggableObject& cake) {
    return cake.Owner().GetInChildren<Core::MWClickSpawner>(true);
}

// Counts the slices actually lying in the pool, not `itemsLeft`. The number must match exactly,
// and a spawner without a pool counts as not full.
bool PoolFull(const Core::MWClickSpawner& slices) {
    return slices.poolTransform && slices.poolTransform->ChildCount() == MWCWeddingSpawnFullCake::FullPool;
}

} // namespace

void MWCWeddingSpawnFullCake::WhenStarted() {
    StartRoutine(*this, StartUp());
}

Routine MWCWeddingSpawnFullCake::StartUp() {
    // The set-up waits for the end of the frame, so `spawner` is null until then and the other
    // methods must test it.
    co_await Engine::EndOfFrame();
    spawner = Get<Core::MWClickSpawner>();
    if (!spawner || !spawner->spawnTarget)
        co_return;
    spwnTarSocket = spawner->spawnTarget->Owner().Get<MWSocket>();
    spawner->OnDraggableSpawned.Add<&MWCWeddingSpawnFullCake::Spawner_OnDraggableSpawned>(this);
    spawner->OnDraggableAdded.Add<&MWCWeddingSpawnFullCake::Spawner_OnDraggableAdded>(this);
    if (spwnTarSocket)
        spwnTarSocket->OnRemovedObject.Add<&MWCWeddingSpawnFullCake::SpwnTarSocket_OnRemovedObject>(this);
    // A cake already on the counter is left alone.
    if (spawner->spawnTarget->ChildCount() == 0) {
        Engine::CancelInvoke(*this);
        SpawnNew();
    }
}

// A missing spawner or target also counts as empty, so callers that need one must test for it
// themselves.
bool MWCWeddingSpawnFullCake::CounterEmpty() const {
    return !spawner || !spawner->spawnTarget || spawner->spawnTarget->ChildCount() == 0;
}

void MWCWeddingSpawnFullCake::SpwnTarSocket_OnRemovedObject() {
    After(*this, waitTime, &MWCWeddingSpawnFullCake::SpawnNew);
}

void MWCWeddingSpawnFullCake::SpawnNew() {
    // Drops pending calls first, so two spawn rounds do not overlap. It has to stand before the
    // check is scheduled below, or it would cancel that check too.
    Engine::CancelInvoke(*this);
    if (spawner)
        spawner->GenerateNewItem();
    After(*this, FirstCheck, &MWCWeddingSpawnFullCake::CheckIfSpawnedAny);
}

void MWCWeddingSpawnFullCake::CheckIfSpawnedAny() {
    if (!spawner || !spawner->spawnTarget)
        return;
    // Looks for a draggable object and not just any child. If there is none, `SpawnNew` runs again
    // after `Retry` and schedules this check anew, so the attempts go on until a cake is there.
    if (!spawner->spawnTarget->Owner().GetInChildren<MWDraggableObject>(false))
        After(*this, Retry, &MWCWeddingSpawnFullCake::SpawnNew);
}

void MWCWeddingSpawnFullCake::Spawner_OnDraggableAdded() {
    if (!spawner)
        return;
    // Tested before the count goes up: 0 means the spawner had run out, and the returning cake
    // makes a new spawn possible. From 0 the count becomes 1 and a spawn is scheduled if the
    // counter is empty; from 2 it becomes 3 and nothing is scheduled.
    if (spawner->itemsLeft == 0 && CounterEmpty()) {
        Engine::CancelInvoke(*this);
        After(*this, waitTime, &MWCWeddingSpawnFullCake::SpawnNew);
    }
    spawner->itemsLeft = static_cast<std::int16_t>(spawner->itemsLeft + 1);
}

void MWCWeddingSpawnFullCake::Spawner_OnDraggableSpawned(Ref<MWDraggableObject> cake) {
    // Set before `SetSlicesBack` runs, because that method puts aside whatever `lastSpawned`
    // holds.
    lastSpawned = cake;
    if (const Ref<Engine::SortingGroup> group = cake->Get<Engine::SortingGroup>())
        group->SetEnabled(true);
    for (const Ref<Engine::Transform>& part : cake->Owner().GetAllInChildren<Engine::Transform>(true)) {
        std::string name = part->Owner().Name();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        // The whole name must match once in upper case: "Plate" is switched on, "Plate_2" is not.
        if (name == "PLATE")
            part->Owner().SetActive(true);
    }
    if (const Ref<Core::MWClickSpawner> slices = SlicesOf(*cake))
        SetSlicesBack(*slices);
}

// Slices of the new cake's kinds still lying about are called back, with whatever was put on them. A cake whose
// pile is still short of a slice (one on its way home) is put aside for now, and another is tried.
void MWCWeddingSpawnFullCake::SetSlicesBack(Core::MWClickSpawner& cs) {
    // Spawning is switched off on both ways out of this method; nothing here turns it on again,
    // even when the pile is full.
    cs.canSpawn = false;
    for (const int id : cs.prefabsToSpawn) {
        Ref<Core::MWIdentifier> found;
        // An id with no object, or with one that is not active in the scene, has no slice to call
        // back.
        if (!Core::MWIdentifier::TrySlowFind(id, found) || !found->Owner().ActiveInHierarchy())
            continue;
        const Ref<MWDraggableObject> slice = found->Get<MWDraggableObject>();
        if (!slice)
            continue;
        // Whatever lies on the slice is searched for under its first child and destroyed before
        // the slice, so that it does not go home with it.
        if (Engine::Transform* first =
                slice->GetTransform().ChildCount() > 0 ? slice->GetTransform().Children()[0] : nullptr)
            for (const Ref<MWDraggableObject>& on : first->Owner().GetAllInChildren<MWDraggableObject>(true))
                if (on && on != slice)
                    on->DestroyMe();
        slice->DestroyMe();
    }
    if (PoolFull(cs)) {
        // The count is brought in line with the full pool before the display is refreshed, so the
        // pictures are drawn from the new number.
        cs.itemsLeft = FullPool;
        if (const Ref<Extensions::MWESpawnerContentDisplay> display = cs.Get<Extensions::MWESpawnerContentDisplay>())
            display->Refresh();
        return;
    }
    if (lastSpawned) {
        // The cake leaves the socket before it is hidden, which frees the counter for the next
        // attempt. `missingSlice` keeps hold of it until `DoAfterLoad` finds its pile full.
        if (spwnTarSocket)
            spwnTarSocket->Discard(*lastSpawned);
        missingSlice.push_back(lastSpawned);
        lastSpawned->Owner().SetActive(false);
    }
    Engine::CancelInvoke(*this);
    After(*this, Retry, &MWCWeddingSpawnFullCake::SpawnNew);
}

void MWCWeddingSpawnFullCake::WhenLoaded() {
    After(*this, AfterLoadDelay, &MWCWeddingSpawnFullCake::DoAfterLoad);
}

void MWCWeddingSpawnFullCake::DoAfterLoad() {
    std::vector<Ref<MWDraggableObject>> home;
    for (const Ref<MWDraggableObject>& cake : missingSlice) {
        if (!cake)
            continue;
        const Ref<Core::MWClickSpawner> slices = SlicesOf(*cake);
        if (slices && PoolFull(*slices)) {
            // `SetSlicesBack` had switched the cake off, so it is made active again before it is
            // destroyed.
            cake->Owner().SetActive(true);
            cake->DestroyMe();
            home.push_back(cake);
        }
    }
    // Done after the loop, since erasing during it would invalidate the loop's iterators. Of a
    // full cake, a short one and an empty reference, just the short one stays listed.
    std::erase_if(missingSlice, [&](const Ref<MWDraggableObject>& c) {
        return !c || std::find(home.begin(), home.end(), c) != home.end();
    });
    if (spawner && spawner->spawnTarget)
        if (const Ref<MWDraggableObject> onCounter = spawner->spawnTarget->Owner().GetInChildren<MWDraggableObject>()) {
            // `lastSpawned` is not among the registered fields, so it is taken again from the cake
            // on the counter, and no new one is spawned.
            lastSpawned = onCounter;
            return;
        }
    Engine::CancelInvoke(*this);
    SpawnNew();
}

void MWCCakeSpawnNext::WhenStarted() {
    if (const Ref<Core::MWClickSpawner> spwner = Get<Core::MWClickSpawner>())
        spwner->OnDraggableAdded.Add<&MWCCakeSpawnNext::Spwner_OnDraggableAdded>(this);
}

void MWCCakeSpawnNext::Spwner_OnDraggableAdded(Ref<MWBehaviour> target) {
    const Ref<MWDraggableObject> cake = target.As<MWDraggableObject>();
    // A target that is not a draggable object gives a null cake, then null sprites, and the method
    // returns.
    const Ref<MWSprites> sprites = cake ? cake->Sprites() : nullptr;
    if (!sprites)
        return;
    // Destroys the objects placed under the cake's sprites, so that a cake taken from the spawner
    // again does not bring them back. The cake itself is excluded.
    for (const Ref<MWDraggableObject>& on : sprites->Owner().GetAllInChildren<MWDraggableObject>(true))
        if (on && on != cake)
            on->DestroyMe();
}

MW_REGISTER(MWCWeddingSpawnFullCake, MWBehaviour) {
    MW_FIELDS(MWCWeddingSpawnFullCake, waitTime, missingSlice);
    type.Operation<&MWCWeddingSpawnFullCake::SpawnNew>("SpawnNew");
    type.Operation<&MWCWeddingSpawnFullCake::CheckIfSpawnedAny>("CheckIfSpawnedAny");
    type.Operation<&MWCWeddingSpawnFullCake::DoAfterLoad>("DoAfterLoad");
}
MW_COMPONENT(MWCCakeSpawnNext, MWBehaviour);

} // namespace Mirrowen::Locations
