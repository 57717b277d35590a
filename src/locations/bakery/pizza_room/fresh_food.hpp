// Food put out on the worktop that goes back to its bowl by itself after a while unless it was put somewhere: an
// item in a socket stays until it is put out again.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDestroySpawnedItem : public MWInteractive {
public:
    float destroyDelay = 0; // seconds
    bool dontDestroyIfInSocket = true;

    void DestroyItem();
    bool Pending() const { return pending.Pending(); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWCDestroySpawnedItem);
    TimedCall pending;
};

} // namespace Mirrowen::Locations
