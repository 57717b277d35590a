// The chicks that hatch in the barn peck up whatever food is given to them, and go back where they came from
// before every save, so that no room keeps a hatched chicken.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFarmHouseChicken : public MWBehaviour {
public:
    void HandleBeforeSave();

protected:
    void WhenStarted() override;
    void WhenSaving() override { HandleBeforeSave(); }

private:
    void FoodSocket_OnReceivedObject(Ref<MWDraggableObject> food);

    Ref<MWSocket> foodSocket;
};

// Marks the chick spawners of the incubator; it does nothing itself.
class MWCFarmHouseChickenSpawner : public MWBehaviour {};

} // namespace Mirrowen::Locations
