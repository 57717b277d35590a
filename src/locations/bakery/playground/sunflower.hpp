// The sunflower by the fence: a tap sets it shedding sparkles, the next tap stops them.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCBakeryPlayPSOnMouseDown : public MWBehaviour {
public:
    bool On() const { return isOn; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryPlayPSOnMouseDown);
    void Tapped();

    Required<MWClickableObject> clickable{this};
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    bool isOn = false;
};

} // namespace Mirrowen::Locations
