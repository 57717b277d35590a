// The towel hooks: what the socket on their object holds is shown at 0.65 of its size, and at its own size again
// once taken out.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeOnReceiveScale : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    static void ScaleSprites(MWDraggableObject& object, float scale);
    void HandleReceived(Ref<MWDraggableObject> object) { ScaleSprites(*object, 0.65f); }
    void HandleRemoved(Ref<MWDraggableObject> object) { ScaleSprites(*object, 1); }

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
