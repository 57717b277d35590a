// The car a doll drives from the baggage room out through the gate to the apron and back. Half a second after a tap
// on a gate or on the car door it sets off, when a driver sits at the wheel and the gate and door stand right: it
// rolls to the room's edge, the camera goes to the other room, and the car stands there. One trip at a time.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCAirportCar : public MWBehaviour {
public:
    Ref<Extensions::MWEClickObjectAnimation> gateInsideAnim; // the baggage room's side of the gate
    Ref<Extensions::MWEClickObjectAnimation> doorInsideAnim; // the car door: below frame 1 shut, from 2 open
    std::vector<Ref<Engine::SceneObject>> wheels;
    Ref<MWSocket> driverSeat;
    Vec3 goOutsidePos, outsidePos, goInsidePos, insidePos;
    std::string outsideRoom = "Apron", insideRoom = "Baggage room"; // where the camera goes with it
    float enterOutsideAt = 0, enterInsideAt = 1; // where it stands there, from the room's left edge to its right
    std::vector<Ref<Engine::Collider2D>> arrowsToDisable; // the baggage room's arrows
    float apronFromX = 0;                                 // world x from which it stands on the apron
    bool goOutside = true;                                // in the baggage room, so the next trip goes out

    bool HasDriver() const;
    bool Driving() const { return trip.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    void ClickedGate();
    void ClickedDoor();
    Routine AfterGate();
    Routine AfterDoor();
    Routine Trip(bool out);

    Ref<Extensions::MWEClickObjectAnimation> gateOutsideAnim;
    RoutineSlot waiting, trip;
    std::vector<Held> deaf;
};

} // namespace Mirrowen::Locations
