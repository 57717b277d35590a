// The potion dispenser: each pull of its lever puts out a new potion, ready to be carried.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCCinemaPotionFix : public MWBehaviour {
public:
    Ref<MWClickableObject> leverClickable;

    void HandleLever();

protected:
    void WhenStarted() override;

private:
    Routine Begin();

    Ref<Core::MWClickSpawner> spawner;
    RoutineSlot begin;
};

} // namespace Mirrowen::Locations
