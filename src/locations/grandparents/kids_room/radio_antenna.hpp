// The cassette radio's telescopic antenna: dragged, it turns towards the finger within its range and stays where it
// was left.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsCassetteAntena : public MWInteractive {
public:
    Ref<Engine::Transform> rotateThis;
    float minimumAngle = -60, maximumAngle = 60;
    float multiplier = 1;

    // The angle the antenna takes for a finger at that point, limited to its range.
    float AngleTowards(Vec2 finger) const;

protected:
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
