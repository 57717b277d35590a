// The entrance's letters: every few minutes a new letter appears in one of the free places by the door, while the
// pool has letters left; a letter given back to the pool starts them again.
#pragma once

#include <vector>

#include "core/spawning/mw_click_spawner.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentLetterSpawner : public MWBehaviour {
public:
    std::vector<Ref<Engine::Transform>> spawnTargets; // where a letter can appear
    int waitTime = 180;                               // seconds between letters

    // Schedules the next letter in a free place, unless one is already scheduled. With every place taken it looks
    // again after waitTime.
    void SpawnLetters();
    bool Pending() const { return pending; }

protected:
    void WhenStarted() override;

private:
    Routine Spawn();
    Routine WaitForFreePlace();
    void SpawnerHaveItems() { SpawnLetters(); }

    Required<Core::MWClickSpawner> spawner{this};
    Engine::RoutineHandle spawnCorutine;
    bool pending = false;
};

} // namespace Mirrowen::Locations
