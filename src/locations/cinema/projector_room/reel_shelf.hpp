// The reel shelf in the projector room: a single reel put on it may be piled on there, while a pile of reels falls
// off it at once; a reel taken off stacks no more until it goes in the studio's reel holder.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaDisableStack : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCinemaDisableStack);
    void HandleReceived(Ref<MWDraggableObject> item);
    void HandleRemoved(Ref<MWDraggableObject> item);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
