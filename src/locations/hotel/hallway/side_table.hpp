// The hallway's side table: it takes what belongs on a table top and refuses what only stands on a floor.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCTableSocket : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCTableSocket);
    bool Refuses(Ref<MWDraggableObject> draggable, Vec2 position);
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
