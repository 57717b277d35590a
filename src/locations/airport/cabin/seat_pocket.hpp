// The seat pocket: it keeps magazines and books, and anything else falls out again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportMagazineSocket : public MWResponse {
protected:
    void OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
};

} // namespace Mirrowen::Locations
