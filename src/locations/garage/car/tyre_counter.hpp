// The tyre count of a car served by the newer lift: how many of its two wheel sockets hold a tyre, an event when both
// are on and one at each removal, and the switch that stops the child from taking the tyres off.
#pragma once

#include "engine/object/event.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageCarTiresNew : public MWBehaviour {
public:
    Ref<MWSocket> tireSocketFront, tireSocketBack;
    Ref<Core::MWPhysics> backTirePhysics, frontTirePhysics;
    Engine::Event<> tireReceivedEvent, tireRemovedEvent;
    int tireCounter = 0;

    // True blocks the tyres: their drag colliders go off.
    void SetTireBlock(bool value);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageCarTiresNew);
    void Received();
    void Removed();
};

} // namespace Mirrowen::Locations
