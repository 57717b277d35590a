// The candy catcher: candies and lumps of coal drop from the top at random places and a boot follows the finger
// left and right under them. A candy in the boot counts one up, coal one down; when the count reaches the number of
// candies to collect, the game is over for good. Drops fall across the game's own place, whatever room it stands in.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class FruitGame : public Engine::Behaviour {
public:
    static inline Ref<FruitGame> Instance;

    bool isPlaying = true;
    int candiesToCollect = 0;
    int candiesCollected = 0;   // may go below 0
    int chanceToSpawnCoal = 0;  // percent
    float xSpawnLimit = 0;      // drops start within this of the game's middle, either side
    float candySpawnRate = 0;   // seconds between drops
    float candySpawnHeight = 0; // above the game's place
    std::vector<Ref<Engine::Sprite>> candySprites;
    Ref<Engine::Transform> boot;
    Ref<Engine::SceneObject> candy, coal;

    void HandleGameOver();
    // A piece reached the boot.
    void Caught(bool isCandy);

protected:
    void WhenCreated() override { Instance = Ref<FruitGame>(this); }
    void WhenStarted() override;

private:
    Routine Drops();
    Routine FollowFinger();
    void Drop(bool isCoal);
    void PointerDown();
    void PointerUp();

    RoutineSlot drops, follow;
};

class FruitGameFruit : public Engine::Behaviour {
public:
    enum class Type : std::int32_t { Coal = 0, Candy = 1 };
    static constexpr float LifeTime = 5;

    Type type = Type::Candy;
    Ref<FruitGame> gameSixManager;

protected:
    void WhenStarted() override;
    void WhenTriggerEnter(Engine::Collider2D& other) override;

private:
    bool caught = false;
};

} // namespace Mirrowen::Locations
