// The sprinkler nozzle's holster on the rain barrel: watering cans and seed bags carried over it pass as if it were
// not there, so that the holster takes nothing but its nozzle's place.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsIgnoreWateringCan : public MWBehaviour {
public:
    static bool IsGardenTool(const MWDraggableObject& draggable);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGrandparentsIgnoreWateringCan);
    bool Ignores(Ref<MWDraggableObject> draggable, Vec2 position);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
