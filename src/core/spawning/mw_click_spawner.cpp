/*
 * Puts out pooled objects, one per accepted tap. A tap passes the pause and pool checks in
 * OnTapped, then GeneratePrefab picks a candidate, wakes it, hangs it under the target and may
 * pass it to a socket or to the finger. The other ways to generate share GeneratePrefab but not
 * the pause. Creation has to succeed before the start hooks up any event.
 */
#include "core/spawning/mw_click_spawner.hpp"

#include <algorithm>
#include <utility>

#include "core/camera/mw_camera_manager.hpp"
#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

using namespace Engine;

MW_REGISTER(MWClickSpawner, MWSpawnerBase) {
    using S = MWClickSpawner;
    type.Event<&S::OnDraggableAddedByUser>("OnDraggableAddedByUser");
    // Members and names are paired by position, so a new field goes at the same place in both
    // lists.
    type.Fields<&S::randomItem, &S::generateInPointer, &S::handleDestroyWhenReceived, &S::TimeBetweenSpawnsStart,
                &S::TimeBetweenSpawnsEnd, &S::spawnTarget, &S::lastSpawned, &S::spawnAfterOldDestroyed, &S::itemsLeft,
                &S::layer, &S::sortOrder, &S::canSpawn>("randomItem", "generateInPointer", "handleDestroyWhenReceived",
                                                        "TimeBetweenSpawnsStart", "TimeBetweenSpawnsEnd", "spawnTarget",
                                                        "lastSpawned", "spawnAfterOldDestroyed", "itemsLeft", "layer",
                                                        "sortOrder", "canSpawn");
    type.Field<&S::oldTime>("oldTime").NotStored();
    type.Operation<&S::Refill>("Refill");
}

void MWClickSpawner::WhenCreated() {
    // GeneratePrefab compares the target with this same transform to tell whether a separate
    // target was set.
    if (!spawnTarget)
        spawnTarget = &GetTransform();
    MWSpawnerBase::WhenCreated();
    clickableObject = Get<MWClickableObject>();
    poolChildrens = SetUpPool();
    setUp = true;
}

void MWClickSpawner::WhenStarted() {
    if (!setUp)
        return; // creation failed, and said so
    if (clickableObject)
        clickableObject->OnPointerDown.Add<&MWClickSpawner::OnTapped>(this);
    // Gives spawnAfterOldDestroyed a kind to look for before anything has been spawned; -1 stands
    // for none yet.
    if (prefabsToSpawn.empty())
        Log(LogLevel::Error, "There are no items to pool from!", this);
    else if (lastSpawned == -1)
        lastSpawned = prefabsToSpawn.front();
    // Keeps the range from being inverted: a start of 3 with an end of 1 becomes a fixed pause of
    // 1.
    if (TimeBetweenSpawnsStart > TimeBetweenSpawnsEnd)
        TimeBetweenSpawnsStart = TimeBetweenSpawnsEnd;
    poolTransform->Owner().SetActive(false);
    // The children are switched off one by one as well, so that none shows merely by leaving the
    // inactive pool; GeneratePrefab switches on the one it takes.
    for (const Ref<Transform>& child : poolChildrens)
        if (child)
            child->Owner().SetActive(false);
    PrepareSpawns();
    if (Fill(placeBackSocket)) {
        placeBackSocket->draggableIgnoreInterogations.Add<&MWClickSpawner::ShouldIgnore>(this);
        placeBackSocket->OnReceivedObject.Add<&MWClickSpawner::OnPlacedBack>(this);
    }
}

// The list of candidates is made at its longest before play rather than in the frame of the first spawn, and so is
// the room for the sorting group that a pooled thing's first spawn adds.
void MWClickSpawner::PrepareSpawns() {
    PoolChildrenOfKinds(0, candidates);
    for (SceneObject* o : candidates)
        if (const Ref<MWDraggableObject> d = o->Get<MWDraggableObject>())
            d->MakeRoomForSortingGroup();
    // Clearing a vector keeps its capacity, which is what this preparation is for.
    candidates.clear();
}

bool MWClickSpawner::ShouldIgnore(Ref<MWDraggableObject> d, Vec2) {
    // True means refused, so a missing object is refused too.
    return !d || !Spawns(static_cast<int>(*d));
}

void MWClickSpawner::OnPlacedBack(Ref<MWBehaviour>, Ref<MWDraggableObject> d) {
    if (!d)
        return;
    if (handleDestroyWhenReceived)
        d->DestroyMe();
    OnDraggableAddedByUser.Raise(d);
}

