// The switch on the tower's wall that works the baggage room's ceiling lights from up here: each tap turns that
// room's light switch, as a tap on it there would.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAiportLightSwitch;

class MWCAirportIndividualSwitch : public MWInteractive {
public:
    // The light switch it works. It stands in another room, so the scene names it by its identifier alone.
    Core::RComponent mainSwitch;

    Ref<MWCAiportLightSwitch> MainSwitch() const;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
