// The pets' stand beside the stage: a pet put on it takes the place its kind shows off best from, and after a load
// it is put there again a second later.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestPetsSocketPosition : public MWBehaviour {
public:
    // Local places on the stand, one per kind of pet.
    Vec3 dogPosition, catPosition, hamsterPosition, birdsPosition, lizardPosition, slothPosition, bunnyPosition;

    void HandleOnReveivedPet(Ref<MWDraggableObject> draggable);
    void DoAfterLoad();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCBeautyContestPetsSocketPosition);
    Required<MWSocket> socket{this};
    TimedCall afterLoad;
};

} // namespace Mirrowen::Locations
