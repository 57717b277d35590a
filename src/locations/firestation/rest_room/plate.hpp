// The kitchen's plate that comes back with a fresh serving: while the plate is out, the food spawner's next serving
// goes onto it and shows half a second later; a plate found on its spot at the start is served at once.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
}
namespace Mirrowen::Extensions {
class MWEPlate;
}

namespace Mirrowen::Locations {

class MWCSpawnInPlate : public MWBehaviour {
public:
    Ref<Extensions::MWEPlate> Plate;
    Ref<Core::MWConstantSpawner> spawnerFood, spawnerPlate;
    bool isSpawned = false;

protected:
    void WhenStarted() override { waiting.Restart(this, WaitForPlate()); }

private:
    MW_REFLECTED(MWCSpawnInPlate);
    Routine WaitForPlate();
    Routine YSetActive(Ref<MWDraggableObject> food);
    void HandleSpawnPlate();
    void HandleSpawnFood(Ref<MWDraggableObject> spawned);
    void HandleOnDestroy() { isSpawned = false; }
    Ref<MWDraggableObject> FirstOnSpot(const Ref<Core::MWConstantSpawner>& spawner) const;
    void PutOnPlate(Ref<MWDraggableObject> food);
    Ref<MWDraggableObject> CarriedPlate() const;
    Ref<MWSocket> PlateSocket() const;

    Ref<Extensions::MWEPlate> plate;
    RoutineSlot waiting;
};

} // namespace Mirrowen::Locations
