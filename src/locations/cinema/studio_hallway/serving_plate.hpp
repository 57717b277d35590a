// The serving plate of sweets: after a load it fills its empty places again from its spawners.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaResetSpawners : public MWBehaviour {
public:
    Ref<Core::MWIdentifier> plate;

    void DoAfterLoad();

protected:
    void WhenLoaded() override;

private:
    TimedCall refill;
};

} // namespace Mirrowen::Locations
