// The little chair: only babies and dolls sit in it. A figure that is no baby is refused, and of the toys only those
// whose name says "doll".
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolKidsChair : public MWBehaviour {
public:
    // The chair's veto: true when it refuses the thing.
    bool Socket_DraggableIgnoreInterrogations(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolKidsChair);
    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
