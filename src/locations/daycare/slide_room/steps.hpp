// The steps by the slides: two seats on a set of steps that a child can carry about, but not while somebody sits on
// either seat.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDaycareSteps : public MWBehaviour {
public:
    Ref<MWSocket> socket1, socket2;
    Ref<MWDraggableObject> stepsDraggable;

    bool CharOn1() const { return charOn1; }
    bool CharOn2() const { return charOn2; }

protected:
    void WhenStarted() override;

private:
    void Received(Ref<MWBehaviour> sender);
    void Removed(Ref<MWBehaviour> sender);

    bool charOn1 = false, charOn2 = false;
};

} // namespace Mirrowen::Locations
