// A vase that takes only its own kind of flower, and looks full while it holds one.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHospitalFlower : public MWBehaviour {
public:
    Core::RGameObject full, empty;
    int id = 0; // the kind of flower it takes

    bool IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);

protected:
    void WhenStarted() override;

private:
    Routine SetUp();
    void HandleRecieve();
    void HandleRemove();
    void Look(bool isFull);

    Ref<MWSocket> socket;
    RoutineSlot setup;
};

} // namespace Mirrowen::Locations
