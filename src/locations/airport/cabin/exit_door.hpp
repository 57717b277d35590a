// The cabin's emergency exit: a sliding door with a handle of its own. Turning the handle unlocks the door and lights
// the exit sign; only an unlocked door opens at a tap, and while the door stands open its handle cannot be turned.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportAirplaneDoorHandle;

class MWCAirportAirplaneDoor : public MWInteractive {
public:
    Ref<MWCAirportAirplaneDoorHandle> handle;
    float openXPos = 0, closedXPos = 0; // the local x of the door's parent, open and shut
    bool isOpen = false;

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine DoStuff();
};

class MWCAirportAirplaneDoorHandle : public MWInteractive {
public:
    Ref<MWCAirportAirplaneDoor> door;
    Ref<Engine::SceneObject> exitSign;
    float rotateByNormalized = 1; // whole turns of the handle
    bool isOpen = false;          // unlocked

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;

private:
    Routine DoStuff();
};

} // namespace Mirrowen::Locations
