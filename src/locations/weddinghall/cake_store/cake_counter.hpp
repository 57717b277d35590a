// The cake store's counter always offers one whole cake; each whole cake is itself a pile of five slices. A new
// cake comes a while after the last one was taken, and slices of that cake still lying about are called back when
// it comes. A cake whose slices are not all back yet is put aside and another tried; a load gives back the cakes put
// aside whose slices have all come home since.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCWeddingSpawnFullCake : public MWBehaviour {
public:
    static constexpr int FullPool = 5;
    static constexpr float FirstCheck = 2, Retry = 3, AfterLoadDelay = 0.2f;

    float waitTime = 2;                               // seconds from taking a cake to the next one
    std::vector<Ref<MWDraggableObject>> missingSlice; // cakes put aside, hidden, until their slices are home

    void SpawnNew();
    void CheckIfSpawnedAny();
    void DoAfterLoad();
    void SetSlicesBack(Core::MWClickSpawner& cakeSlices);
    Ref<MWDraggableObject> LastSpawned() const { return lastSpawned; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCWeddingSpawnFullCake);
    Routine StartUp();
    void SpwnTarSocket_OnRemovedObject();
    void Spawner_OnDraggableAdded();
    void Spawner_OnDraggableSpawned(Ref<MWDraggableObject> cake);
    bool CounterEmpty() const;

    Ref<Core::MWClickSpawner> spawner;
    Ref<MWDraggableObject> lastSpawned;
    Ref<MWSocket> spwnTarSocket;
};

// On the pile whole cakes go back to: what still lies on a cake that comes home goes back to its own pile.
class MWCCakeSpawnNext : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCCakeSpawnNext);
    void Spwner_OnDraggableAdded(Ref<MWBehaviour> target);
};

} // namespace Mirrowen::Locations
