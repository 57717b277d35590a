// A surprise inside a food: a mask kept hidden in it until the food is eaten, then set free where the food was, to
// fall to whatever is below and be worn. It comes out once; the food may come back whole without it.
#pragma once

#include "core/objects/mw_draggable_object.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEMaskSpawn : public MWBehaviour {
public:
    // The hidden mask: usually an inactive child of this object.
    Ref<MWDraggableObject> maskToSpawn;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEMaskSpawn);
    void HandleConsumed(Ref<MWBehaviour> sender);

    Ref<MWEFoodItem> food; // the food listened to, on this object
};

} // namespace Mirrowen::Extensions
