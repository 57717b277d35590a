// The paper plane's town: buildings scroll in from the right at one shared speed, carrying a star to catch or a
// balloon to avoid above their roofs, with stars alone between them and a far row of houses sliding behind at half
// the speed.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/data_asset.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class StarBehaviour;

// The speed every scrolling thing shares: world units left per physics step.
class BuildingMoovementData : public Engine::DataAsset {
public:
    float speed = 0;

private:
    MW_REFLECTED(BuildingMoovementData);
};

class BuildingData : public Engine::DataAsset {
public:
    Ref<Engine::Sprite> sprite;
    float spawnMinHight = -2, spawnMaxHight = 0; // the building's offset from the spawner
    float buildingHight = 4;                     // its roof above that offset

private:
    MW_REFLECTED(BuildingData);
};

class BuildingParameters : public Engine::Behaviour {
public:
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Engine::BoxCollider2D> collider; // fitted to the picture

    void SetSprite(Ref<Engine::Sprite> sprite);

private:
    MW_REFLECTED(BuildingParameters);
};

class BuildingSpawner : public Engine::Behaviour {
public:
    Ref<Engine::SceneObject> buildingPref;
    float balloonHight = 1.2f;
    float balloonMaxPosition = 6.8f;
    Ref<Engine::SceneObject> balloonPref;
    float starHight = 0.8f;
    float starMaxPosition = 7;
    Ref<Engine::SceneObject> starPref;
    std::vector<Ref<BuildingData>> buildingData;
    Ref<BuildingMoovementData> moovementData;
    bool shouldSpawnRainbowStars = false;
    Ref<Engine::Sprite> rainbowStarSprite;
    std::vector<Ref<StarBehaviour>> stars; // in play

    float Speed() const { return moovementData ? moovementData->speed : 0; }
    // A building of a drawn kind, with a balloon or a star above its roof; returns its roof's height.
    Ref<Engine::SceneObject> SpawnBuilding(bool balloon);
    Ref<Engine::SceneObject> SpawnBalloon(float top);
    Ref<Engine::SceneObject> SpawnStar(float top);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(BuildingSpawner);
    Routine Spawning();
    Ref<Engine::SceneObject> Make(const Engine::SceneObject& original, Vec3 at);
};

// Scrolls left by the shared speed each physics step, and goes once it has travelled its distance.
class BuildingMovement : public Engine::Behaviour {
public:
    float distance = 27;
    Ref<BuildingMoovementData> movementData;
    float originalXPosition = 0;

protected:
    void WhenStarted() override { originalXPosition = GetTransform().Position().x; }
    void EachPhysicsStep() override;

private:
    MW_REFLECTED(BuildingMovement);
};

class BackgroundBuildingMover;

// Lays the far houses out piece after piece, each one as the last clears its own width.
class BackgroundElementSpawner : public Engine::Behaviour {
public:
    bool canSpawnBuilding = false;
    Ref<Engine::SceneObject> backgroundBuildingPref;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(BackgroundElementSpawner);
    Routine Spawning();
};

class BackgroundBuildingMover : public Engine::Behaviour {
public:
    Ref<BackgroundElementSpawner> spawner;
    float distance = 31.3f;
    float buildingLength = 16;
    float originalXPosition = 0;
    bool canSpawnNew = true;
    Ref<BuildingMoovementData> moovementData;

protected:
    void WhenStarted() override { originalXPosition = GetTransform().Position().x; }
    void EachPhysicsStep() override;

private:
    MW_REFLECTED(BackgroundBuildingMover);
};

class StarBehaviour : public Engine::Behaviour {
public:
    Ref<BuildingSpawner> buildingSpawner;
    Ref<Engine::SpriteRenderer> spriteRenderer;

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(StarBehaviour);
};

class BaloonRandomColor : public Engine::Behaviour {
public:
    Ref<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Engine::Color> colors;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(BaloonRandomColor);
};

// A balloon popped by the sharp plane leaves a burst of its own colour; one that scrolls away or goes with its scene
// leaves none.
class BalloonPop : public Engine::Behaviour {
public:
    Ref<Engine::SceneObject> balloonPopTemplate;

    void Pop();

private:
    MW_REFLECTED(BalloonPop);
};

// The burst: it grows, fades and goes.
class PopedBalloonBehaviour : public Engine::Behaviour {
public:
    void OnAnimationEnded();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(PopedBalloonBehaviour);
    Routine Burst();
};

} // namespace Mirrowen::Features
