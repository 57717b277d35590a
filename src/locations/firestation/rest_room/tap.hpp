// The kitchen tap's animation follows what the water does: running into an empty sink or a cup that is not full.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
}
namespace Mirrowen::Extensions {
class MWEPlate;
class MWEWaterFiller;
} // namespace Mirrowen::Extensions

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
