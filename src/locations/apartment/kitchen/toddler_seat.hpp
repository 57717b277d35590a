// A seat for babies only: anyone else, and anything else, passes over it as if it were not there.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCApartmentToddlerSittingPosition : public MWResponse {
public:
    // True (the seat ignores it) for everything but a baby.
    bool IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenCreated() override;

private:
    Ref<MWSocket> sock;
};

} // namespace Mirrowen::Locations
