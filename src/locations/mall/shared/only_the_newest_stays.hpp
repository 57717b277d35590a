// A spawner's companion: when the spawner puts out something new, what it put out before and still lies where the
// new one came (under the same parent) is pushed out: a socket there lets go of it, elsewhere it falls.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallSpawnerDiscardLast : public MWBehaviour {
public:
    Ref<Core::MWSpawnerBase> spawner; // the one on the same object

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCMallSpawnerDiscardLast);
    void Spawner_OnDraggableSpawned(Ref<MWDraggableObject> draggable);
};

} // namespace Mirrowen::Locations
