// The brushes: the gantry rises from below the floor, its front and back brushes turn and its middle brush spins
// along the car in one pass. The middle brush rides the car's outline: it climbs while its tip touches the car's
// body and sinks back while the tip is free.
#pragma once

#include "locations/garage/car_wash/wash_station.hpp"

namespace Mirrowen::Locations {

class MWCGarageCarWasherScrub : public MWCGarageWashStation {
public:
    static constexpr Layout Places{.moveIn = 4.27f, .restX = 459.786f, .restY = -1.69f};
    static constexpr float SPIN = 20, RIDE_STEP = 0.1f, LOWEST_TIP = 2, ARM_TIME = 0.5f, ARM_REST_ANGLE = -15;

    Ref<MWCGarageCarWasher> washManager;
    Ref<Engine::SceneObject> scruber; // the middle brush's picture, which spins
    Ref<Extensions::MWEObjectAnimation> front, back;
    Ref<Engine::SceneObject> mid;  // the middle brush's arm
    Ref<Engine::SceneObject> refr; // the tip of the arm, where it feels the car
    Ref<Extensions::MWEObjectAnimation> anim;
    bool ok = true; // the middle brush follows the car while true

    MWCGarageCarWasherScrub() : MWCGarageWashStation(Places) {}
    void MoveToPosition() { MoveIn(); }
    void Scrub() { StartPass(); }
    void MoveScrubBack() { SendBack(); }

protected:
    Ref<MWCGarageCarWasher> Sequencer() const override { return washManager; }
    Extensions::MWEObjectAnimation* Animation() const override;
    void WhenArrived() override;
    void WhenPassStarts() override;
    void WhenLeaving() override;

private:
    MW_REFLECTED(MWCGarageCarWasherScrub);
    Routine Outline();
    void TurnArm(float degrees);

    RoutineSlot outline;
};

} // namespace Mirrowen::Locations
