// A spawner that hands out one pooled object per tap on its clickable: a toy box, a basket of fruit. The new object
// can go straight into the finger that tapped, as if it had been picked up from the box; a socket on the same object
// takes back what is put into it. Taps are spaced by a random pause, and the number of spawns can be limited.
// Positions are world units, times seconds of game time.
#pragma once

#include <cstdint>
#include <vector>

#include "core/spawning/mw_spawner_base.hpp"

namespace Mirrowen::Core {

class MWClickableObject;

class MWClickSpawner : public MWSpawnerBase {
public:
    // With each object put into the place-back socket.
    Engine::Event<Ref<MWDraggableObject>> OnDraggableAddedByUser;

    bool randomItem = false;        // a random available object instead of the first
    bool generateInPointer = false; // the tapping finger carries the new object away
    // What is put into the place-back socket goes back into the pool.
    bool handleDestroyWhenReceived = true;
    // The pause after a spawn, drawn between the two.
    float TimeBetweenSpawnsStart = 0;
    float TimeBetweenSpawnsEnd = 1;
    // The new object's parent; the spawner itself when not set.
    Ref<Engine::Transform> spawnTarget;
    int lastSpawned = -1; // identifier number of the last object put out
    // Spawn only while an unused object of the last kind exists.
    bool spawnAfterOldDestroyed = false;
    std::int16_t itemsLeft = -1; // spawns left; -1 is unlimited
    SpriteLayer layer = SpriteLayer::S_INTERACTIVE;
    int sortOrder = 0;
    float oldTime = 0; // no tap spawns before this game time
    bool canSpawn = true;

    bool GeneratePrefab(Vec2 p, Ref<MWDraggableObject>& spawned) override;
    // At the spawner's position.
    bool GenerateNewItem(Ref<MWDraggableObject>& spawned) { return GeneratePrefab(WorldPosition(), spawned); }
    bool GenerateNewItem();
    // At the spawner's position plus the offset, where the object stays unless a socket takes it.
    bool GenerateNewItemOffseted(float offsetX, float offsetY);
    // The same, never into a finger: the object falls from there.
    bool GenerateNewItemOffsetedAndDrop(float offsetX, float offsetY);
    // Adds to the spawns left in 16-bit arithmetic; a result below -1 is -1. Unlimited (-1) becomes finite.
    void Refill(std::int16_t bonus);

    const std::vector<Ref<Engine::Transform>>& PoolChildrens() const { return poolChildrens; }
    Ref<MWClickableObject> ClickableObject() const { return clickableObject; }
    Ref<MWSocket> PlaceBackSocket() const { return placeBackSocket; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWClickSpawner);
    void OnTapped(Ref<MWBehaviour> sender, Vec2 p);
    void OnPlacedBack(Ref<MWBehaviour> socket, Ref<MWDraggableObject> d);
    void PrepareSpawns();
    // The place-back socket's veto: anything this spawner does not hand out.
    bool ShouldIgnore(Ref<MWDraggableObject> d, Vec2 position);
    bool GenerateAtOffset(Vec2 offset, Ref<MWDraggableObject>& spawned);

    Ref<MWClickableObject> clickableObject;
    std::vector<Ref<Engine::Transform>> poolChildrens; // the pool's children at creation
    Ref<MWSocket> placeBackSocket;
};

} // namespace Mirrowen::Core
