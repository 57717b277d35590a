// The bug finder's meadow: the kinds of bugs, rocks and flowers, the manager's list of what to place and what is on
// the meadow now, and the spawner that places them on free spots at least 0.8 units apart.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/data_asset.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Features {

enum class BugsType { none, RedAnt, BlackAnt, LadyBug, Cockroach, StagBeetle, GreenBeetle, BrownBeetle };
enum class EnvironmentType {
    none,
    rock_simple,
    rock_quartz,
    rock_heart,
    rock_bronze,
    flower_red,
    flower_blue,
    flower_purple,
    flower_yellow
};

class BugsBehaviour;
class BugsCounter;
class RocksAndFlowerBehaviour;

// One kind of thing on the meadow; exactly one of the two types is set.
class BugsFinderEntitiesType : public Engine::DataAsset {
public:
    Ref<Engine::Sprite> counterSprite;
    Ref<Engine::SceneObject> defaultTemplate;
    BugsType bugsType = BugsType::none;
    EnvironmentType environmentType = EnvironmentType::none;

    bool IsBug() const { return bugsType != BugsType::none; }

private:
    MW_REFLECTED(BugsFinderEntitiesType);
};

class BugFinderManager : public Engine::Behaviour {
public:
    struct BugsFinderEntities {
        int entityCounter = 1; // how many to place at the start
        Ref<BugsFinderEntitiesType> entityInformations;
    };
    std::vector<BugsFinderEntities> enititesList;
    std::vector<Ref<BugsBehaviour>> bugsBehaviourList;
    std::vector<Ref<RocksAndFlowerBehaviour>> rocksAndFlowerBehavioursList;
    std::vector<Ref<Engine::Transform>> spawnPoints; // free places for the next entities

    int CountOf(BugsType kind) const;
    int CountOf(EnvironmentType kind) const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(BugFinderManager);
};

class SpawnerBehaviour : public Engine::Behaviour {
public:
    static constexpr float spacing = 0.8f;
    // Draws of a spot before the last one drawn is taken, close or not.
    static constexpr int mostDraws = 60;

    Ref<Engine::Transform> parentGO;
    Ref<BugFinderManager> manager;
    float minX = -5, maxX = 5, minY = -3, maxY = 3; // the spots' area, around the spawner
    Ref<BugsCounter> bugsCounter;
    Ref<Engine::SceneObject> spawnerObj; // the entity made last
    int randomAngles = 0;
    int maximAngles = 36;
    int transformIndex = 0;

    // Appends a free spot to the manager's list.
    void PrepareSpawnPoint();
    void SpawnEntity(BugsType kind);
    void SpawnEntity(EnvironmentType kind);
    // Places one entity of the entry at the next spot.
    void SpawnEntity(const BugFinderManager::BugsFinderEntities& entry);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(SpawnerBehaviour);
    Ref<Engine::SceneObject> Make(const BugsFinderEntitiesType& kind);
    void TakeSpot();
};

} // namespace Mirrowen::Features
