// The chef's sign: a tap turns it round (or grows it, as the scene sets), and it takes the next tap only once it has
// settled.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCClickScaleMultiplier : public Engine::Behaviour {
public:
    Ref<Engine::Transform> scaleTransform;
    Vec3 multiplyBy{1, 1, 1};
    float delay = 0; // seconds before the next tap is taken
    bool isScaling = false;

    void ResetDelay() { isScaling = false; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCClickScaleMultiplier);
    void Pressed();
    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
