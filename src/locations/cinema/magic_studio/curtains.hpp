// The studio's curtains, drawn shut when the studio opens.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaCurtainFixer : public Core::MWInteractive {
protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
