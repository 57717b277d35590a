// The board on the apron that tells the aeroplane's way: its take-off face while the aeroplane stands on the
// ground, its landing face while it flies. The lamp of the face on view pulses, each pulse from the lamp's own
// brightness, so a lamp stopped halfway is bright again when its face comes back.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportTakeOffLandSign : public MWBehaviour {
public:
    Ref<Engine::SceneObject> landSign, takeOffSign;
    Ref<Engine::SceneObject> landLamp, takeOffLamp; // each face's first child

    void TakeOff();
    void Land();
    void AnimateLight(Ref<Engine::SceneObject> light);

protected:
    void WhenStarted() override;

private:
    void Show(bool flying);
    float landAlpha = 1, takeOffAlpha = 1; // the lamps' own brightness
};

} // namespace Mirrowen::Locations
