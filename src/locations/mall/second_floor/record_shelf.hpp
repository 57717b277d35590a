// The record shelf: the first records it is given after a start stand in their own places, found by the record's
// name; later ones go where the shelf puts them.
#pragma once

#include <string>
#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallFirstReceive : public MWBehaviour {
public:
    struct FirstReceiveItem {
        std::string name;
        Vec2 localPosition;
    };
    int receivesToDestroy = 2; // receptions still to be laid out
    Ref<MWSocket> socket;
    std::vector<FirstReceiveItem> items;

    // Where a thing of that name goes; (0, 0) for a name not listed.
    Vec2 GetItemLocalPositionByName(const std::string& name) const;

protected:
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCMallFirstReceive);
    void OnReceivedObject(Ref<MWDraggableObject> draggable);
    Routine Setup(Ref<MWDraggableObject> draggable);
};

} // namespace Mirrowen::Locations
