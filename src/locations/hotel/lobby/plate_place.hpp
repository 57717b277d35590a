// A place on the serving table that takes plates only.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPlateSocket : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPlateSocket);
    bool Refuses(Ref<MWDraggableObject> draggable, Vec2 position);
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
