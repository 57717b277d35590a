// The fruit catching machine: during a round fruit (and clocks and bombs) fall from random places along its top and
// the child slides the bucket under them. A catch awards the item's points and seconds (a bomb costs seconds), each
// flying as a label from where it was caught; catches in quick succession climb a ladder of fruit sounds. What
// misses falls onto the floor, which clears it away.
#pragma once

#include <vector>

#include "locations/park/arcade/arcade_game.hpp"

namespace Mirrowen::Engine {
class Rigidbody2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBrisko1FruitGameSpawner : public Engine::Behaviour {
public:
    Ref<Engine::Transform> limitLeft, limitRight; // the ends of the line the items start on
    Vec2 spawnIntervall{0.6f, 1.2f};              // shortest and longest pause, in seconds
    Ref<Engine::Transform> parent;
    std::vector<Ref<Engine::SceneObject>> items;
    float limitLeftX = 0, limitRightX = 0;
    bool isSpawning = false;

    // One loop at a time: started again during the last pause of a stopped one, that loop goes on.
    void StartSpawnLoop();
    void StopSpawnLoop() { isSpawning = false; }
    float GetRandomSpawnDelay() const;

protected:
    void WhenStarted() override;

private:
    Routine SpawnLoop();
    void Spawn();

    RoutineSlot loop;
};

class MWCBrisko1FruitGame : public MWCBrisko1Game {
public:
    Ref<MWCBrisko1FruitGameSpawner> spawner;
    Ref<Engine::AudioClip> bombSound, clockSound;
    std::vector<Ref<Engine::AudioClip>> fruitSounds; // the streak ladder
    float streakTime = 1.5f;
    int streakCount = 0;

    void StartGame() override;
    void StopGame() override;
    void AddPoint(int value) override;
    void AddPoint(int value, Vec3 moveFrom) override;
    void AddTime(int value) override;
    void AddTime(int value, Vec3 moveFrom) override;

private:
    void PlayFruitSound();
    void PlayTimeSound(int value);
    Routine EndStreak();

    RoutineSlot streak;
};

class MWCBrisko1FruitGameBucket : public MWInteractive {
public:
    Ref<Engine::Transform> moveTarget; // what slides: the bucket
    Ref<Engine::Transform> limitLeft, limitRight;
    std::vector<Ref<Engine::AudioClip>> collisionSounds;
    float limitLeftX = 0, limitRightX = 0;

    void SetPosition(float x);
    // Towards x only when it lies to the right, by half the way.
    void MoveBy(float x);

protected:
    void WhenStarted() override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;
};

class MWCBrisko1FruitGameItem : public Engine::Behaviour {
public:
    int pointPrize = 1;
    int timePrize = 0; // seconds; below 0 for a bomb
    bool isInBucket = false;

    int PointPrize() const { return pointPrize; }
    void Unparent();

protected:
    void WhenStarted() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    void Award();

    Ref<Engine::Rigidbody2D> body;
};

// Marks an item as a piece of fruit.
class MWCBrisko1FruitGameFruit : public MWBehaviour {};

} // namespace Mirrowen::Locations
