// Takes its targets along: every frame each target stands where this object stands.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCBrisko1FollowMe : public MWBehaviour {
public:
    std::vector<Core::RComponent> targets; // transforms

protected:
    void EachFrame() override;
};

} // namespace Mirrowen::Locations
