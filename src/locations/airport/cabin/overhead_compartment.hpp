// The overhead compartment: it shrinks what it takes in, turns it the way its cabinet tag says and throws out what
// does not fit. Things get their own size and angle back when they leave, or when the compartment itself goes.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportBaggageSocket : public MWResponse {
protected:
    void OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
    void WhenDestroyed() override;

private:
    Routine Fit(Ref<MWDraggableObject> object);
};

} // namespace Mirrowen::Locations
