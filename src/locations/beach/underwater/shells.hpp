// The shells that the sea floor keeps putting out. Their spawner puts out the shells of its pool one after another;
// once it has put out its last one, the shell put out longest ago slides back into the pool, so that the floor never
// runs out. The order in which they come back is kept with the room.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeachConstantSpawnerRecycler : public MWBehaviour {
public:
    std::vector<Core::RGameObject> spawnedList; // the next to come back first

    bool Ready() const { return ready; }

protected:
    void WhenStarted() override { startUp.Restart(this, StartUp()); }

private:
    MW_REFLECTED(MWCBeachConstantSpawnerRecycler);
    Routine StartUp();
    void HandleDraggableSpawned();

    Required<Core::MWConstantSpawner> cSpawner{this};
    RoutineSlot startUp;
    bool ready = false;
};

} // namespace Mirrowen::Locations
