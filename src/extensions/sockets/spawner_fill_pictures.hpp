// Pictures on a spawner that show how much is left in it: a share of the children of `stateObjectsParent` (first
// child = fewest items) is shown that matches the share of the spawner's kinds still available, and `emptyState`
// when nothing is left. With `useIncremental` the pictures add up (children 0..k shown); otherwise only child k is.
//
// MWESpawnerContentDisplay watches a click spawner: an object that comes back counts as missing for `delay` seconds
// (so the picture fills only once it has arrived), it can count the pool's own children instead (`onlyFromPool`),
// honours the spawner's `itemsLeft` and keeps its `canSpawn` in step. MWESpawnerContentDisplayOptimized is the light
// variant for any spawner, with references that survive a save; it changes only when the spawner raises an event or
// the saved rooms have been loaded.
#pragma once

#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/r_game_object.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
class MWSpawnerBase;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

// Shows the pictures for an index: -1 shows only the empty picture.
void ShowFillPictures(Engine::Transform* states, Engine::SceneObject* empty, bool incremental, int index);
// How many of count pictures stand for available of kinds items.
int FillPicturesShown(int available, int kinds, int count);

class MWESpawnerContentDisplay : public MWBehaviour {
public:
    Ref<Engine::Transform> stateObjectsParent;
    Ref<Engine::Transform> emptyState;
    bool useIncremental = false;
    float delay = 0;           // seconds an object that came back still counts as missing
    bool onlyFromPool = false; // count the pool's children instead of the spawner's available count
    std::string err1 = "<color=brown><b>";
    std::string err2 = "</b></color>";

    // The click spawner watched: the one on this object when none is set.
    Ref<Core::MWClickSpawner> Spawner();
    void SetSpawner(Ref<Core::MWClickSpawner> s) { spawner = s; }

    // Recomputes the picture from the spawner now, and sets the spawner's canSpawn.
    void Refresh();

protected:
    void WhenStarted() override;
    void WhenEnabled() override;

private:
    MW_REFLECTED(MWESpawnerContentDisplay);
    Engine::Routine StartUp();
    Engine::Routine RefreshLater(float seconds);
    void Spawned(Ref<MWBehaviour>, Ref<Core::MWDraggableObject>);
    void Added(Ref<MWBehaviour>, Ref<MWBehaviour>);
    void AddedByUser(Ref<Core::MWDraggableObject> object);
    template <bool Subscribe>
    void Bind();
    bool SetUpIsSound();
    int CountInPool();

    Ref<Core::MWClickSpawner> spawner;
    bool started = false;
    std::vector<float> delays; // game times until which returned objects still count as missing
};

class MWESpawnerContentDisplayOptimized : public MWBehaviour {
public:
    Core::RGameObject stateObjectsGO;
    Core::RGameObject emptyStateGO;
    bool useIncremental = false;
    std::string err1, err2; // kept for scenes that set them; the messages are fixed

    Ref<Core::MWSpawnerBase> Spawner() const { return spawner; }
    void Refresh();

protected:
    void WhenStarted() override;
    // A load brings the pool back as it was saved but the pictures as the scene draws them: show the pool's share.
    void WhenLoaded() override {
        if (listening)
            Refresh();
    }

private:
    MW_REFLECTED(MWESpawnerContentDisplayOptimized);
    void Changed() { Refresh(); }
    void Spawned() { Refresh(); }
    void Added() { Refresh(); }

    Ref<Core::MWSpawnerBase> spawner;
    bool listening = false; // from a start that found its spawner and its pictures
};

} // namespace Mirrowen::Extensions
