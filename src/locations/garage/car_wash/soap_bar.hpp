// The soap bar: its ceiling door opens, it comes down over the car, foams along the car in one pass and goes back
// up, and the door shuts behind it. A soap bottle put in its socket gives the foam, and the car's bubbles, the
// soap's colour, and lights the pipe of that soap.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "locations/garage/car_wash/wash_station.hpp"

namespace Mirrowen::Locations {

class MWCGarageCarWasherSoap : public MWCGarageWashStation {
public:
    static constexpr Layout Places{.moveIn = -6.1f, .restX = 459.45f, .restY = 10.71f};
    static constexpr Vec3 StartPlace{12.81f, 10.71f, 0};

    Core::RComponent washManager;
    // The bay's car spot, whose first child is the car, and the holder where a soap bottle goes. Both lie among the
    // room's things, which a load makes anew: they are kept by identifier.
    Core::RGameObject carSpot;
    Core::RComponent socket;
    Core::RGameObject ceilingDor;
    std::vector<Ref<Engine::SceneObject>> pipes; // one coloured pipe for each soap
    int curentpipe = 0;

    MWCGarageCarWasherSoap() : MWCGarageWashStation(Places) {}
    void MoveToPosition() { MoveIn(); }
    void Soap() { StartPass(); }
    void MoveSoapBack() { SendBack(); }

protected:
    void WhenStarted() override;
    void WhenLoaded() override { Listen(); }
    Ref<MWCGarageCarWasher> Sequencer() const override;
    Engine::SceneObject* Door() const override { return ceilingDor; }
    // Everything ends as the door starts to shut: the car may leave at once.
    PassEnd EndOfPass() const override { return {true, 0}; }

private:
    MW_REFLECTED(MWCGarageCarWasherSoap);
    void HandleReceived(Ref<MWDraggableObject> bottle);
    Routine ShowHeldSoap();
    void Listen();
    Ref<MWSocket> Holder() const;
    Routine ColourCarBubbles(Color colour);

    RoutineSlot colouring, showHeld;
    Ref<MWSocket> heard; // the holder whose bottles are heard
};

// A bottle of soap of one colour; its number is the soap pipe that shows it.
class MWCGarageSoapColor : public MWBehaviour {
public:
    static constexpr float ALPHA = 0.6f;

    Color color{1, 1, 1, 1};
    int num = 0;

protected:
    void WhenStarted() override { color.a = ALPHA; }

private:
    MW_REFLECTED(MWCGarageSoapColor);
};

} // namespace Mirrowen::Locations
