/*
 * Keeps spawn targets supplied from a pool. Once PrepareAtStart has finished, enabling fills the
 * free targets at the end of the frame through SpawnAll, and SpawnLoop then adds one object after
 * each pause and restarts itself. Both go through GeneratePrefab, which chooses target and
 * candidate, places the object and starts its pop-up. The pop-ups are kept by object id with the
 * spawner that runs them, so disabling, destroying or saving can finish those still growing.
 */
#include "core/spawning/mw_constant_spawner.hpp"

#include <stdexcept>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/routines/mw_wait_for_seconds.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

using namespace Engine;

MW_REGISTER(MWConstantSpawner, MWSpawnerBase) {
    using S = MWConstantSpawner;
    type.Fields<&S::spawnTargets, &S::randomSpawnTarget, &S::randomItem, &S::TimeBetweenSpawnsStart,
                &S::TimeBetweenSpawnsEnd, &S::lastSpawned, &S::lastSpawnIndex, &S::spawnAfterOldDestroyed, &S::layer,
                &S::sortOrder, &S::DisablePoolItemsOnAwake>(
        "spawnTargets", "randomSpawnTarget", "randomItem", "TimeBetweenSpawnsStart", "TimeBetweenSpawnsEnd",
        "lastSpawned", "lastSpawnIndex", "spawnAfterOldDestroyed", "layer", "sortOrder", "DisablePoolItemsOnAwake");
    type.Operation<&S::SpawnAll>("SpawnAll");
}

namespace {

constexpr float LongSleep = 120; // seconds asleep while there is nothing to give or nowhere to put it
constexpr Vec2 PopupPeak{1.2f, 1.2f};

// Moves toward target by at most step along the straight line.
Vec2 MoveTowards(Vec2 from, Vec2 target, float step) {
    const Vec2 to = target - from;
    const float d = to.Magnitude();
    // Ends on the target itself instead of overshooting: from (0, 0) to (1.2, 1.2) is about 1.7,
    // so a step of 2 returns the target. PopupAnimation compares scales exactly and relies on
    // this.
    return d <= step || d == 0 ? target : from + to / d * step;
}

} // namespace

void MWConstantSpawner::WhenCreated() {
    MWSpawnerBase::WhenCreated();
    poolChildrens = SetUpPool();
    // That mode waits for the one last object to come back, so a second object in the pool is
    // refused. The exception leaves setUp unset, which turns off the start and the saving.
    if (poolChildrens.size() >= 2 && spawnAfterOldDestroyed)
        throw std::runtime_error(Owner().Name() + " Why do i have more childrens in pool(" +
                                 poolTransform->Owner().Name() + ") if spawnAfterOldDestroyed is set to true?");
    OnHaveItemsAgain.Add<&MWConstantSpawner::RestartLoop>(this);
    if (DisablePoolItemsOnAwake)
        HidePool();
    setUp = true;
}

void MWConstantSpawner::WhenStarted() {
    if (!setUp)
        return; // creation failed, and said so
    StartRoutine(*this, PrepareAtStart(), "PrepareAtStart");
}

void MWConstantSpawner::WhenEnabled() {
    // An enabling before the preparation is over does nothing; PrepareAtStart calls this again
    // itself.
    if (started && FillAtEnabling())
        fill.Restart(this, SpawnAtEndOfFrame());
}

void MWConstantSpawner::WhenDisabled() {
    // The list dates from creation, so it also reaches objects that have left the pool since.
    // Their depth scale is kept.
    for (const Ref<Transform>& child : poolChildrens)
        if (child && child->Owner().Get<MWDraggableObject>())
            child->GetTransform().SetLocalScale({1, 1, child->LocalScale().z});
    EndOwnPopups();
}

