// A hook that hangs what it is given at its own angle (a hair dryer hung nose down): the thing turns out of sight for
// a frame, shows again turned, and once it is shown at its size its touch area is fitted to it again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestSocketRotation : public MWBehaviour {
public:
    bool toSetSpriteRotationAsWell = false;
    float rotationInSocket = 0; // degrees about z

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeautyContestSocketRotation);
    void HandleDraggableReceived(Ref<MWDraggableObject> draggable);
    Routine YSetRotation(Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
