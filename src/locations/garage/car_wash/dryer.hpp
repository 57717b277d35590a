// The dryer: its ceiling door opens, it comes down over the car, blows its air along the car in one pass and goes
// back up, and the door shuts behind it.
#pragma once

#include "locations/garage/car_wash/wash_station.hpp"

namespace Mirrowen::Locations {

class MWCGarageCarWasherDryer : public MWCGarageWashStation {
public:
    static constexpr Layout Places{.moveIn = -6.9f, .restX = 459.68f, .restY = 11.18f};

    Ref<MWCGarageCarWasher> washManager;
    Ref<Engine::SceneObject> ceilingDor;

    MWCGarageCarWasherDryer() : MWCGarageWashStation(Places) {}
    void MoveToPosition() { MoveIn(); }
    void Drye() { StartPass(); }
    void MoveDryerBack() { SendBack(); }

protected:
    Ref<MWCGarageCarWasher> Sequencer() const override { return washManager; }
    Engine::SceneObject* Door() const override { return ceilingDor.Get(); }

private:
    MW_REFLECTED(MWCGarageCarWasherDryer);
};

} // namespace Mirrowen::Locations
