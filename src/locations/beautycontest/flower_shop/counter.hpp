// The flower shop's counter: a bunch put on it is moved, at once and out of sight, so that it stands wholly on the
// counter (upwards and downwards, sideways, or both), and its grip is refitted to its pictures after the frame.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestMakeSureIsInsideCollider : public MWBehaviour {
public:
    bool horizontal = false;
    bool vertical = true;

protected:
    void WhenStarted() override;

private:
    void HandleReceived(Ref<MWDraggableObject> draggable);
    Routine YGoInsideCollider(Ref<MWDraggableObject> draggable);
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
