// A place's add-on that moves a hamster or a bird it receives by an offset, so that a small pet sits well in a
// place made for bigger ones.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPetstoreOffsetHamster : public MWBehaviour {
public:
    Vec3 hamsterOffset, birdOffset;

protected:
    void WhenStarted() override;

private:
    void HandleReceived(Ref<MWDraggableObject> draggable);
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
