// Fills a drink again: 90 s after its last sip was drunk it is full once more, and it is always saved full.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWECoffeeRespawner : public MWBehaviour {
public:
    static constexpr float RefillDelay = 90; // seconds

    Ref<MWEFoodItem> fooditem;
    int timesChanged = 0;

    void Refill();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWECoffeeRespawner);
    void HandleStateChanged(float share);
};

} // namespace Mirrowen::Extensions
