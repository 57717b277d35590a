// The fridge's water dispenser: a tap pours water into the cup standing in its place for three seconds, or until
// the cup is taken away.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWConstantSpawner;
}
namespace Mirrowen::Extensions {
class MWEPlate;
class MWEWaterFiller;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCFireStationFridgeCreateWater : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> ps; // the stream
    Ref<MWSocket> socket; // the cup's place
    Ref<MWAudioController> ac;
    bool isOn = false;

    void StopWater();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFireStationFridgeCreateWater);
    void HandleOnPointerDown();
    void HandleRemove();

    Ref<MWClickableObject> waterButton;
    TimedCall stopWater;
};

// The kitchen's plate that comes back with a fresh serving: while the plate is out on its spot, the food spawner's
// next serving goes onto it and shows half a second later.
class MWCSpawnInPlate : public MWBehaviour {
public:
    Ref<Extensions::MWEPlate> Plate;
    Ref<Core::MWConstantSpawner> spawnerFood, spawnerPlate;
    bool isSpawned = false;

protected:
    void WhenStarted() override { waiting.Restart(this, WaitForPlate()); }

private:
    MW_REFLECTED(MWCSpawnInPlate);
    Routine WaitForPlate();
    Routine YSetActive(Ref<MWDraggableObject> food);
    void HandleSpawnPlate();
    void HandleSpawnFood(Ref<MWDraggableObject> spawned);
    void HandleOnDestroy() { isSpawned = false; }
    Ref<MWDraggableObject> FirstOnSpot(const Ref<Core::MWConstantSpawner>& spawner) const;
    void PutOnPlate(Ref<MWDraggableObject> food);

    Ref<Extensions::MWEPlate> plate;
    RoutineSlot waiting;
};

// The kitchen tap's animation follows what the water does: running into an empty sink or a cup that is not full.
class MWCWaterfillerFix : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCWaterfillerFix);
    void HandleClick();
    void PlayAnim(bool isOn);

    Ref<Extensions::MWEWaterFiller> water;
};

} // namespace Mirrowen::Locations
