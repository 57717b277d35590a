// The little luggage car that drives between the baggage room and the apron through the gate the two rooms share.
// A tap on either side's gate opens or shuts both; when the gate is open, something sits on the car's seat and its
// door is shut, the car rolls out of one room and in at the other, and the camera goes with it. During the trip the
// gate and the car door hear no taps and two of the room's arrows are hidden.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

// Whether a gate shows its last frame: open.
bool GateOpen(const Extensions::MWEClickObjectAnimation& gate);
// The apron's side of the shared gate, found by its name.
Ref<Extensions::MWEClickObjectAnimation> ApronGate();

class MWCAirportLuggageCar : public MWBehaviour {
public:
    static inline Ref<MWCAirportLuggageCar> Instance;

    Ref<Extensions::MWEClickObjectAnimation> gateDoor; // the baggage room's side of the gate
    Ref<Engine::AudioClip> driveSound;
    Ref<Extensions::MWEClickObjectAnimation> carDoor; // frame 0 is shut
    Ref<MWSocket> carSeat;
    std::vector<Ref<Engine::SceneObject>> wheels;
    Vec3 securityAPos, securityBPos; // parked in the baggage room, and where it leaves its view
    Vec3 runwayAPos, runwayBPos;     // where it comes into the apron's view, and parked there
    std::string outsideRoom = "Apron", insideRoom = "Baggage room"; // where the camera goes with it
    float enterOutsideAt = 0, enterInsideAt = 1; // where it stands there, from the room's left edge to its right
    std::vector<Ref<Engine::SceneObject>> arrowsToDisable;
    float apronFromX = 0; // world x from which it stands on the apron
    bool isOutside = false;
    bool isTransitioning = false;

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    void ClickedGateFromInside();
    void ClickedGateFromOutside();
    void ClickedCarDoor();
    Routine CheckGate(Ref<Extensions::MWEClickObjectAnimation> gate);
    Routine CheckCarDoor();
    Routine Drive();
    bool Ready() const;

    Ref<Extensions::MWEClickObjectAnimation> outsideGate;
    OwnSound drive;
    RoutineSlot trip;
    std::vector<Held> deaf;
};

} // namespace Mirrowen::Locations
