// Keeps a tap spawner from running dry: when a tap has handed out its last object, the oldest one it handed out
// comes back to it, wherever it was. The list of handed-out objects, oldest first, is kept with the room.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseConveyorBeltFixer : public MWBehaviour {
public:
    std::vector<Core::RGameObject> spawnedList;

protected:
    void WhenStarted() override;

private:
    Routine Begin();
    void Spawned();

    Ref<Core::MWClickSpawner> ckSpawner;
    RoutineSlot beginning;
};

} // namespace Mirrowen::Locations
