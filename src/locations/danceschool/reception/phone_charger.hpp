// The reception's phone charger: a phone put on it hears "Open" (its screen lights up) and, taken off, "True".
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolIphoneCharger : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCDanceSchoolIphoneCharger);
    void Socket_OnReceivedObject(Ref<MWDraggableObject> phone);
    void Socket_OnRemovedObject(Ref<MWDraggableObject> phone);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
