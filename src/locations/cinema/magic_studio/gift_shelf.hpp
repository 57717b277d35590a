// The cinema's gift shelf: two pages of places for the cinema's hidden gifts. When the child chooses one of them on
// the gift screen, the shelf turns at once, without sliding, to the page that holds it; what is put on the shelf is
// drawn in front of it.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Features {
class MWGiftItem;
}

namespace Mirrowen::Menus {
class MWEScrollableObjectList;
}

namespace Mirrowen::Locations {

class MWCCinemaGiftsManager : public MWBehaviour {
public:
    std::vector<Ref<MWSocket>> sockets;

protected:
    void WhenStarted() override;

private:
    Routine Begin();
    void HandleReceived(Ref<MWDraggableObject> object);
    void HandleUnlocked(Ref<Features::MWGiftItem> gift, bool userInitiated);
    Routine RaiseOrder(Ref<MWDraggableObject> object);

    Required<Menus::MWEScrollableObjectList> list{this};
    std::vector<Ref<Features::MWGiftItem>> giftList;
    RoutineSlot begin;
};

} // namespace Mirrowen::Locations
