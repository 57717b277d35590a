// The haunted stove's knob: each press turns it over, and the next turns it back.
#pragma once

#include "core/clicking/mw_clickable_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHauntedHouseStoveOn : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void Turn();

    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
