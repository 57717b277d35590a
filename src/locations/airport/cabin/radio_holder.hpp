// The stewardess's radio holder: what it holds is small, and its own size again once taken.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportWalkieTalkieSocket : public MWResponse {
protected:
    void OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) override;
    void WhenDestroyed() override;

private:
    Routine Shrink(Ref<MWDraggableObject> object);
};

} // namespace Mirrowen::Locations
