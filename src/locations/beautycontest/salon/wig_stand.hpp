// A stand whose things settle in slowly (a wig that grows into place): some seconds after one is put on it, once it
// has grown to its full size, its touch area is fitted again to what it shows.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBeautyContestFixSocketEnterDragCollider : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeautyContestFixSocketEnterDragCollider);
    void HandleDraggableReceived(Ref<MWDraggableObject> draggable);
    Routine YFixCollider(Ref<MWDraggableObject> draggable);

    Ref<MWSocket> socket;
};

} // namespace Mirrowen::Locations
