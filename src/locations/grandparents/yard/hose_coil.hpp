// Taking the rain barrel's hose off and hanging it up again. A press on the hose's reel rolls the hose up into a coil
// that the finger carries away at once; the coil put on the barrel's hook unrolls into the hose again.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsAddHoseToPointer : public MWInteractive {
public:
    Core::RGameObject hoseCircle, hoseFull, hoseEnd; // the coil, the hung hose, its nozzle's end

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 at) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override {}

private:
    MW_REFLECTED(MWCGrandparentsAddHoseToPointer);
};

class MWCGrandparentsHoseReceiver : public MWBehaviour {
public:
    Core::RGameObject hose, hoseEnd, clickable; // shown again when the coil is hung up
    static constexpr const char* Coil = "circleHose";

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGrandparentsHoseReceiver);
    void Received(Ref<MWDraggableObject> item);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
