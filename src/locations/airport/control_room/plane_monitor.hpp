// The control room's two flight buttons and its lever. The take-off button starts the cockpit's engine and takes the
// aeroplane off, the landing button lands it and stops the engine; either plays the monitor's film at the same time.
// While the aeroplane behind the waiting room's windows is flying, a press only asks it to make way: the manoeuvre
// follows when its flight is over. The lever plays the film alone, without the real aeroplane.
#pragma once

#include "locations/airport/flight/plane_lookup.hpp"

namespace Mirrowen::Locations {

class MWCAirportControlRoomPlaneButton : public MWInteractive {
public:
    bool isTakeOffButton = true;
    Ref<Engine::AudioClip> actionSound;

    // The real manoeuvre and the monitor's film together: the engine is started for a take-off only when it is off,
    // and stopped after a landing only when it runs.
    static void FlyTheAeroplane(bool takeOff);

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCAirportControlRoomPlaneButton);
};

class MWCAirportControlRoomPlaneLever : public MWInteractive {
protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
};

} // namespace Mirrowen::Locations
