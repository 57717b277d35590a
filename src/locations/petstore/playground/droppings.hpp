// The droppings' spawner of the playground never runs dry for long: each time a dropping put out empties its pool,
// the oldest dropping still lying about goes back to the pool, and then counts as the newest.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
}

namespace Mirrowen::Locations {

class MWCPetStoreShitManager : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> spawnedList; // every dropping, the next to go back first

protected:
    void WhenStarted() override { setup.Restart(this, SetUp()); }

private:
    Routine SetUp();
    void HandleSpawned();

    Ref<Core::MWClickSpawner> ckSpawner;
    RoutineSlot setup;
};

} // namespace Mirrowen::Locations
