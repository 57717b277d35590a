// A frame's holder that hangs what it takes at one depth, in front of the wall and behind what passes by.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestSetZOnReceive : public MWBehaviour {
public:
    float zToSet = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeautyContestSetZOnReceive);
    void HandleDraggableReceived(Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
