// One of the hallway's pair of doors, which share a doorway: only one of them stays open.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCCloseOtherDoor : public MWBehaviour {
public:
    Ref<MWClickableObject> otherDoor;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCloseOtherDoor);
    void HandleClick();
    void HandleStart();
    void CloseOther();

    Ref<MWClickableObject> door;
    Ref<Extensions::MWEClickObjectAnimation> anim1, anim2;
};

} // namespace Mirrowen::Locations
