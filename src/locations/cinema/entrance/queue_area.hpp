// The place in front of the ticket desk where the dolls queue: a doll who steps onto it lets go of what she holds.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaStandingArea : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void HandleReceived(Ref<MWDraggableObject> object);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
