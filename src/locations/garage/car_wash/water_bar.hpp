// The water bar: it rises from below the floor in front of the car, sprays its jets along the car in one pass and
// sinks back. It serves both the Wash and the Rinse button.
#pragma once

#include <vector>

#include "locations/garage/car_wash/wash_station.hpp"

namespace Mirrowen::Locations {

class MWCGarageCarWasherWater : public MWCGarageWashStation {
public:
    static constexpr Layout Places{.moveIn = 4.27f, .restX = 459.786f, .restY = -1.69f};

    Ref<MWCGarageCarWasher> washManager;
    Ref<Extensions::MWEObjectAnimation> anim; // the nozzles

    MWCGarageCarWasherWater() : MWCGarageWashStation(Places) {}
    void MoveToPosition() { MoveIn(); }
    void Wash() { StartPass(); }
    void MoveWaterBack() { SendBack(); }
    void MovebackPart1() { MoveBackPart1(); }
    void MovebackPart2() { MoveBackPart2(); }

protected:
    Ref<MWCGarageCarWasher> Sequencer() const override { return washManager; }
    Extensions::MWEObjectAnimation* Animation() const override;
    // The module is free as the nozzles close; the car may leave half a second later.
    PassEnd EndOfPass() const override { return {true, SETTLE_TIME}; }

private:
    MW_REFLECTED(MWCGarageCarWasherWater);
};

} // namespace Mirrowen::Locations
