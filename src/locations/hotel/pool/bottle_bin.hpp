// The bin for empty bottles by the pool: a bottle, cup or watering can thrown in stops tilting as it pours.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBottleTrash : public MWBehaviour {
public:
    Ref<MWSocket> socket; // on the bin's own object

protected:
    void WhenStarted() override;

private:
    void HandleRecevie(Ref<MWDraggableObject> draggable);
};

} // namespace Mirrowen::Locations
