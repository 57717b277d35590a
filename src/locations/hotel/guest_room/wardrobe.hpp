// The wardrobe's doors: shutting its middle door by a tap shuts the other open doors too, once its own has closed.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEDoor;
}

namespace Mirrowen::Locations {

class MWCCloseDoors : public MWBehaviour {
public:
    Core::RComponent door;
    std::vector<Core::RComponent> doors;

    void CloseDoors();

protected:
    void WhenStarted() override { starting.Restart(this, Start()); }

private:
    MW_REFLECTED(MWCCloseDoors);
    Routine Start();
    bool AllAssigned() const;
    void HandleClosing();

    Ref<Extensions::MWEDoor> currDoor;
    std::vector<Ref<Extensions::MWEDoor>> curDoors;
    bool bound = false;
    RoutineSlot starting;
};

} // namespace Mirrowen::Locations
