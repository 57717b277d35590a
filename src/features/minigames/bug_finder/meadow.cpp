/*
 * Fills the meadow and counts what is on it. The spawner walks the manager's list of kinds at its
 * start, makes the entities from their templates and files them in the manager's lists, which
 * CountOf reads. The manager also holds the spots as a queue: PrepareSpawnPoint appends one, Make
 * uses the one at transformIndex, and TakeSpot removes it. Make has to run before TakeSpot, or the
 * entity would land on the following spot.
 */
#include "features/minigames/bug_finder/meadow.hpp"

#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "features/minigames/bug_finder/bug_counter.hpp"
#include "features/minigames/bug_finder/meadow_entity.hpp"

namespace Mirrowen::Features {

MW_ENUM(BugsType, none, RedAnt, BlackAnt, LadyBug, Cockroach, StagBeetle, GreenBeetle, BrownBeetle);
MW_ENUM(EnvironmentType, none, rock_simple, rock_quartz, rock_heart, rock_bronze, flower_red, flower_blue,
        flower_purple, flower_yellow);
MW_COMPONENT(BugsFinderEntitiesType, Engine::DataAsset, counterSprite, defaultTemplate, bugsType, environmentType);
MW_STRUCT(BugFinderManager::BugsFinderEntities, entityCounter, entityInformations);
MW_COMPONENT(BugFinderManager, Engine::Behaviour, enititesList);
MW_COMPONENT(SpawnerBehaviour, Engine::Behaviour, parentGO, manager, minX, maxX, minY, maxY, bugsCounter, maximAngles,
             transformIndex);

namespace {
std::string TemplateName(const BugsFinderEntitiesType& kind) {
    return kind.defaultTemplate ? kind.defaultTemplate->Name() : kind.Name();
}
} // namespace

// --- The manager

void BugFinderManager::WhenStarted() {
    // Only warns: an entry with both types or with neither is still placed, since the spawner
    // doesn't look at the types at the start.
    for (const BugsFinderEntities& entry : enititesList) {
        if (!entry.entityInformations)
            continue;
        const BugsFinderEntitiesType& kind = *entry.entityInformations;
        const bool bug = kind.bugsType != BugsType::none, other = kind.environmentType != EnvironmentType::none;
        if (!bug && !other)
            Engine::LogWarning("BugFinderManager: environmentType or bugsType should be different then none:{}",
                               TemplateName(kind));
        else if (bug && other)
            Engine::LogWarning("BugFinderManager: environmentType or bugsType shouldn't have a value: {}",
                               TemplateName(kind));
    }
}

// Entries whose bug is gone are passed over. A tapped bug leaves the list as it begins to go, so
// it stops counting before its object is destroyed.
int BugFinderManager::CountOf(BugsType kind) const {
    int n = 0;
    for (const Ref<BugsBehaviour>& bug : bugsBehaviourList)
        n += bug && bug->bugType == kind;
    return n;
}

int BugFinderManager::CountOf(EnvironmentType kind) const {
    int n = 0;
    for (const Ref<RocksAndFlowerBehaviour>& thing : rocksAndFlowerBehavioursList)
        n += thing && thing->environmentType == kind;
    return n;
}

// --- The spawner

void SpawnerBehaviour::WhenStarted() {
    // Drawn once before the loop, so the entities placed here share one turn; Make multiplies it
    // by 10, and 7 becomes 70 degrees.
    randomAngles = Engine::GameRandom().Range(0, maximAngles);
    if (!manager)
        return;
    for (const BugFinderManager::BugsFinderEntities& entry : manager->enititesList)
        for (int i = 0; i < entry.entityCounter; ++i)
            SpawnEntity(entry);
}

// Spots are drawn until one lies clear of every spot in the list; a crowded area gives up after a number of draws
// and takes the last one drawn, so that the game never hangs on too many things.
void SpawnerBehaviour::PrepareSpawnPoint() {
    if (!manager)
        return;
    Vec3 spot;
    for (int draw = 0; draw < mostDraws; ++draw) {
        spot = Vec3{Engine::GameRandom().Range(minX, maxX), Engine::GameRandom().Range(minY, maxY), 0};
        // The draw is relative to the spawner, but distances to the listed spots are measured in
        // world space, so it is converted first.
        const Vec3 world = GetTransform().TransformPoint(spot);
        bool clear = true;
        for (const Ref<Engine::Transform>& other : manager->spawnPoints)
            if (other && Distance(other->Position(), world) < spacing) {
                clear = false;
                break;
            }
        if (clear)
            break;
    }
    Engine::SceneObject* point = Engine::SceneObject::Create("Spot", Owner().GetScene());
    point->GetTransform().SetParent(&GetTransform(), false);
    point->GetTransform().SetLocalPosition(spot);
    manager->spawnPoints.emplace_back(&point->GetTransform());
}

// Returns nothing without a template, a manager or a live spot at transformIndex, and spawnerObj
// then keeps the entity made before. The position is set in world space because parentGO need not
// be the spots' parent.
Ref<Engine::SceneObject> SpawnerBehaviour::Make(const BugsFinderEntitiesType& kind) {
    if (!kind.defaultTemplate || !manager)
        return {};
    if (transformIndex < 0 || transformIndex >= static_cast<int>(manager->spawnPoints.size()) ||
        !manager->spawnPoints[static_cast<std::size_t>(transformIndex)])
        return {};
    Engine::Transform& spot = *manager->spawnPoints[static_cast<std::size_t>(transformIndex)];
    Engine::SceneObject* made =
        Engine::SceneObject::Instantiate(*kind.defaultTemplate, parentGO ? parentGO.Get() : &GetTransform());
    made->GetTransform().SetPosition(spot.Position());
    made->GetTransform().SetEulerAngles({0, 0, static_cast<float>(randomAngles * 10)});
    // Both are set before the entity is switched on, so one made from an inactive template has
    // them from its first active moment.
    if (Ref<BugsFinderObjectBehaviours> entity = made->Get<BugsFinderObjectBehaviours>()) {
        entity->bugsCounter = bugsCounter;
        entity->manager = manager;
    }
    made->SetActive(true);
    spawnerObj = Ref<Engine::SceneObject>(made);
    return spawnerObj;
}

// Removes the list entry but not the Spot object, because another entry may point to the same
// transform.
void SpawnerBehaviour::TakeSpot() {
    if (manager && transformIndex >= 0 && transformIndex < static_cast<int>(manager->spawnPoints.size()))
        manager->spawnPoints.erase(manager->spawnPoints.begin() + transformIndex);
}

void SpawnerBehaviour::SpawnEntity(const BugFinderManager::BugsFinderEntities& entry) {
    if (!entry.entityInformations || !manager)
        return;
    PrepareSpawnPoint();
    Ref<Engine::SceneObject> made = Make(*entry.entityInformations);
    if (made) {
        if (Ref<BugsBehaviour> bug = made->Get<BugsBehaviour>())
            manager->bugsBehaviourList.push_back(bug);
        else if (Ref<RocksAndFlowerBehaviour> thing = made->Get<RocksAndFlowerBehaviour>())
            manager->rocksAndFlowerBehavioursList.push_back(thing);
    }
    // The next spot is drawn while the used one is still listed, so the draw tries to keep clear
    // of the entity just placed. From an empty list with transformIndex 0: A is added and used, B
    // is added, A goes and B remains.
    PrepareSpawnPoint();
    TakeSpot();
}

// Serves the first entry of the kind and stops. It draws no spot beforehand, so it depends on
// those left by earlier calls.
void SpawnerBehaviour::SpawnEntity(BugsType kind) {
    if (!manager)
        return;
    for (const BugFinderManager::BugsFinderEntities& entry : manager->enititesList) {
        if (!entry.entityInformations || entry.entityInformations->bugsType != kind)
            continue;
        // Listed a second time, the spot outlives TakeSpot, and later draws still keep clear of
        // it. With transformIndex 0, spots A and B become A, B, A, then A, B, A, C, and end as B,
        // A, C.
        if (transformIndex >= 0 && transformIndex < static_cast<int>(manager->spawnPoints.size()))
            manager->spawnPoints.push_back(manager->spawnPoints[static_cast<std::size_t>(transformIndex)]);
        if (Ref<Engine::SceneObject> made = Make(*entry.entityInformations))
            if (Ref<BugsBehaviour> bug = made->Get<BugsBehaviour>())
                manager->bugsBehaviourList.push_back(bug);
        PrepareSpawnPoint();
        TakeSpot();
        return;
    }
}

void SpawnerBehaviour::SpawnEntity(EnvironmentType kind) {
    if (!manager)
        return;
    for (const BugFinderManager::BugsFinderEntities& entry : manager->enititesList) {
        if (!entry.entityInformations || entry.entityInformations->environmentType != kind)
            continue;
        if (Ref<Engine::SceneObject> made = Make(*entry.entityInformations))
            if (Ref<RocksAndFlowerBehaviour> thing = made->Get<RocksAndFlowerBehaviour>())
                manager->rocksAndFlowerBehavioursList.push_back(thing);
        PrepareSpawnPoint();
        TakeSpot();
        return;
    }
}

} // namespace Mirrowen::Features
