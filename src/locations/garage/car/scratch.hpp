// The scratches on a car's body: shown by the road's hazards, polished away stroke by stroke with the wax.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGarageScrech : public MWBehaviour {
public:
    static constexpr float Step = 0.05f;
    bool scrached = false;
    Ref<Engine::SpriteRenderer> scrach1, scrach2;

    // One stroke of the wax.
    void Fade();

private:
    MW_REFLECTED(MWCGarageScrech);
};

} // namespace Mirrowen::Locations
