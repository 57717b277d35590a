// What turns by itself in the control room: the wind turbine outside the window, one turn every 1.3 s; the radar's
// hand, one sweep every 5 s with a new blip after each; and the clouds that drift past the window.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFireStationWindGen : public MWBehaviour {
public:
    Ref<Engine::Transform> windgen;

protected:
    void WhenStarted() override { turning.Restart(this, RotatingWind()); }

private:
    MW_REFLECTED(MWCFireStationWindGen);
    Routine RotatingWind();
    RoutineSlot turning;
};

class MWCFireStationRadar : public MWBehaviour {
public:
    Ref<Engine::Transform> radarhand, reddotgroup; // the blips are the group's children
    int lastDotEnabled = 0;

    void GenerateRandomDot();

protected:
    void WhenStarted() override { sweeping.Restart(this, RotatingHand()); }

private:
    MW_REFLECTED(MWCFireStationRadar);
    Routine RotatingHand();
    RoutineSlot sweeping;
};

class MWCFireStationCloudMovement : public MWBehaviour {
public:
    float startingX = 29.1f; // where a cloud comes back in, in its parent's space
    float speed = 0.005f;    // a step each frame

protected:
    void WhenStarted() override;
    void EachFrame() override;

private:
    MW_REFLECTED(MWCFireStationCloudMovement);
};

} // namespace Mirrowen::Locations
