// A spawner that keeps its targets stocked: empty anchors that hold one object each, or sockets filled up to their
// capacity (a fruit bowl that refills, a shelf that restocks). Once enabled it fills every free target at the end of
// the frame, then spawns one object at a time after a random pause, sleeping long while it has nothing to give or
// nowhere to put it and waking in the first frame in which it has both. A new object pops up from nothing to a
// little over its size and settles back. Times are seconds of game time.
#pragma once

#include <unordered_map>
#include <vector>

#include "core/routines/mw_wait_for_seconds.hpp"
#include "core/spawning/mw_spawner_base.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {

class MWConstantSpawner : public MWSpawnerBase {
public:
    std::vector<Ref<Engine::Transform>> spawnTargets; // the places to fill
    bool randomSpawnTarget = false;                   // a random free target instead of the first
    bool randomItem = false;                          // a random available object instead of the first
    // The pause before each spawn, drawn between the two. Both -1, or both the same above 9999, switch the fill at
    // enabling off.
    float TimeBetweenSpawnsStart = 0;
    float TimeBetweenSpawnsEnd = 0;
    int lastSpawned = -1;   // identifier number of the last object put out
    int lastSpawnIndex = 0; // where the search for a free target starts
    // With a single target: spawn again only once the last object is back in the pool.
    bool spawnAfterOldDestroyed = false;
    SpriteLayer layer = SpriteLayer::S_INTERACTIVE;
    int sortOrder = 0;
    bool DisablePoolItemsOnAwake = false; // hide the pool at creation instead of at the start

    bool GeneratePrefab(Vec2 p, Ref<MWDraggableObject>& spawned) override;
    // At the target that would be filled next.
    bool GenerateNewItem(Ref<MWDraggableObject>& spawned);
    bool GenerateNewItem();
    // Fills every free target, then starts the loop again.
    void SpawnAll();

    const std::vector<Ref<Engine::Transform>>& PoolChildrens() const { return poolChildrens; }
    bool Started() const { return started; }
    bool LoopRunning() const { return loop.IsRunning(); }
    // Whether the object is popping up, by any steady spawner.
    static bool IsPoppingUp(const MWDraggableObject& d);

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    // Every object popping up, by any steady spawner, gets its default scale back: nothing is saved half grown.
    void WhenSaving() override;

private:
    MW_REFLECTED(MWConstantSpawner);
    struct Popup {
        Ref<MWDraggableObject> draggable;
        Engine::RoutineHandle routine;
        Engine::ObjectId host = 0;
    };

    // The free target to fill next, or none; in order mode it moves lastSpawnIndex onto it.
    Engine::Transform* GetSpawnTarget();
    bool ShouldBreakWaiting();
    bool LastSpawnedIsBack() const;
    // A wait of seconds that ends as soon as there is something to give and somewhere to put it.
    MWWaitForSeconds LongWait(float seconds);
    bool FillAtEnabling() const;
    void RestartLoop(Ref<MWBehaviour> sender);
    void HidePool();
    void EndOwnPopups();
    bool PoolHasChildren() const;

    Engine::Routine PrepareAtStart();
    Engine::Routine SpawnAtEndOfFrame();
    Engine::Routine SpawnLoop();
    Engine::Routine PopupAnimation(Ref<MWDraggableObject> d);

    std::vector<Ref<Engine::Transform>> poolChildrens; // the pool's children at creation
    Engine::RoutineSlot loop;
    Engine::RoutineSlot fill;
    bool started = false;
    // Shared by all steady spawners, by the draggable's id.
    static inline std::unordered_map<Engine::ObjectId, Popup> popupAnimations;
};

} // namespace Mirrowen::Core
