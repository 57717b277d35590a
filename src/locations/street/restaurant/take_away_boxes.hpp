// Small helpers of the restaurant: the take-away shelf puts out a new box a while after the last was taken, the plate
// holder switches off the places on a plate standing in it, and a first dish is laid into its place the very first
// time the room starts.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetFoodPackager : public MWBehaviour {
public:
    Ref<Core::MWClickSpawner> spawner;
    float spawnTime = 5;
    Ref<MWSocket> packageSocket;
    Ref<MWDraggableObject> package;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetFoodPackager);
    void HandlePackageReceive(Ref<MWDraggableObject> box);
    void HandlePackageRemove();
    Routine Spawn();
    RoutineSlot spawning;
};

class MWCStreetPlateInSocketDisabler : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetPlateInSocketDisabler);
    void HandleReceive(Ref<MWDraggableObject> plate);
    void HandleRemove(Ref<MWDraggableObject> plate);
    static void SetPlaces(const MWDraggableObject& plate, bool on);
    Required<MWSocket> socket{this};
};

class MWCStreetSpawnTheFirstTime : public MWBehaviour {
public:
    Ref<Core::MWClickSpawner> spawner;
    Ref<MWSocket> target;
    bool firstStartUp = true; // saved with the room: the first dish comes once

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetSpawnTheFirstTime);
    Routine FirstStart();
};

} // namespace Mirrowen::Locations
