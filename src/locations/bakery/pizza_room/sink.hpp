// The sink: whatever is put into it is washed and goes back to where it came from.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDestroyDraggableOnReceive : public MWBehaviour {
public:
    Ref<MWSocket> socket; // the one on this object when not set; without any, it listens to nothing

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCDestroyDraggableOnReceive);
    void SendBack(Ref<MWDraggableObject> draggable);
};

} // namespace Mirrowen::Locations
