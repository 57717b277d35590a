// A thing that grows in when it is shown and shrinks away when it is hidden.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallScaleOnEnable : public MWBehaviour {
public:
    Ref<Engine::SceneObject> target; // what grows
    Vec3 scaleFrom;                  // small
    Vec3 scaleTo{1, 1, 1};           // full size
    float time = 0.3f;               // seconds of each growing or shrinking

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(MWCMallScaleOnEnable);
    void Grow(Vec3 from, Vec3 to);
};

} // namespace Mirrowen::Locations
