// A uniform scale chosen by the screen's shape: `minScale` on screens of aspect 4:3 or squarer, `maxScale` from 2.33:1
// on, linearly in between. At start the object takes it.
#pragma once

#include "features/behaviour.hpp"

namespace Mirrowen::Features {

class ScaleObjectBehaviour : public MWBehaviour {
public:
    float minScale = 1, maxScale = 1;

    Vec3 GetScreenScaleSize() const;
    // The same for a screen of this aspect (width / height).
    Vec3 ScaleForAspect(float aspect) const;

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Features