void MWClickSpawner::OnTapped(Ref<MWBehaviour>, Vec2 p) {
    if (Time() < oldTime)
        return;
    if (spawnAfterOldDestroyed && (!MWPoolManager::Instance || !MWPoolManager::Instance->GetObject(lastSpawned)))
        return;
    Ref<MWDraggableObject> spawned;
    // Only a successful spawn starts a pause. At time 10 with a draw of 0.4, taps count again from
    // 10.4; after a failure the next tap may try at once.
    if (GeneratePrefab(p, spawned))
        oldTime = Time() + GameRandom().Range(TimeBetweenSpawnsStart, TimeBetweenSpawnsEnd);
}

bool MWClickSpawner::GeneratePrefab(Vec2 p, Ref<MWDraggableObject>& spawned) {
    spawned = nullptr;
    // Only zero means used up; the -1 of an unlimited spawner passes.
    if (!canSpawn || itemsLeft == 0)
        return false;
    PoolChildrenOfKinds(0, candidates);
    if (candidates.empty())
        GetAvailItems(candidates);
    if (candidates.empty())
        return false;
    const int n = static_cast<int>(candidates.size());
    // Without randomItem the first candidate is taken and no random number is drawn.
    SceneObject& o = *candidates[static_cast<std::size_t>(randomItem ? GameRandom().Range(0, n) : 0)];
    Ref<MWDraggableObject> d = o.Get<MWDraggableObject>();
    if (!d) {
        Log(LogLevel::Error, o.Name() + " is in a pool but cannot be carried", this);
        return false;
    }
    lastSpawned = static_cast<int>(*d);

    o.SetActive(true);
    o.GetTransform().SetParent(spawnTarget.Get(), false);
    // The object starts at its target whatever p says; p is used only for the finger below.
    o.GetTransform().SetLocalPosition({0, 0, 0});
    if (Ref<MWPhysics> physics = d->Physics())
        physics->SetKinematic(true);
    // The spawner's own transform is left out because a socket there is the place-back one, which
    // would take the new object as a returned one.
    if (spawnTarget && spawnTarget.Get() != &GetTransform())
        if (Ref<MWSocket> socket = spawnTarget->Owner().Get<MWSocket>())
            GiveToSocket(*socket, *spawnTarget, *d, true);
    SortSpawned(*d, sortOrder, layer);
    if (generateInPointer && clickableObject && MWCameraManager::Instance) {
        d->IgnoreThisTap();
        MWCameraManager::Instance->SetDraggable<MWDraggableObject>(clickableObject.Get(), d.Get(), p);
    }
    // Unlimited (-1) stays as it is, while 1 becomes 0 and ends the spawning.
    if (itemsLeft > 0)
        --itemsLeft;
    SetAvailItemsCount(n - 1);
    // Raised last, when the object is parented, sorted and, where asked for, in the finger.
    CallOnDraggableSpawned(d);
    spawned = d;
    return true;
}

bool MWClickSpawner::GenerateNewItem() {
    Ref<MWDraggableObject> spawned;
    return GenerateNewItem(spawned);
}

bool MWClickSpawner::GenerateAtOffset(Vec2 offset, Ref<MWDraggableObject>& spawned) {
    const Vec2 at = WorldPosition() + offset;
    if (!GeneratePrefab(at, spawned))
        return false;
    // GeneratePrefab has put the object at the target, so the offset is applied afterwards, and
    // not to one that a socket holds.
    if (!spawned->HaveASocketParent())
        spawned->SetWorldPosition(at);
    return true;
}

bool MWClickSpawner::GenerateNewItemOffseted(float offsetX, float offsetY) {
    Ref<MWDraggableObject> spawned;
    return GenerateAtOffset({offsetX, offsetY}, spawned);
}

bool MWClickSpawner::GenerateNewItemOffsetedAndDrop(float offsetX, float offsetY) {
    // GeneratePrefab reads this field, so it is off for this one call and put back whether or not
    // the spawn succeeds.
    const bool inPointer = std::exchange(generateInPointer, false);
    Ref<MWDraggableObject> spawned;
    const bool ok = GenerateAtOffset({offsetX, offsetY}, spawned);
    generateInPointer = inPointer;
    if (ok && !spawned->HaveASocketParent())
        spawned->BeginDrop();
    return ok;
}

void MWClickSpawner::Refill(std::int16_t bonus) {
    // Unlimited is counted as -1 here too: a bonus of 5 leaves 4 spawns.
    itemsLeft = static_cast<std::int16_t>(itemsLeft + bonus);
    if (itemsLeft < -1)
        itemsLeft = -1;
}

} // namespace Mirrowen::Core
