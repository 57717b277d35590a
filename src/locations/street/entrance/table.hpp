// The pavement table: an empty plate or bowl set on it is filled with food from its spawner at once, and whatever
// stands there emptied is filled again at the next check, every thirty seconds.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetBowlSocketRespawner : public MWBehaviour {
public:
    Ref<Core::MWClickSpawner> bowlFoodSpawner, plateFoodSpawner;

    void CheckBowlsInSocket();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetBowlSocketRespawner);
    void SocketReceive(Ref<MWDraggableObject> draggable);
    void Fill(MWDraggableObject& dish);
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
