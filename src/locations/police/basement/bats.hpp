// The bats' corner: while something is being put into its place the bats keep still; taking it out sets them
// flying, no more than once in thirteen seconds.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPoliceBasementBat : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> particle; // the bats
    float endTime = 0;                                      // no flight again before this game time

protected:
    void WhenStarted() override;

private:
    void OnBeforeReceive();
    void OnRemove();
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