// Pop-ups run on this spawner, and would die with it half grown.
void MWConstantSpawner::EndOwnPopups() {
    for (auto it = popupAnimations.begin(); it != popupAnimations.end();) {
        // Entries run by another spawner are left alone.
        if (it->second.host != Id()) {
            ++it;
            continue;
        }
        // Stopped before the scale is written, so that the routine cannot write over the full
        // size.
        it->second.routine.Stop();
        if (it->second.draggable)
            it->second.draggable->SetScale({1, 1});
        it = popupAnimations.erase(it);
    }
}

void MWConstantSpawner::WhenDestroyed() {
    EndOwnPopups();
}

void MWConstantSpawner::HidePool() {
    poolTransform->Owner().SetActive(false);
    for (const Ref<Transform>& child : poolChildrens)
        if (child)
            child->Owner().SetActive(false);
}

bool MWConstantSpawner::PoolHasChildren() const {
    return poolTransform && poolTransform->ChildCount() > 0;
}

bool MWConstantSpawner::FillAtEnabling() const {
    // Equal pauses of -1 or above 9999 switch the filling off: 10000 and 10000 does, 10000 and
    // 12000 does not.
    const float t = TimeBetweenSpawnsStart;
    return !(t == TimeBetweenSpawnsEnd && (t == -1 || t > 9999));
}

Routine MWConstantSpawner::PrepareAtStart() {
    if (spawnTargets.empty()) {
        Log(LogLevel::Error, "You must define a spawn target!", this);
        // Leaves started unset, so enabling does not fill a spawner without targets.
        co_return;
    }
    if (prefabsToSpawn.empty())
        Log(LogLevel::Error, "There are no items to pool from!", this);
    else if (lastSpawned == -1)
        lastSpawned = prefabsToSpawn.front();
    if (TimeBetweenSpawnsStart > TimeBetweenSpawnsEnd)
        TimeBetweenSpawnsStart = TimeBetweenSpawnsEnd;
    co_await NextFrame();
    if (!DisablePoolItemsOnAwake)
        HidePool();
    started = true;
    co_await NextFrame();
    // Stands in for the enabling that came before started was set.
    WhenEnabled();
}

Routine MWConstantSpawner::SpawnAtEndOfFrame() {
    co_await EndOfFrame();
    SpawnAll();
}

void MWConstantSpawner::SpawnAll() {
    if (!MWPoolManager::Instance)
        return;
    // Counted once as an upper bound: with 3 objects in the pool and 5 free targets there are at
    // most 3 rounds.
    int n = static_cast<int>(PoolChildrenOfKinds(0).size());
    Ref<MWDraggableObject> spawned;
    // This only asks whether a target is free. GeneratePrefab chooses again for itself, and with
    // random targets each choice draws a number.
    while (n > 0 && GetSpawnTarget()) {
        --n;
        if (!GeneratePrefab(WorldPosition(), spawned))
            break;
    }
    if (Owner().ActiveInHierarchy())
        loop.Restart(this, SpawnLoop());
}

void MWConstantSpawner::RestartLoop(Ref<MWBehaviour>) {
    loop.Stop();
    if (Owner().ActiveInHierarchy())
        loop.Restart(this, SpawnLoop());
}

Transform* MWConstantSpawner::GetSpawnTarget() {
    const int count = static_cast<int>(spawnTargets.size());
    if (randomSpawnTarget) {
        std::vector<Transform*> empty;
        // Random choice counts only targets with no children, whatever room a socket there may
        // have left.
        for (const Ref<Transform>& t : spawnTargets)
            if (t && t->ChildCount() == 0)
                empty.push_back(t.Get());
        return empty.empty() ? nullptr
                             : empty[static_cast<std::size_t>(GameRandom().Range(0, static_cast<int>(empty.size())))];
    }
    if (lastSpawnIndex >= count || lastSpawnIndex < 0)
        lastSpawnIndex = 0;
    // The index stays on the target it finds, so the next search looks at that one first; a search
    // that finds none leaves it at count, and the next begins at 0.
    for (; lastSpawnIndex < count; ++lastSpawnIndex) {
        Transform* t = spawnTargets[static_cast<std::size_t>(lastSpawnIndex)].Get();
        if (!t)
            continue;
        if (Ref<MWSocket> socket = t->Owner().Get<MWSocket>()) {
            // A negative limit means no limit; with a limit of 3, a socket holding 2 still takes
            // one.
            if (socket->maxAcceptedItems < 0 || socket->Count() < socket->maxAcceptedItems)
                return t;
        } else if (t->ChildCount() == 0) {
            return t;
        }
    }
    return nullptr;
}

