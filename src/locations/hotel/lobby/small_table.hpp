// The lobby's small serving table: the dishes put on it go to their own sides, and with its lid on, every dish under
// it is hidden and still, and the table takes nothing more until the lid is lifted.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHotelSmallTable : public MWBehaviour {
public:
    int rcapac = 0;                      // the lid's data-holder value
    int rleftSpawn = 0, rrightSpawn = 0; // the dishes set at +offsetX and at -offsetX
    float offsetX = 0.3f;

    Ref<MWDraggableObject> Lid() const { return capac; }

protected:
    void WhenStarted() override;
    void WhenLoaded() override { FindLid(); }

private:
    MW_REFLECTED(MWCHotelSmallTable);
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    void HandleRemove(Ref<MWDraggableObject> draggable);
    bool IsLid(const MWDraggableObject& d) const;
    void Dishes(bool shown);
    Routine SettleLid();
    void FindLid();

    Ref<MWDraggableObject> capac;
    RoutineSlot settle;
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
