// The basin's tap: a press plays its little animation.
#pragma once

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFirestationTap : public MWBehaviour {
public:
    Core::RComponent tapanim; // an MWEObjectAnimation

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFirestationTap);
    void Pressed();
    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