bool MWConstantSpawner::LastSpawnedIsBack() const {
    return lastSpawned != -1 && poolTransform && MWPoolManager::Instance &&
           MWPoolManager::Instance->GetObjectFromChild(lastSpawned, *poolTransform);
}

bool MWConstantSpawner::ShouldBreakWaiting() {
    // Both halves are needed: an object without a free target, or the reverse, gives the loop
    // nothing to do.
    return PoolHasChildren() && GetSpawnTarget();
}

bool MWConstantSpawner::GenerateNewItem(Ref<MWDraggableObject>& spawned) {
    Transform* target = GetSpawnTarget();
    const Vec3 at = target ? target->Position() : GetTransform().Position();
    return GeneratePrefab({at.x, at.y}, spawned);
}

bool MWConstantSpawner::GenerateNewItem() {
    Ref<MWDraggableObject> spawned;
    return GenerateNewItem(spawned);
}

// The position passed in is not used; the chosen target decides where the object goes.
bool MWConstantSpawner::GeneratePrefab(Vec2, Ref<MWDraggableObject>& spawned) {
    spawned = nullptr;
    Transform* target = GetSpawnTarget();
    if (!target)
        return false;
    // Taking the first needs one candidate, while a random draw needs the whole list.
    PoolChildrenOfKinds(randomItem ? 0 : 1, candidates);
    if (candidates.empty())
        GetAvailItems(candidates);
    if (candidates.empty())
        return false;
    const int n = static_cast<int>(candidates.size());
    // The next search begins at the first target again, so one emptied meanwhile is refilled
    // before those further on.
    if (!randomSpawnTarget)
        lastSpawnIndex = 0;
    SceneObject& o = *candidates[static_cast<std::size_t>(randomItem ? GameRandom().Range(0, n) : 0)];
    Ref<MWDraggableObject> d = o.Get<MWDraggableObject>();
    if (!d) {
        Log(LogLevel::Error, o.Name() + " is in a pool but cannot be carried", this);
        return false;
    }
    lastSpawned = static_cast<int>(*d);

    o.SetActive(true);
    o.GetTransform().SetParent(target, false);
    if (Ref<MWPhysics> physics = d->Physics())
        physics->SetKinematic(true);
    d->SetLocalPositionZ(0);
    if (Ref<MWSocket> socket = target->Owner().Get<MWSocket>()) {
        d->SetWorldPosition({d->startXPos, d->startYPos});
        // The socket's move animation is off for this hand-over only; its own setting is put back
        // for whatever it receives later.
        const bool animated = socket->MoveToAnimation;
        socket->MoveToAnimation = false;
        GiveToSocket(*socket, *target, *d, false);
        socket->MoveToAnimation = animated;
    } else {
        d->SetLocalPosition({0, 0});
        d->SetLocalRotation(0);
    }
    SortSpawned(*d, sortOrder, layer);
    SetAvailItemsCount(n - 1);
    CallOnDraggableSpawned(d);
    // An object still growing from an earlier spawn keeps the routine it has, rather than having
    // two write its scale.
    if (!IsPoppingUp(*d)) {
        Popup& popup = popupAnimations[d->Id()];
        popup.draggable = d;
        popup.host = Id();
        popup.routine = StartRoutine(*this, PopupAnimation(d));
    }
    spawned = d;
    return true;
}

