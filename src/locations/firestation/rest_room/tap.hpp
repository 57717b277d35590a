// The kitchen tap's lever follows what the water does: up while it runs into the empty basin or a glass that is not
// full, down once the glass is full or the tap is off.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEWaterFiller;
}

namespace Mirrowen::Locations {

class MWCWaterfillerFix : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWaterfillerFix);
    void HandleClick();
    void PlayAnim(bool isOn);

    Ref<Extensions::MWEWaterFiller> water;
};

} // namespace Mirrowen::Locations
