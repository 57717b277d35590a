// The floor of a shower: whoever stands on it while the water runs is rinsed. Water runs when the basin tap on the
// same object runs, or the standing shower, or the fire station's shower. A doll put in under running water loses
// her shampoo at once; and every 6 s (the first time 1.5 s after the start) whoever stands there is rinsed: a doll
// loses her shampoo, a pet its shampoo and its dirt, and their washable surfaces sparkle clean.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEGrandparentsSinkController;
}

namespace Mirrowen::Locations {

class MWCFireStationShower;
class MWCStandingShower;

class MWCShower : public MWBehaviour {
public:
    static constexpr float firstCheck = 1.5f, checkInterval = 6;

    Ref<MWSocket> socket; // the shower's floor

    bool IsShowerActive() const;
    void CheckShampoo();

protected:
    void WhenStarted() override;

private:
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    Routine Checking();

    Ref<Extensions::MWEGrandparentsSinkController> sink;
    Ref<MWCStandingShower> standingShower;
    Ref<MWCFireStationShower> fireStationShower;
    RoutineSlot checking;
};

} // namespace Mirrowen::Locations