bool MWConstantSpawner::IsPoppingUp(const MWDraggableObject& d) {
    const auto it = popupAnimations.find(d.Id());
    // An entry whose routine has ended does not count, so the object can pop up again.
    return it != popupAnimations.end() && it->second.routine.IsRunning();
}

Routine MWConstantSpawner::PopupAnimation(Ref<MWDraggableObject> d) {
    // It grows from nothing, but is first written once grown by a step: an object of no size has no colliders.
    Vec2 scale{0, 0};
    // Grows past full size to 1.2, then settles at 1.
    for (const Vec2 goal : {PopupPeak, Vec2{1, 1}}) {
        float speed = 0;
        while (d && scale != goal && !d->IsMoving()) {
            // The step itself grows, so the motion speeds up: with frames of 0.1 s the steps are
            // 0.1, 0.2 and 0.3, or 0.6 after three frames. It starts from zero again for the
            // second goal.
            speed += DeltaTime();
            scale = MoveTowards(scale, goal, speed);
            d->SetScale(scale);
            co_await NextFrame();
            // The object may have been destroyed or rescaled during the frame, so its reference is
            // tested and the growth goes on from the scale it has now.
            if (d)
                scale = d->Scale();
        }
    }
    // Picked up half way, it is left at its full size rather than small or swollen.
    if (d) {
        d->SetScale({1, 1});
        // The entry is removed only while it still belongs to this object.
        if (const auto it = popupAnimations.find(d->Id()); it != popupAnimations.end() && it->second.draggable == d)
            popupAnimations.erase(it);
    }
}

void MWConstantSpawner::WhenSaving() {
    if (!setUp)
        return; // creation failed, and said so
    // Objects caught half grown are put back to their defaults first, so that the save does not
    // record a passing size.
    for (auto& [id, popup] : popupAnimations)
        if (popup.draggable)
            popup.draggable->ResetTransScaleAndRotationToDefault();
    popupAnimations.clear();
}

MWWaitForSeconds MWConstantSpawner::LongWait(float seconds) {
    // Long sleeps carry this test so that they can end early, once the pool has an object and a
    // target is free.
    return MWWaitForSeconds(seconds, [this] { return ShouldBreakWaiting(); });
}

Routine MWConstantSpawner::SpawnLoop() {
    // The loop restarts itself at its end, so this frame keeps a spawner with no pause from going
    // round again within one frame.
    co_await NextFrame();
    if (!PoolHasChildren())
        co_await LongWait(LongSleep + static_cast<float>(GameRandom().Range(10, 20)));
    // A wait can end before the last object is back, hence the repeated test. With several targets
    // this rule does not hold the loop up.
    while (spawnAfterOldDestroyed && spawnTargets.size() == 1 && !LastSpawnedIsBack())
        co_await LongWait(LongSleep);
    PoolChildrenOfKinds(1, candidates);
    while (candidates.empty()) {
        co_await LongWait(LongSleep);
        PoolChildrenOfKinds(1, candidates);
        // After a wait the pool's own children are tried first, then the pool manager is asked for
        // the listed kinds.
        if (candidates.empty() && MWPoolManager::Instance)
            candidates = MWPoolManager::Instance->GetObjectsFromList(prefabsToSpawn, 1);
    }
    // A fixed pause draws nothing: a steady stack must not shift the game's other random choices.
    co_await Seconds(TimeBetweenSpawnsStart == TimeBetweenSpawnsEnd
                         ? TimeBetweenSpawnsStart
                         : GameRandom().Range(TimeBetweenSpawnsStart, TimeBetweenSpawnsEnd));
    Ref<MWDraggableObject> spawned;
    if (!GeneratePrefab(WorldPosition(), spawned))
        co_await LongWait(LongSleep);
    // Kept as the last statement, since the slot being restarted is the one this routine runs in.
    loop.Restart(this, SpawnLoop());
}

} // namespace Mirrowen::Core
