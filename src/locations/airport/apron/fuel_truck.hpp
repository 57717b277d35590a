// The fuel truck that the paint machine's car screen sends to the aeroplane. A tap on its lever sends the hose out
// to the aeroplane, the next pulls it in. The first time the hose goes out after the truck has come, it pumps: the
// gauge empties one segment a second, ticking, with a ding when it is empty. The gauge is full each time it comes.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCAirportFuelTruck : public MWBehaviour {
public:
    Ref<MWClickableObject> lever;
    Ref<Engine::SceneObject> hose; // slides out to the aeroplane and back
    Vec3 hoseIn, hoseOut;          // its local places
    Ref<Engine::SpriteRenderer> fuelGaugeBig;
    std::vector<Ref<Engine::Sprite>> fuelGaugeSprites;    // the dial: full, lower, empty
    std::vector<Ref<Engine::SceneObject>> fuelGaugeSmall; // segments, emptied from the first
    Ref<Engine::AudioClip> depleteFuelSound, hoseGoOutSound, emptyDingSound, fuelPumpingSound;
    bool goOut = true; // the hose is stowed, so the next pull sends it out
    int timesFilled = 0;

    void PulledLever();
    // Brings the hose in before the truck drives off.
    void HoseGoIn();
    // A full gauge, as the truck comes.
    void ResetGauge();
    bool Pumping() const { return pumping.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    Routine Waits(bool goingOut);
    Routine DepleteFuel();
    void Dial(int face);

    OwnSound hoseSound, pumpingSound;
    RoutineSlot moving, pumping;
    Held deaf;
};

} // namespace Mirrowen::Locations
